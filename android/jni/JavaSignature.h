#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace android {

/// The Java types a stand-in method may take or answer.
enum class JavaType { Void, Boolean, Int, String };

/// A parsed JNI method signature such as "(ZLjava/lang/String;)V". Only
/// boolean ("Z"), int ("I") and string ("Ljava/lang/String;") parameters and a
/// void, boolean, int or string result are supported: that is all the game's
/// Java calls pass.
struct JavaSignature {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::Void;

    /// Nullopt for a malformed signature or one with an unsupported type.
    static std::optional<JavaSignature> parse(std::string_view signature);
};

}  // namespace android
