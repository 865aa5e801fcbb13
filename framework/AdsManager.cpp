/*
 * Passes ad requests to the Java ad class, checking the ad type before the call leaves C++.
 */
#include "framework/AdsManager.h"

#include "android/JavaClassNames.h"
#include "engine/base/Log.h"
#include "framework/detail/JavaCalls.h"

void AdsManager::preloadAllAds() {
    framework_detail::callJavaVoid("AdsManager", android::java::kAdsClass, "preloadAllAds");
}

void AdsManager::showAds(int type) {
    // The two bounds suffice because the enum values have no gaps; 2725 is refused.
    if (type < kTypeBannerAds || type > kTypeRewardedAds) {
        engine::log("AdsManager: unknown ad type %d, not shown", type);
        return;
    }
    framework_detail::callJavaVoidWithInt("AdsManager", android::java::kAdsClass, "showAds", type);
}
