#pragma once

#include <cstdint>
#include <string>

// The handful of JNI types the game's native code names, as our own stand-in.
// A reference (jobject, jclass, jstring) points at a Java object of the
// stand-in; the JNIEnv whose local reference table holds it owns it.

namespace android {

/// A Java object of the stand-in. Owned by one JNIEnv's local reference table.
class JavaObject {
public:
    virtual ~JavaObject() = default;
};

/// A Java class, known by its slash-separated name ("com/common/alumn/AlumnAdapter").
class JavaClass final : public JavaObject {
public:
    explicit JavaClass(std::string className) : name(std::move(className)) {}
    const std::string name;
};

/// A Java string; its text is kept as UTF-8 bytes, exactly as given.
class JavaString final : public JavaObject {
public:
    explicit JavaString(std::string text) : utf(std::move(text)) {}
    const std::string utf;
};

/// A static Java method as the registry knows it (class, name, signature).
/// Interned by the registry and never freed, so a method id stays valid.
struct JavaMethod;

}  // namespace android

struct JNIEnv;

using jobject = android::JavaObject*;
using jclass = android::JavaClass*;
using jstring = android::JavaString*;
using jmethodID = const android::JavaMethod*;
using jboolean = uint8_t;
using jint = int32_t;
using jsize = jint;

inline constexpr jboolean JNI_FALSE = 0;
inline constexpr jboolean JNI_TRUE = 1;
