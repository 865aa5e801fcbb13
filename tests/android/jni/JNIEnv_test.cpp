/*
 * Creates JNIEnv objects directly and checks how they count live local references and pinned
 * characters. A string must be released and then deleted to bring both counts back to zero, and
 * the misuses tried here end in a log line or a null or zero result rather than a crash.
 */
#include "android/jni/JNIEnv.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

TEST(JNIEnv, StringsRoundTripTheirUtf8BytesAndAreFreedByDeleteLocalRef) {
    JNIEnv env;
    const char* text = "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x8E\x82";
    jstring s = env.NewStringUTF(text);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(env.localReferenceCount(), 1u);
    // The length counts UTF-8 bytes: 2 for Gr, 4 for the two non-ASCII letters, 2 for e and the
    // space, 4 for the emoji.
    EXPECT_EQ(env.GetStringUTFLength(s), 12);
    jboolean isCopy = JNI_FALSE;
    const char* chars = env.GetStringUTFChars(s, &isCopy);
    EXPECT_STREQ(chars, text);
    EXPECT_EQ(isCopy, JNI_TRUE);
    EXPECT_EQ(env.pinnedCharsCount(), 1u);
    env.ReleaseStringUTFChars(s, chars);
    EXPECT_EQ(env.pinnedCharsCount(), 0u);
    env.DeleteLocalRef(s);
    EXPECT_EQ(env.localReferenceCount(), 0u);
}

TEST(JNIEnv, MisusesAreLoggedInsteadOfCrashing) {
    JNIEnv env;
    testing_support::LogCapture log;
    EXPECT_EQ(env.NewStringUTF(nullptr), nullptr);
    EXPECT_EQ(env.GetStringUTFChars(nullptr, nullptr), nullptr);
    EXPECT_EQ(env.GetStringUTFLength(nullptr), 0);
    env.DeleteLocalRef(nullptr);
    env.ReleaseStringUTFChars(nullptr, nullptr);
    EXPECT_EQ(log.lines().size(), 1u);  // only the null GetStringUTFChars

    jstring s = env.NewStringUTF("x");
    env.DeleteLocalRef(s);
    // The first call ended the reference, so this one must be refused.
    env.DeleteLocalRef(s);
    EXPECT_TRUE(log.contains("DeleteLocalRef of a reference that is not a live local"));

    char foreign[] = "x";
    env.ReleaseStringUTFChars(nullptr, foreign);
    EXPECT_TRUE(log.contains("did not hand out"));

    env.CallStaticVoidMethod(nullptr, nullptr);
    EXPECT_EQ(env.CallStaticObjectMethod(nullptr, nullptr), nullptr);
    EXPECT_EQ(env.CallStaticBooleanMethod(nullptr, nullptr), JNI_FALSE);
    // One line for each of the three calls above.
    EXPECT_EQ(log.count("null method id"), 3);
}

TEST(JNIEnv, AForeignEnvironmentsReferenceIsNotDeleted) {
    JNIEnv owner;
    JNIEnv other;
    jstring s = owner.NewStringUTF("kept");
    testing_support::LogCapture log;
    other.DeleteLocalRef(s);
    EXPECT_EQ(owner.localReferenceCount(), 1u);
    // Reading the string shows that the owner still holds it.
    EXPECT_EQ(s->utf, "kept");
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
