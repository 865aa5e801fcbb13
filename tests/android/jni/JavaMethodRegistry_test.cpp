/*
 * Drives the registry that maps a class name, method name and signature to a C++ closure.
 * Registration stores the closure, a look-up returns a method id, and invoke runs whatever closure
 * the id currently stands for and records the call. The registry is one shared instance, so the
 * fixture resets it before and after each test.
 */
#include "android/jni/JavaMethodRegistry.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using android::JavaArgs;
using android::JavaMethodRegistry;
using android::JavaValue;

class JavaMethodRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { registry.reset(); }
    void TearDown() override { registry.reset(); }
    JavaMethodRegistry& registry = JavaMethodRegistry::getInstance();
    static JavaValue nothing(const JavaArgs&) { return {}; }
};

TEST_F(JavaMethodRegistryTest, RefusesUnsupportedSignaturesAndEmptyNamesWithALogLine) {
    testing_support::LogCapture log;
    // Refused in turn for the unsupported J type, an empty class, an empty method name and a
    // missing closure.
    EXPECT_FALSE(registry.registerStaticMethod("com/a/B", "m", "(J)V", nothing));
    EXPECT_FALSE(registry.registerStaticMethod("", "m", "()V", nothing));
    EXPECT_FALSE(registry.registerStaticMethod("com/a/B", "", "()V", nothing));
    EXPECT_FALSE(registry.registerStaticMethod("com/a/B", "m", "()V", nullptr));
    EXPECT_EQ(log.count("JavaMethodRegistry: refused"), 4);
    EXPECT_FALSE(registry.hasClass("com/a/B"));
}

TEST_F(JavaMethodRegistryTest, TheSameKeyKeepsItsMethodIdAcrossReplacementAndRemoval) {
    registry.registerStaticMethod("com/a/B", "m", "()V", nothing);
    jmethodID first = registry.findStaticMethod("com/a/B", "m", "()V");
    ASSERT_NE(first, nullptr);
    int replaced = 0;
    registry.registerStaticMethod("com/a/B", "m", "()V", [&](const JavaArgs&) {
        ++replaced;
        return JavaValue{};
    });
    EXPECT_EQ(registry.findStaticMethod("com/a/B", "m", "()V"), first);
    // The old id must reach the new closure, so callers may keep ids across a replacement.
    registry.invoke(first, {});
    EXPECT_EQ(replaced, 1);
    registry.unregisterStaticMethod("com/a/B", "m", "()V");
    EXPECT_EQ(registry.findStaticMethod("com/a/B", "m", "()V"), nullptr);
    EXPECT_EQ(first->name, "m");  // ids stay valid memory after removal
}

TEST_F(JavaMethodRegistryTest, RemovesOnlyTheMethodsOfOneOwner) {
    int mine = 0;
    int theirs = 0;
    registry.registerStaticMethod("com/a/B", "one", "()V", nothing, &mine);
    registry.registerStaticMethod("com/a/B", "two", "()V", nothing, &mine);
    registry.registerStaticMethod("com/a/C", "three", "()V", nothing, &theirs);
    // The address of mine serves as the owner tag, so both methods of B go and the one in C stays.
    registry.removeMethodsOf(&mine);
    EXPECT_FALSE(registry.hasClass("com/a/B"));
    EXPECT_TRUE(registry.hasClass("com/a/C"));
}

TEST_F(JavaMethodRegistryTest, AClosureMayReplaceItselfWhileItRuns) {
    int generation = 0;
    registry.registerStaticMethod("com/a/B", "m", "()V", [&](const JavaArgs&) {
        // Replacing the entry must not destroy the running closure, which still writes generation
        // through its captures afterwards. The new closure takes effect from the next invoke.
        registry.registerStaticMethod("com/a/B", "m", "()V", [&](const JavaArgs&) {
            generation = 2;
            return JavaValue{};
        });
        generation = 1;
        return JavaValue{};
    });
    jmethodID id = registry.findStaticMethod("com/a/B", "m", "()V");
    registry.invoke(id, {});
    EXPECT_EQ(generation, 1);
    registry.invoke(id, {});
    EXPECT_EQ(generation, 2);
    EXPECT_EQ(registry.calls().size(), 2u);
}

}  // namespace
