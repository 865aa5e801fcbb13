#include "game/data/PathFormat.h"

#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace {

/// One conversion of a format, split into the parts that were checked.
struct Conversion {
    size_t begin = 0;  // index of the '%'
    size_t end = 0;    // one past the conversion character
    std::string directive;  // rebuilt from the checked parts: "%", flags, width, precision, conversion
    char conversion = 0;
};

bool readNumber(const std::string& text, size_t& i, int& value) {
    value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        if (value > PathFormat::kMaxWidth) return false;
        any = true;
        ++i;
    }
    return any;
}

/// Parses the conversion that starts at `i` (a '%' not followed by another).
bool parseConversion(const std::string& text, size_t i, Conversion& out) {
    out.begin = i;
    std::string flags;
    size_t j = i + 1;
    while (j < text.size() && std::strchr("-+ #0", text[j]) && text[j] != '\0') flags += text[j++];
    std::string width;
    if (j < text.size() && text[j] >= '1' && text[j] <= '9') {
        size_t start = j;
        int value = 0;
        if (!readNumber(text, j, value)) return false;
        width = text.substr(start, j - start);
    }
    std::string precision;
    if (j < text.size() && text[j] == '.') {
        size_t start = j++;
        int value = 0;
        // "%.d" is a precision of 0; a number that is too large is refused.
        if (j < text.size() && text[j] >= '0' && text[j] <= '9' && !readNumber(text, j, value)) return false;
        precision = text.substr(start, j - start);
    }
    if (j >= text.size() || !std::strchr("diuoxX", text[j]) || text[j] == '\0') return false;
    out.conversion = text[j];
    // '#' has no meaning for the decimal conversions.
    if (flags.find('#') != std::string::npos && std::strchr("diu", out.conversion)) return false;
    out.end = j + 1;
    out.directive = "%" + flags + width + precision + out.conversion;
    return true;
}

/// The one conversion of `format`, or false for any other shape.
bool findSingleConversion(const std::string& format, Conversion& found) {
    int count = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        Conversion c;
        if (!parseConversion(format, i, c)) return false;
        if (++count > 1) return false;
        found = c;
        i = c.end - 1;
    }
    return count == 1;
}

/// Literal text of a format: "%%" becomes "%".
void appendLiteral(std::string& out, const std::string& format, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
        out += format[i];
        if (format[i] == '%' && i + 1 < end && format[i + 1] == '%') ++i;
    }
}

}  // namespace

bool PathFormat::isValid(const std::string& format) {
    Conversion c;
    return findSingleConversion(format, c);
}

std::string PathFormat::fill(const std::string& format, int number) {
    Conversion c;
    if (!findSingleConversion(format, c)) {
        engine::log("path format \"%s\" does not hold exactly one integer conversion; left unformatted",
                    format.c_str());
        return format;
    }
    // The directive was rebuilt above from checked characters only, and it
    // takes exactly the one argument given here.
    char buffer[2 * kMaxWidth + 32];
    if (std::strchr("di", c.conversion)) {
        std::snprintf(buffer, sizeof buffer, c.directive.c_str(), number);
    } else {
        std::snprintf(buffer, sizeof buffer, c.directive.c_str(), static_cast<unsigned>(number));
    }
    std::string out;
    appendLiteral(out, format, 0, c.begin);
    out += buffer;
    appendLiteral(out, format, c.end, format.size());
    return out;
}
