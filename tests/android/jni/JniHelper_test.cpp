/*
 * Runs static Java calls through JniHelper: getStaticMethodInfo fills in the environment, class
 * and method id, a CallStatic function passes the arguments to the closure in the registry, and
 * the caller then deletes the local references. The tests check arguments, results, recorded calls
 * and look-ups, and that a failed look-up leaves nothing behind. The environment belongs to the
 * thread, so tests on one thread must release their references or the counts checked by later ones
 * can be wrong.
 */
#include "android/jni/JniHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "android/jni/JavaMethodRegistry.h"
#include "tests/support/LogCapture.h"

namespace {

using android::JavaArgs;
using android::JavaMethodRegistry;
using android::JavaValue;
using engine::JniHelper;
using engine::JniMethodInfo;

// The registry is one shared instance; resetting on both sides keeps closures that capture a
// test's locals from outliving it.
class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override { registry().reset(); }
    void TearDown() override { registry().reset(); }
    static JavaMethodRegistry& registry() { return JavaMethodRegistry::getInstance(); }
};

TEST_F(JniHelperTest, ARegisteredVoidMethodIsFoundAndCalledWithItsArguments) {
    // Filled by copy inside the closure, so the arguments can be checked after the call.
    JavaArgs seen;
    int calls = 0;
    registry().registerStaticMethod("com/test/Thing", "poke", "(ZILjava/lang/String;)V",
                                    [&](const JavaArgs& args) {
                                        seen = args;
                                        ++calls;
                                        return JavaValue{};
                                    });

    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/test/Thing", "poke", "(ZILjava/lang/String;)V"));
    ASSERT_NE(info.env, nullptr);
    ASSERT_NE(info.classID, nullptr);
    ASSERT_NE(info.methodID, nullptr);
    // Spaces, a semicolon and shell signs must arrive unchanged as plain text.
    jstring text = info.env->NewStringUTF("a path/with spaces;and $(stuff)");
    // The arguments must follow the signature in type and order: Z, I, then the string.
    info.env->CallStaticVoidMethod(info.classID, info.methodID, JNI_TRUE, jint{-7}, text);
    info.env->DeleteLocalRef(text);
    // The look-up hands out classID as a local reference, so the caller has to delete it; the
    // count below reaches zero only when this and text are gone.
    info.env->DeleteLocalRef(info.classID);

    ASSERT_EQ(calls, 1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(std::get<bool>(seen[0]), true);
    EXPECT_EQ(std::get<int>(seen[1]), -7);
    EXPECT_EQ(std::get<std::string>(seen[2]), "a path/with spaces;and $(stuff)");
    EXPECT_EQ(info.env->localReferenceCount(), 0u);

    auto recorded = registry().callsOf("com/test/Thing", "poke");
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].signature, "(ZILjava/lang/String;)V");
    EXPECT_EQ(recorded[0].args, seen);
    EXPECT_EQ(recorded[0].thread, std::this_thread::get_id());
}

TEST_F(JniHelperTest, AStringResultComesBackAsAJavaStringAndAsText) {
    registry().registerStaticMethod("com/make/base/MyJinHelp", "getMoreGameUrl", "()Ljava/lang/String;",
                                    [](const JavaArgs&) { return JavaValue{std::string("http://127.0.0.1/x")}; });
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/make/base/MyJinHelp", "getMoreGameUrl",
                                               "()Ljava/lang/String;"));
    auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(JniHelper::jstring2string(result), "http://127.0.0.1/x");
    // jstring2string must release the characters it pins; the string itself still belongs to the
    // caller, who deletes it next.
    EXPECT_EQ(info.env->pinnedCharsCount(), 0u);
    info.env->DeleteLocalRef(result);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(info.env->localReferenceCount(), 0u);
}

