/*
 * Forwards banner visibility and the full-screen and cross-promotion requests to the Java ad
 * class, one call each, keeping no state on the C++ side.
 */
#include "framework/AppManager.h"

#include "android/JavaClassNames.h"
#include "framework/detail/JavaCalls.h"

using namespace framework_detail;

void AppManager::setBannerAdVisible(bool visible) {
    callJavaVoidWithBool("AppManager", android::java::kAdsClass, "setBannerAdVisible", visible);
}

void AppManager::requestFullScreenAd() { callJavaVoid("AppManager", android::java::kAdsClass, "requestFullScreenAd"); }

void AppManager::requestCrossPromoAd() { callJavaVoid("AppManager", android::java::kAdsClass, "requestCrossPromoAd"); }
