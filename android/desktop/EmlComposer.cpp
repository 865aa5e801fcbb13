/*
 * Builds a complete e-mail message as one string: headers, a text part and one attachment. compose
 * writes the pieces in the order the format demands and passes each value through a helper that
 * makes it fit for a header or a body. Values for headers lose their control characters, while the
 * body and the attachment become base64, so free text can't break the structure. Nothing is kept
 * between calls.
 */
#include "android/desktop/EmlComposer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "android/desktop/detail/Base64.h"

namespace android {

namespace {

constexpr size_t kBase64Line = 76;
// An encoded word may be 75 characters; "=?UTF-8?B?" and "?=" take 12, and 45
// bytes of text give 60 characters of base64.
constexpr size_t kEncodedWordBytes = 45;

std::string encodeBase64(const std::string& text, size_t lineLength) {
    return detail::base64Encode(reinterpret_cast<const uint8_t*>(text.data()), text.size(), lineLength);
}

// Tabs and line breaks count as not plain, as does any byte of a multi-byte UTF-8 character. Empty
// text is plain.
bool isPlainAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

// Header values are one line: control characters could start a new header.
std::string oneLine(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = ' ';
    }
    return out;
}

// Splits UTF-8 text into pieces of at most `limit` bytes without cutting a
// character in two.
std::vector<std::string> splitUtf8(const std::string& text, size_t limit) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = std::min(text.size(), start + limit);
        // Bytes of the form 10xxxxxx continue a character, so the cut moves back to the
        // character's first byte. With limit 45 and a three-byte character at bytes 44 to 46, the
        // cut moves from 45 to 44 and the whole character starts the next piece.
        if (end < text.size()) {
            size_t cut = end;
            while (cut > start && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
            // If only continuation bytes are found back to start, the text isn't valid UTF-8 and
            // the full limit is used. Without this the piece would be empty and the loop would
            // never end.
            if (cut > start) end = cut;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string encodeSubject(const std::string& raw) {
    std::string subject = oneLine(raw);
    // Short plain subjects stay readable; everything else is encoded, and
    // folded so that no line comes near the 998-character limit.
    if (isPlainAscii(subject) && subject.size() <= 900) return subject;
    std::string out;
    // Each encoded word must decode by itself, which is why characters are kept whole. A 100-byte
    // subject gives pieces of 45, 45 and 10 bytes if no character lies across a cut.
    for (const auto& piece : splitUtf8(subject, kEncodedWordBytes)) {
        // A line break followed by a space continues the header; without the space the next word
        // would be read as a new header line.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + encodeBase64(piece, 0) + "?=";
    }
    return out;
}

// A quote or backslash would need escaping inside the quotes, so such values take the
// percent-encoded form instead.
bool isSafeQuoted(const std::string& text) {
    if (text.empty() || !isPlainAscii(text)) return false;
    return text.find_first_of("\"\\") == std::string::npos;
}

// RFC 2231 percent-encoding for a parameter value.
std::string percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The loop variable is unsigned so that the shift gives an index from 0 to 15 for bytes above
    // 0x7F too. "é" is C3 A9 and becomes "%C3%A9"; a space becomes "%20".
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// `key`="value", or key*=UTF-8''%xx... when the value cannot be quoted as it is.
std::string parameter(const std::string& key, const std::string& rawValue) {
    // With key "name", "my cake.png" gives name="my cake.png" and "é.png" gives
    // name*=UTF-8''%C3%A9.png. An empty name is replaced first, so the parameter never has an
    // empty value.
    std::string value = oneLine(rawValue);
    if (value.empty()) value = "attachment";
    if (isSafeQuoted(value)) return key + "=\"" + value + "\"";
    return key + "*=UTF-8''" + percentEncode(value);
}

}  // namespace

// The names come from fixed tables because mail dates are in English whatever the locale. The time
// is split as UTC, which is what +0000 states: 0 seconds gives "Thu, 01 Jan 1970 00:00:00 +0000".
std::string EmlComposer::formatDate(const engine::WallTime& time) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t seconds = static_cast<std::time_t>(time.seconds);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[parts.tm_wday], parts.tm_mday,
                  kMonths[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

// Goes by the text after the last dot, in any letter case, and not by the content: "Photo.JPG"
// gives image/jpeg. A name without a dot gets the general type.
std::string EmlComposer::contentTypeFor(const std::string& fileName) {
    auto dot = fileName.rfind('.');
    std::string ext = dot == std::string::npos ? "" : fileName.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "png") return "image/png";
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    return "application/octet-stream";
}

std::string EmlComposer::compose(const EmailDefinition& mail) {
    // Cleaned once and used for the header and every delimiter, since they must match exactly.
    const std::string boundary = oneLine(mail.boundary);
    std::string type = oneLine(mail.attachmentType);
    if (type.empty()) type = "application/octet-stream";
    std::string out;
    out += "From: " + oneLine(mail.from) + "\r\n";
    out += "Date: " + formatDate(mail.date) + "\r\n";
    out += "Subject: " + encodeSubject(mail.subject) + "\r\n";
    if (!mail.messageId.empty()) out += "Message-ID: <" + oneLine(mail.messageId) + ">\r\n";
    // Mail programs open a message marked unsent as a draft, to be addressed.
    out += "X-Unsent: 1\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n";
    // The empty line ends the headers; anything after it is body.
    out += "\r\n";
    out += "This is a multi-part message in MIME format.\r\n";
    out += "--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    // The delimiter below must begin its own line, so this relies on the wrapped base64 ending
    // with a line break. The same holds for the attachment.
    out += encodeBase64(mail.body, kBase64Line);
    out += "--" + boundary + "\r\n";
    out += "Content-Type: " + type + "; " + parameter("name", mail.attachmentName) + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "Content-Disposition: attachment; " + parameter("filename", mail.attachmentName) + "\r\n";
    out += "\r\n";
    out += detail::base64Encode(mail.attachment.data(), mail.attachment.size(), kBase64Line);
    // The two dashes at the end mark the last delimiter and close the message.
    out += "--" + boundary + "--\r\n";
    return out;
}

}  // namespace android
