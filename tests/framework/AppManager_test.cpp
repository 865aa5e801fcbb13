/*
 * Sends each advertising request through AppManager or AdsManager and checks the Java method call
 * that results. One table drives two tests: with a desktop Java side constructed, each call must
 * be recorded with its arguments; without one, it must be logged and dropped. Another test covers
 * type numbers outside the accepted range. The managers and the method registry are singletons
 * that outlive a test, so the fixture clears them.
 */
#include "framework/AppManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "android/JavaClassNames.h"
#include "android/desktop/DesktopJavaSide.h"
#include "android/jni/JavaMethodRegistry.h"
#include "android/jni/JniHelper.h"
#include "framework/AdsManager.h"
#include "tests/support/LogCapture.h"

using android::JavaArgs;
using android::JavaMethodRegistry;

namespace {

class AdRequestsTest : public ::testing::Test {
protected:
    // Methods registered by an earlier test would otherwise still be found by the test that needs
    // them absent.
    void SetUp() override { JavaMethodRegistry::getInstance().reset(); }
    void TearDown() override {
        AppManager::destroyInstance();
        AdsManager::destroyInstance();
        JavaMethodRegistry::getInstance().reset();
    }
    testing_support::LogCapture log;
};

// One row: a name for the failure trace, the request to make, and the Java method and arguments it
// must lead to.
struct Request {
    const char* name;
    std::function<void()> call;
    const char* method;
    JavaArgs args;
};

const Request kRequests[] = {
    {"banner on", [] { AppManager::getInstance()->setBannerAdVisible(true); }, "setBannerAdVisible", {true}},
    {"banner off", [] { AppManager::getInstance()->setBannerAdVisible(false); }, "setBannerAdVisible", {false}},
    {"full screen", [] { AppManager::getInstance()->requestFullScreenAd(); }, "requestFullScreenAd", {}},
    {"cross promotion", [] { AppManager::getInstance()->requestCrossPromoAd(); }, "requestCrossPromoAd", {}},
    {"preload", [] { AdsManager::getInstance()->preloadAllAds(); }, "preloadAllAds", {}},
    {"banner by number", [] { AdsManager::getInstance()->showAds(2720); }, "showAds", {2720}},
    {"rectangle", [] { AdsManager::getInstance()->showAds(kTypeRectangleAds); }, "showAds", {2721}},
    {"interstitial", [] { AdsManager::getInstance()->showAds(kTypeInterstitialAds); }, "showAds", {2722}},
    {"cross promotion ad", [] { AdsManager::getInstance()->showAds(kTypeCrossPromoAds); }, "showAds", {2723}},
    {"rewarded", [] { AdsManager::getInstance()->showAds(kTypeRewardedAds); }, "showAds", {2724}},
};

TEST_F(AdRequestsTest, EachRequestReachesTheJavaAdServiceWithItsArguments) {
    android::DesktopJavaSide javaSide;
    JNIEnv* env = engine::JniHelper::getEnv();
    for (const Request& r : kRequests) {
        SCOPED_TRACE(r.name);
        // Drops the recorded calls only; the registered methods stay, or the next request would
        // find none.
        JavaMethodRegistry::getInstance().clearRecords();
        // Counted before the call, so that a class reference left behind by this very request
        // shows up as a difference.
        const size_t references = env->localReferenceCount();
        r.call();
        const auto calls = JavaMethodRegistry::getInstance().calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, android::java::kAdsClass);
        EXPECT_EQ(calls[0].methodName, r.method);
        EXPECT_EQ(calls[0].args, r.args);
        EXPECT_EQ(env->localReferenceCount(), references) << "the class reference is deleted";
    }
    // The last setBannerAdVisible row passed false, and the later showAds(2720) does not change
    // this state.
    EXPECT_FALSE(javaSide.getState().bannerVisible);
    AppManager::getInstance()->setBannerAdVisible(true);
    EXPECT_TRUE(javaSide.getState().bannerVisible);
}

TEST_F(AdRequestsTest, WithoutTheAdServiceEachRequestIsLoggedAndSkipped) {
    for (const Request& r : kRequests) {
        SCOPED_TRACE(r.name);
        log.clear();
        r.call();
        // The trailing space ends the name, so a longer name with the same beginning is not
        // counted.
        EXPECT_EQ(log.count(std::string(r.method) + " "), 1) << "one line naming the missing method";
        EXPECT_EQ(log.count("not found"), 1);
    }
    EXPECT_TRUE(JavaMethodRegistry::getInstance().calls().empty());
}

TEST_F(AdRequestsTest, AnUnknownAdTypeIsLoggedAndNotSent) {
    android::DesktopJavaSide javaSide;
    // 2719 and 2725 lie just outside the accepted 2720 to 2724, and -2720 shows that the sign
    // matters.
    for (int type : {0, 2719, 2725, -2720}) {
        SCOPED_TRACE(type);
        log.clear();
        AdsManager::getInstance()->showAds(type);
        EXPECT_TRUE(log.contains("unknown ad type " + std::to_string(type)));
    }
    EXPECT_TRUE(JavaMethodRegistry::getInstance().callsOf(android::java::kAdsClass, "showAds").empty());
}

}  // namespace
