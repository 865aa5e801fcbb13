/*
 * Turns XML property list text into a Value tree and a Value tree back into text. Reading lets
 * pugixml build the document, then walks its elements recursively: parseValue picks a case by tag
 * name and hands containers to parseDict and parseArray, which call it again one level deeper. A
 * failure is recorded once in the parser's error field and passes up as false. Writing recurses in
 * the same way over the value types and appends to a single string.
 */
#include "engine/io/detail/Plist.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>

namespace engine::detail {

namespace {

struct Parser {
    const char* data = nullptr;
    size_t size = 0;
    int maxDepth = 0;
    std::string error;

    int lineOf(ptrdiff_t offset) const {
        if (offset < 0) return 0;
        size_t end = static_cast<size_t>(offset) < size ? static_cast<size_t>(offset) : size;
        int line = 1;
        for (size_t i = 0; i < end; ++i) {
            if (data[i] == '\n') ++line;
        }
        return line;
    }

    // Returns false so that callers can record the error and leave in one statement; the line
    // prefix is left out when the position is unknown.
    bool fail(const pugi::xml_node& at, const std::string& what) {
        int line = lineOf(at.offset_debug());
        error = line > 0 ? "line " + std::to_string(line) + ": " + what : what;
        return false;
    }

    static std::string textOf(const pugi::xml_node& node) {
        std::string text;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
        }
        return text;
    }

    // The result points into s, so the string must outlive it; that is why the number parsers keep
    // text in a named local.
    static std::string_view trimmed(const std::string& s) {
        size_t b = 0, e = s.size();
        while (b < e && std::strchr(" \t\r\n", s[b])) ++b;
        while (e > b && std::strchr(" \t\r\n", s[e - 1])) --e;
        return std::string_view(s).substr(b, e - b);
    }

    bool parseInteger(const pugi::xml_node& node, Value& out) {
        std::string text = textOf(node);
        std::string_view t = trimmed(text);
        // from_chars does not accept a leading plus, so it is taken off first.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        int64_t v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The end check refuses trailing text such as "12px", and a number beyond 64 bits fails
        // through ec. 3000000000 passes but exceeds INT_MAX, so it becomes a double below.
        if (t.empty() || ec != std::errc() || end != t.data() + t.size()) {
            return fail(node, "bad <integer> '" + std::string(t.substr(0, 32)) + "'");
        }
        // Value holds an int; a wider number keeps its magnitude as a double.
        if (v >= INT_MIN && v <= INT_MAX) {
            out = Value(static_cast<int>(v));
        } else {
            out = Value(static_cast<double>(v));
        }
        return true;
    }

    bool parseReal(const pugi::xml_node& node, Value& out) {
        std::string text = textOf(node);
        std::string_view t = trimmed(text);
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        double v = 0.0;
        // from_chars does not depend on the locale, so the decimal point is a dot everywhere; it
        // also accepts "inf" and "nan", which is why isfinite is needed.
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // Not-a-number and infinities are refused: game data has no use for
        // them, and a NaN position would spread silently.
        if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) {
            return fail(node, "bad <real> '" + std::string(t.substr(0, 32)) + "'");
        }
        out = Value(v);
        return true;
    }

    bool parseValue(const pugi::xml_node& node, int depth, Value& out) {
        // Bounds the recursion and so the stack. The top value has depth 1 and plain values count
        // as a level: with maxDepth 2, a number inside an array inside an array is at depth 3 and
        // refused.
        if (depth > maxDepth) return fail(node, "nested deeper than " + std::to_string(maxDepth));
        std::string_view name = node.name();
        if (name == "dict") return parseDict(node, depth, out);
        if (name == "array") return parseArray(node, depth, out);
        if (name == "string" || name == "date") {
            out = Value(textOf(node));
            return true;
        }
        if (name == "data") {
            // Base64 is wrapped over lines; the text without white space is the value.
            std::string text = textOf(node), packed;
            for (char c : text) {
                if (!std::strchr(" \t\r\n", c)) packed += c;
            }
            out = Value(std::move(packed));
            return true;
        }
        if (name == "integer") return parseInteger(node, out);
        if (name == "real") return parseReal(node, out);
        if (name == "true") {
            out = Value(true);
            return true;
        }
        if (name == "false") {
            out = Value(false);
            return true;
        }
        return fail(node, "unknown element <" + std::string(name.substr(0, 32)) + ">");
    }

