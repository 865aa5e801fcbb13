/*
 * Feeds JNI method signatures to the parser and compares the outcome with a table. A valid text
 * gives the parameter types in order and the result type; an invalid one gives an empty optional.
 */
#include "android/jni/JavaSignature.h"

#include <gtest/gtest.h>

namespace {

using android::JavaSignature;
using android::JavaType;

struct SignatureCase {
    const char* text;
    bool valid;
    std::vector<JavaType> parameters;
    // Ignored, like parameters, when valid is false.
    JavaType result;
};

TEST(JavaSignature, ParsesTheSupportedTypesAndRefusesTheRest) {
    // The refused rows include Void as a parameter, text after the result, a class name without
    // its semicolon and a missing closing bracket.
    const SignatureCase cases[] = {
        {"()V", true, {}, JavaType::Void},
        {"(Z)V", true, {JavaType::Boolean}, JavaType::Void},
        {"()Ljava/lang/String;", true, {}, JavaType::String},
        {"(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", true,
         {JavaType::String, JavaType::String, JavaType::String}, JavaType::Void},
        {"(I)Z", true, {JavaType::Int}, JavaType::Boolean},
        {"(ZI)I", true, {JavaType::Boolean, JavaType::Int}, JavaType::Int},
        {"", false, {}, JavaType::Void},
        {"V", false, {}, JavaType::Void},
        {"()", false, {}, JavaType::Void},
        {"(V)V", false, {}, JavaType::Void},
        {"()VV", false, {}, JavaType::Void},
        {"(J)V", false, {}, JavaType::Void},
        {"(Ljava/lang/Object;)V", false, {}, JavaType::Void},
        {"(Ljava/lang/String)V", false, {}, JavaType::Void},
        {"(Z", false, {}, JavaType::Void},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = JavaSignature::parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid);
        // A refused signature leaves nothing to dereference.
        if (!c.valid) continue;
        EXPECT_EQ(parsed->parameters, c.parameters);
        EXPECT_EQ(parsed->result, c.result);
    }
}

}  // namespace
