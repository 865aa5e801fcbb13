#pragma once

// A small independent reader of the messages the desktop Java side writes,
// so that the tests check the format rather than the writer's own helpers.

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mime_reader {

struct Part {
    std::map<std::string, std::string> headers;  // lower-case names, unfolded values
    std::string body;
};

inline std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

/// Strict base64: nullopt on any character outside the alphabet (CRLF skipped) or bad padding.
inline std::optional<std::vector<uint8_t>> decodeBase64(const std::string& text) {
    std::string clean;
    for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        clean += c;
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<uint8_t> out;
    for (size_t i = 0; i < clean.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = clean[i + k];
            if (c == '=') {
                if (i + 4 != clean.size() || k < 2) return std::nullopt;
                v[k] = 0;
                ++pad;
            } else {
                if (pad) return std::nullopt;
                v[k] = value(c);
                if (v[k] < 0) return std::nullopt;
            }
        }
        uint32_t n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out.push_back(uint8_t(n >> 16));
        if (pad < 2) out.push_back(uint8_t(n >> 8));
        if (pad < 1) out.push_back(uint8_t(n));
    }
    return out;
}

/// Splits "headers CRLF CRLF body"; unfolds continuation lines. Every line
/// must end in CRLF; nullopt otherwise.
inline std::optional<Part> parseEntity(const std::string& text) {
    auto end = text.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    Part part;
    part.body = text.substr(end + 4);
    std::string head = text.substr(0, end + 2);
    std::string last;
    size_t pos = 0;
    while (pos < head.size()) {
        auto eol = head.find("\r\n", pos);
        if (eol == std::string::npos) return std::nullopt;
        std::string line = head.substr(pos, eol - pos);
        pos = eol + 2;
        if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos) return std::nullopt;
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
            if (last.empty()) return std::nullopt;
            part.headers[last] += line;
            continue;
        }
        auto colon = line.find(':');
        if (colon == std::string::npos || colon == 0) return std::nullopt;
        last = lower(line.substr(0, colon));
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value[0] == ' ') value.erase(0, 1);
        if (part.headers.count(last)) return std::nullopt;  // no header may appear twice
        part.headers[last] = value;
    }
    return part;
}

/// The value of a parameter (`name="value"` or `name=value`) of a header value.
inline std::string parameter(const std::string& headerValue, const std::string& name) {
    auto key = headerValue.find(name + "=");
    if (key == std::string::npos) return "";
    size_t start = key + name.size() + 1;
    if (start < headerValue.size() && headerValue[start] == '"') {
        auto close = headerValue.find('"', start + 1);
        return headerValue.substr(start + 1, close - start - 1);
    }
    auto stop = headerValue.find(';', start);
    return headerValue.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
}

/// The parts of a multipart body with the given boundary; nullopt when the
/// closing delimiter is missing.
inline std::optional<std::vector<Part>> splitMultipart(const std::string& body, const std::string& boundary) {
    const std::string delimiter = "--" + boundary;
    std::vector<Part> parts;
    size_t pos = body.find(delimiter + "\r\n");
    if (pos == std::string::npos) return std::nullopt;
    pos += delimiter.size() + 2;
    for (;;) {
        auto next = body.find("\r\n" + delimiter, pos);
        if (next == std::string::npos) return std::nullopt;
        auto part = parseEntity(body.substr(pos, next + 2 - pos));
        if (!part) return std::nullopt;
        parts.push_back(*part);
        size_t after = next + 2 + delimiter.size();
        if (body.compare(after, 4, "--\r\n") == 0) return parts;
        if (body.compare(after, 2, "\r\n") != 0) return std::nullopt;
        pos = after + 2;
    }
}

/// Decodes RFC 2047 "=?UTF-8?B?...?=" words separated by folding white space.
inline std::string decodeEncodedWords(const std::string& value) {
    if (value.rfind("=?", 0) != 0) return value;
    std::string out;
    size_t pos = 0;
    while ((pos = value.find("=?UTF-8?B?", pos)) != std::string::npos) {
        size_t start = pos + 10;
        size_t end = value.find("?=", start);
        auto bytes = decodeBase64(value.substr(start, end - start));
        if (bytes) out.append(bytes->begin(), bytes->end());
        pos = end + 2;
    }
    return out;
}

}  // namespace mime_reader