TEST_F(JniHelperTest, ANullStringResultIsANullReferenceAndAnEmptyText) {
    // An empty JavaValue from a String method stands for Java null, not for an empty string.
    registry().registerStaticMethod("com/make/base/MyJinHelp", "getMoreGameUrl", "()Ljava/lang/String;",
                                    [](const JavaArgs&) { return JavaValue{}; });
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/make/base/MyJinHelp", "getMoreGameUrl",
                                               "()Ljava/lang/String;"));
    auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(JniHelper::jstring2string(result), "");
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    // result is null, so only the class reference is left to delete.
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(JniHelperTest, ABooleanResultIsJniTrueOrFalse) {
    bool answer = true;
    // The closure captures answer by reference, so changing it later alters the result without
    // registering again: true with JNI_TRUE gives JNI_TRUE, and false with the same argument gives
    // JNI_FALSE.
    registry().registerStaticMethod("com/test/Thing", "ask", "(Z)Z", [&](const JavaArgs& args) {
        return JavaValue{answer && std::get<bool>(args[0])};
    });
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/test/Thing", "ask", "(Z)Z"));
    EXPECT_EQ(info.env->CallStaticBooleanMethod(info.classID, info.methodID, JNI_TRUE), JNI_TRUE);
    EXPECT_EQ(info.env->CallStaticBooleanMethod(info.classID, info.methodID, JNI_FALSE), JNI_FALSE);
    answer = false;
    EXPECT_EQ(info.env->CallStaticBooleanMethod(info.classID, info.methodID, JNI_TRUE), JNI_FALSE);
    info.env->DeleteLocalRef(info.classID);
}

// Each case differs from a registered method in one part of the key only.
struct MissingCase {
    // Becomes the end of the test name, so labels must be unique and free of spaces or
    // punctuation.
    const char* label;
    const char* className;
    const char* methodName;
    const char* signature;
};

class JniHelperMissing : public JniHelperTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(JniHelperMissing, IsReportedAsNotFoundAndNothingIsCalled) {
    int calls = 0;
    registry().registerStaticMethod("com/common/camera/CameraInterface", "openCamera", "()V",
                                    [&](const JavaArgs&) {
                                        ++calls;
                                        return JavaValue{};
                                    });
    testing_support::LogCapture log;
    const MissingCase& c = GetParam();
    JniMethodInfo info;
    info.env = reinterpret_cast<JNIEnv*>(0x1);  // stale contents must be cleared
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.className, c.methodName, c.signature));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(registry().calls().empty());
    // The look-up says nothing itself: the caller writes its own line.
    EXPECT_TRUE(log.lines().empty());
    // A failed look-up must not leave a class reference behind, since the caller gets a null
    // classID and could not delete it.
    EXPECT_EQ(JniHelper::getEnv()->localReferenceCount(), 0u);

    auto lookups = registry().lookups();
    // Failed look-ups are recorded too, with found set to false.
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0].methodName, c.methodName);
    EXPECT_FALSE(lookups[0].found);
}

INSTANTIATE_TEST_SUITE_P(
    JniHelper, JniHelperMissing,
    ::testing::Values(MissingCase{"OtherClass", "com/common/camera/CameraInterfaceX", "openCamera", "()V"},
                      MissingCase{"OtherName", "com/common/camera/CameraInterface", "closeCamera", "()V"},
                      MissingCase{"OtherSignature", "com/common/camera/CameraInterface", "openCamera", "(Z)V"},
                      MissingCase{"UnknownClass", "com/make/base/MyJinHelp", "getMoreGameUrl",
                                  "()Ljava/lang/String;"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.label); });

TEST_F(JniHelperTest, EachThreadHasItsOwnEnvironment) {
    JNIEnv* mine = JniHelper::getEnv();
    EXPECT_EQ(JniHelper::getEnv(), mine);
    JNIEnv* theirs = nullptr;
    // join makes the write to theirs complete before it is read. The pointer is only compared, as
    // the thread and its environment may be gone.
    std::thread([&] { theirs = JniHelper::getEnv(); }).join();
    EXPECT_NE(theirs, mine);
}

TEST_F(JniHelperTest, AMethodRemovedAfterItsLookUpIsNotCalled) {
    int calls = 0;
    registry().registerStaticMethod("com/test/Thing", "poke", "()V", [&](const JavaArgs&) {
        ++calls;
        return JavaValue{};
    });
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "com/test/Thing", "poke", "()V"));
    registry().unregisterStaticMethod("com/test/Thing", "poke", "()V");
    testing_support::LogCapture log;
    // The id outlives the registration, so this call must find that the closure is gone, log that
    // and return. The class reference still needs deleting.
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.contains("no longer registered"));
}

}  // namespace
