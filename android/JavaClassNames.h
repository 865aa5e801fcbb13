#pragma once

// The Java classes that the native code reaches through the static-method
// look-up. The game's own calls name the first four literally; the last two
// are the classes behind the framework's system functions and ad service.

namespace android::java {

inline constexpr char kCameraClass[] = "com/common/camera/CameraInterface";
inline constexpr char kAlbumClass[] = "com/common/alumn/AlumnAdapter";
inline constexpr char kHelperClass[] = "com/make/base/MyJinHelp";
inline constexpr char kGlViewClass[] = "com/common/kzview/KZ_glView";
/// showMoreGame, rating, sendEmailAndFilePic, getSdCardPath, endSession.
inline constexpr char kSystemFunctionClass[] = "com/make/base/SystemFunction";
/// preloadAllAds "()V", showAds "(I)V", setBannerAdVisible "(Z)V",
/// requestFullScreenAd "()V", requestCrossPromoAd "()V".
inline constexpr char kAdsClass[] = "com/make/base/AdsService";

/// The ad types of showAds.
inline constexpr int kAdBanner = 2720;
inline constexpr int kAdRectangle = 2721;
inline constexpr int kAdInterstitial = 2722;
inline constexpr int kAdCrossPromotion = 2723;
inline constexpr int kAdRewarded = 2724;

}  // namespace android::java
