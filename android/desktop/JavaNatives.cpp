/*
 * Points each callback slot at its linked extern "C" native.
 */
#include "android/desktop/JavaNatives.h"

#include "android/Natives.h"

namespace android {

JavaNatives JavaNatives::linked() {
    // Positional initialisation: the order must follow the field declarations, camera before
    // album.
    return JavaNatives{&Java_com_common_camera_CameraInterface_pictureCaptureNative,
                       &Java_com_common_alumn_AlumnAdapter_resultPath};
}

}  // namespace android
