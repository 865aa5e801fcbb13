/*
 * Checks that the more-games address comes from a static Java method called through JNI, and that
 * it is empty when that method is absent or answers null.
 */
#include "game/app/MoreGameUrl.h"

#include <gtest/gtest.h>

#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JNIEnv.h"
#include "android/jni/JavaMethodRegistry.h"
#include "android/jni/JniHelper.h"
#include "tests/support/GameFixture.h"

namespace {

class MoreGameUrlTest : public testing_support::GameFixture {
protected:
    void answer(const std::string& url) {
        // The settings are read, changed in one field and written back whole, so the other Java
        // side settings keep their values.
        android::JavaSideSettings settings = javaSide->getSettings();
        settings.moreGameUrl = url;
        javaSide->setSettings(settings);
    }
};

TEST_F(MoreGameUrlTest, AsksTheJavaSideAndDeletesWhatItMade) {
    answer("http://127.0.0.1:1/more.json");
    JNIEnv* env = engine::JniHelper::getEnv();
    // Both counts are taken before the call, so the test asks for balance and does not depend on
    // the environment starting at zero.
    const size_t references = env->localReferenceCount();
    const size_t pinned = env->pinnedCharsCount();
    EXPECT_EQ(MoreGameUrl().getMoreGameUrl(), "http://127.0.0.1:1/more.json");
    EXPECT_TRUE(log.contains("D/from jni: JNI: open method exit!"));
    EXPECT_EQ(env->localReferenceCount(), references);
    EXPECT_EQ(env->pinnedCharsCount(), pinned);
}

TEST_F(MoreGameUrlTest, AMissingMethodOrANullAnswerGivesAnEmptyAddress) {
    auto& registry = android::JavaMethodRegistry::getInstance();
    registry.registerStaticMethod(
        "com/make/base/MyJinHelp", "getMoreGameUrl", "()Ljava/lang/String;",
        [](const android::JavaArgs&) { return android::JavaValue{}; }, this);
    EXPECT_EQ(MoreGameUrl().getMoreGameUrl(), "");
    EXPECT_TRUE(log.contains("D/from jni: JNI: open method exit!"));

    // Now the lookup itself fails, which logs "not exit!". The log must be cleared first, or the
    // "exit!" line of the null answer would fail the last check.
    registry.unregisterStaticMethod("com/make/base/MyJinHelp", "getMoreGameUrl", "()Ljava/lang/String;");
    log.clear();
    EXPECT_EQ(MoreGameUrl().getMoreGameUrl(), "");
    EXPECT_TRUE(log.contains("D/from jni: JNI: open method not exit!"));
    EXPECT_FALSE(log.contains("JNI: open method exit!"));
}

}  // namespace
