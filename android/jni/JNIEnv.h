#pragma once

#include <cstdarg>
#include <memory>
#include <string>
#include <unordered_map>

#include "android/jni/JavaValue.h"
#include "android/jni/JniTypes.h"

/// One thread's JNI environment of the stand-in: the few JNI operations the
/// game's native code uses, with the usual names and meanings. It owns every
/// object it hands out in a local reference table until DeleteLocalRef, or
/// until the environment ends with its thread. Use it only on its own thread
/// (engine::JniHelper::getEnv() gives the calling thread's one).
///
/// Where real JNI would crash on a misuse (a null or foreign reference, a
/// double delete, a call through a null method id), this one writes a log line
/// and answers null / false / nothing instead.
struct JNIEnv {
    JNIEnv();
    ~JNIEnv();
    JNIEnv(const JNIEnv&) = delete;
    JNIEnv& operator=(const JNIEnv&) = delete;

    /// A new local string with a copy of the UTF-8 bytes; null for null.
    jstring NewStringUTF(const char* utf);
    /// A NUL-terminated copy of the string's UTF-8 bytes, to be handed back to
    /// ReleaseStringUTFChars; null for a null string. `isCopy` (may be null)
    /// is set to JNI_TRUE.
    const char* GetStringUTFChars(jstring text, jboolean* isCopy);
    /// Frees characters from GetStringUTFChars. Unknown pointers are logged and left alone.
    void ReleaseStringUTFChars(jstring text, const char* chars);
    /// The length of the string in UTF-8 bytes; 0 for null.
    jsize GetStringUTFLength(jstring text);
    /// Ends a local reference. Null is ignored; a reference that is not in
    /// this environment's table (foreign, or already deleted) is logged.
    void DeleteLocalRef(jobject ref);

    /// A local reference to a class that has registered methods; null otherwise.
    jclass FindClass(const char* className);
    /// A local reference to the named class whether or not it has registered
    /// methods: what the Java side passes a native as its class. Null for null.
    jclass newClassRef(const char* className);
    /// The id of a registered static method of the class; null when missing.
    jmethodID GetStaticMethodID(jclass cls, const char* methodName, const char* signature);

    /// Static calls: the variadic arguments follow the method's signature
    /// (jboolean for "Z", jint for "I", jstring for "Ljava/lang/String;").
    void CallStaticVoidMethod(jclass cls, jmethodID method, ...);
    /// A string result as a new local reference, or null.
    jobject CallStaticObjectMethod(jclass cls, jmethodID method, ...);
    jboolean CallStaticBooleanMethod(jclass cls, jmethodID method, ...);
    jint CallStaticIntMethod(jclass cls, jmethodID method, ...);

    /// How many local references are alive (tests check that callers delete them).
    size_t localReferenceCount() const { return locals.size(); }
    /// How many GetStringUTFChars results are not yet released.
    size_t pinnedCharsCount() const { return pinnedChars.size(); }

private:
    template <typename T>
    T* keep(std::unique_ptr<T> object);
    android::JavaValue callStatic(jclass cls, jmethodID method, va_list args);

    std::unordered_map<const android::JavaObject*, std::unique_ptr<android::JavaObject>> locals;
    std::unordered_map<const char*, std::unique_ptr<char[]>> pinnedChars;
};
