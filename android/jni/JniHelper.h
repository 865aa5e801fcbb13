#pragma once

#include <string>

#include "android/jni/JNIEnv.h"
#include "android/jni/JniMethodInfo.h"

namespace engine {

/// The JNI look-up of static Java methods and the string helpers the game's
/// native code uses.
class JniHelper {
public:
    /// The calling thread's environment: made on first use, kept until the thread ends.
    static JNIEnv* getEnv();

    /// Looks a static method up by slash-separated class name, method name and
    /// signature. True and `info` filled when found; false and `info` cleared
    /// when not (the caller logs and skips the call). Logs nothing itself.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    /// The string's UTF-8 text; "" for a null jstring. Releases the characters
    /// it takes; the reference itself stays the caller's.
    static std::string jstring2string(jstring text);
};

}  // namespace engine
