#pragma once

#include "framework/SingleTon.h"

/// The kinds of ad that `AdsManager::showAds` asks for.
enum ADS_TYPE : int {
    kTypeBannerAds = 2720,
    kTypeRectangleAds = 2721,
    kTypeInterstitialAds = 2722,
    kTypeCrossPromoAds = 2723,
    kTypeRewardedAds = 2724,
};

/// Ad loading and showing through the Java side's ad service
/// (android::java::kAdsClass). Nothing comes back; a missing Java method is
/// logged and skipped.
class AdsManager : public SingleTon<AdsManager> {
public:
    /// Java "preloadAllAds" "()V".
    void preloadAllAds();
    /// Java "showAds" "(I)V" with one of the ADS_TYPE values (plain numbers
    /// such as 2720 are accepted); any other number is logged and not sent.
    void showAds(int type);
};
