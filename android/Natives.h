#pragma once

#include "android/jni/JNIEnv.h"
#include "android/jni/JniTypes.h"

// The natives that the Java side calls, under the exact names the Java
// classes expect. The game defines them (its camera and album bridges); the
// desktop Java side calls them from its own worker thread, never from the
// engine thread, as a phone's Java threads would.
//
// The android library carries weak stand-ins that only log "native not
// linked: <name>", so that it links on its own; the game's definitions
// replace them. A static library member is only linked when something needs
// it, so the game must define these in a source file the game links anyway
// (next to its bridge classes), or the weak stand-ins stay in place.

extern "C" {

/// The camera wrote a photo to `path` (`flag` false when it could not).
void Java_com_common_camera_CameraInterface_pictureCaptureNative(JNIEnv* env, jclass cls, jboolean flag,
                                                                 jstring path);
/// The player picked the album picture at `path`.
void Java_com_common_alumn_AlumnAdapter_resultPath(JNIEnv* env, jclass cls, jstring path);

}
