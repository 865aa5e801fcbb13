/*
 * Appends XML text to one growing string, in which each begin call deepens the indentation by two
 * spaces and each end call takes it back. The caller must pair these calls and write a key before
 * each value in a dict, as nothing here checks either.
 */
#include "Plist.h"

#include <cstdio>

namespace assetgen {

std::string xmlEscape(const std::string& s) {
    std::string r;
    for (char c : s) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            default: r += c;
        }
    }
    return r;
}

Plist::Plist() { out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"; }

void Plist::indent() { out.append(static_cast<size_t>(depth) * 2, ' '); }

void Plist::beginDict() { indent(); out += "<dict>\n"; ++depth; }
// The depth drops before indenting, so the closing tag lines up with its opening tag.
void Plist::endDict() { --depth; indent(); out += "</dict>\n"; }
void Plist::beginArray() { indent(); out += "<array>\n"; ++depth; }
void Plist::endArray() { --depth; indent(); out += "</array>\n"; }
void Plist::key(const std::string& k) { indent(); out += "<key>" + xmlEscape(k) + "</key>\n"; }
void Plist::string(const std::string& v) { indent(); out += "<string>" + xmlEscape(v) + "</string>\n"; }
void Plist::integer(long long v) { indent(); out += "<integer>" + std::to_string(v) + "</integer>\n"; }

void Plist::real(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    indent();
    out += std::string("<real>") + buf + "</real>\n";
}

void Plist::boolean(bool v) { indent(); out += v ? "<true/>\n" : "<false/>\n"; }

// Builds the result as a new string and leaves the buffer itself without the closing tag.
std::string Plist::finish() { return out + "</plist>\n"; }

}  // namespace assetgen
