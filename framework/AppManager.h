#pragma once

#include "framework/SingleTon.h"

/// The app's ad requests, passed to the Java side's ad service
/// (android::java::kAdsClass). Nothing comes back; a missing Java method is
/// logged and skipped.
class AppManager : public SingleTon<AppManager> {
public:
    /// Java "setBannerAdVisible" "(Z)V".
    void setBannerAdVisible(bool visible);
    /// Java "requestFullScreenAd" "()V".
    void requestFullScreenAd();
    /// Java "requestCrossPromoAd" "()V".
    void requestCrossPromoAd();
};
