/*
 * Turns a JNI method signature into its parameter and result types in one scan from left to right:
 * parse() holds the position and readType() moves it past each type it accepts. The first failure
 * ends the scan with nullopt, so a half-filled signature never reaches the caller.
 */
#include "android/jni/JavaSignature.h"

namespace android {

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one type at `pos`; advances `pos` past it. Void only as a result.
std::optional<JavaType> readType(std::string_view s, size_t& pos, bool allowVoid) {
    if (pos >= s.size()) return std::nullopt;
    switch (s[pos]) {
        case 'Z': ++pos; return JavaType::Boolean;
        case 'I': ++pos; return JavaType::Int;
        case 'V':
            if (!allowVoid) return std::nullopt;
            ++pos;
            return JavaType::Void;
        case 'L':
            // substr cuts the length at the end of the text, so a truncated class name compares
            // unequal.
            if (s.substr(pos, kStringType.size()) != kStringType) return std::nullopt;
            pos += kStringType.size();
            return JavaType::String;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<JavaSignature> JavaSignature::parse(std::string_view signature) {
    if (signature.empty() || signature[0] != '(') return std::nullopt;
    JavaSignature parsed;
    size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        auto type = readType(signature, pos, false);
        if (!type) return std::nullopt;
        parsed.parameters.push_back(*type);
    }
    if (pos >= signature.size()) return std::nullopt;
    ++pos;
    auto result = readType(signature, pos, true);
    // Trailing text is refused: "()VI" stops at position 3 of 4.
    if (!result || pos != signature.size()) return std::nullopt;
    parsed.result = *result;
    return parsed;
}

}  // namespace android