    bool parseDict(const pugi::xml_node& node, int depth, Value& out) {
        ValueMap dict;
        pugi::xml_node child = node.first_child();
        auto nextElement = [](pugi::xml_node n) {
            while (n && n.type() != pugi::node_element) n = n.next_sibling();
            return n;
        };
        // Each round takes a key and the element after it; child is moved to the value at the end,
        // so the loop step goes on to the next key. nextElement passes over the white space
        // between elements. Two keys in a row fail, because the second is parsed as a value of
        // unknown kind.
        for (child = nextElement(child); child; child = nextElement(child.next_sibling())) {
            if (std::string_view(child.name()) != "key") {
                std::string what = std::string(std::string_view(child.name()).substr(0, 32));
                what.append("> where a <key> belongs in <dict>");
                return fail(child, what.insert(0, 1, '<'));
            }
            std::string key = textOf(child);
            pugi::xml_node valueNode = nextElement(child.next_sibling());
            if (!valueNode) return fail(child, "<key>" + key.substr(0, 32) + "</key> has no value");
            Value value;
            if (!parseValue(valueNode, depth + 1, value)) return false;
            // A repeated key keeps its last value, as other plist readers do.
            dict[std::move(key)] = std::move(value);
            child = valueNode;
        }
        out = Value(std::move(dict));
        return true;
    }

    bool parseArray(const pugi::xml_node& node, int depth, Value& out) {
        ValueVector array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            Value value;
            if (!parseValue(child, depth + 1, value)) return false;
            array.push_back(std::move(value));
        }
        out = Value(std::move(array));
        return true;
    }
};

void appendEscaped(std::string& out, const std::string& s) {
    // The unsigned type matters: bytes of UTF-8 text from 0x80 up would be negative in a signed
    // char, pass the test for control characters and be escaped one by one.
    for (unsigned char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Carriage returns and control characters would not survive the
                // reader's end-of-line handling as raw bytes.
                if (c < 0x20 && c != '\t' && c != '\n') {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "&#%u;", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

// A template so that a float is printed by the float overload; widened to double first, 0.8f would
// come out as 0.800000011920929.
template <class T>
std::string shortestText(T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

void writeValue(std::string& out, const Value& v, int indent) {
    std::string pad(static_cast<size_t>(indent), '\t');
    switch (v.getType()) {
        // The empty string keeps the key in its dictionary, but it reads back as a string, not as
        // a null.
        case Value::Type::NONE: out += pad + "<string></string>\n"; break;
        case Value::Type::BOOLEAN: out += pad + (v.asBool() ? "<true/>\n" : "<false/>\n"); break;
        case Value::Type::INTEGER: out += pad + "<integer>" + std::to_string(v.asInt()) + "</integer>\n"; break;
        // The shortest text that reads back to the same number: 0.8f stays "0.8".
        case Value::Type::FLOAT: out += pad + "<real>" + shortestText(v.asFloat()) + "</real>\n"; break;
        case Value::Type::DOUBLE: out += pad + "<real>" + shortestText(v.asDouble()) + "</real>\n"; break;
        case Value::Type::STRING:
            // Tags and text stay on one line, since the reader counts white space inside the
            // element as part of the value.
            out += pad + "<string>";
            appendEscaped(out, v.asString());
            out += "</string>\n";
            break;
        case Value::Type::VECTOR:
            if (v.asValueVector().empty()) {
                out += pad + "<array/>\n";
                break;
            }
            out += pad + "<array>\n";
            for (const Value& e : v.asValueVector()) writeValue(out, e, indent + 1);
            out += pad + "</array>\n";
            break;
        case Value::Type::MAP:
            if (v.asValueMap().empty()) {
                out += pad + "<dict/>\n";
                break;
            }
            out += pad + "<dict>\n";
            for (const auto& [key, value] : v.asValueMap()) {
                out += pad + "\t<key>";
                appendEscaped(out, key);
                out += "</key>\n";
                writeValue(out, value, indent + 1);
            }
            out += pad + "</dict>\n";
            break;
    }
}

}  // namespace

bool parsePlist(const char* data, size_t size, int maxDepth, Value& out, std::string& error) {
    Parser parser;
    parser.data = data;
    parser.size = size;
    parser.maxDepth = maxDepth;
    if (size == 0) {
        error = "empty file";
        return false;
    }
    pugi::xml_document doc;
    // White-space-only text is kept, so a string of two spaces survives; the tree then also holds
    // the gaps between elements, which the code skips. Naming the encoding means the bytes are
    // taken as UTF-8 whatever the XML header declares.
    pugi::xml_parse_result result =
        doc.load_buffer(data, size, pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        error = "line " + std::to_string(parser.lineOf(result.offset)) + ": " + result.description();
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "plist") {
        error = "top element is <" + std::string(std::string_view(root.name()).substr(0, 32)) + ">, not <plist>";
        return false;
    }
    // Only the first element inside the top one is parsed; elements after it are ignored.
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        error = "<plist> holds no value";
        return false;
    }
    if (!parser.parseValue(top, 1, out)) {
        error = parser.error;
        return false;
    }
    return true;
}

std::string writePlist(const Value& root) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n";
    writeValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

}  // namespace engine::detail
