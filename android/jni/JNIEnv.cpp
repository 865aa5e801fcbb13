/*
 * Implements the JNI calls on top of the process-wide method registry. Objects handed out are
 * owned by the locals table and copied characters by pinnedChars, both keyed by the raw pointer
 * that the caller holds. A static call goes from the variadic wrapper through callStatic, which
 * unpacks the arguments by the parsed signature, to the registry's invoke; the wrapper then
 * converts the result. The tables have no lock.
 */
#include "android/jni/JNIEnv.h"

#include <cstring>

#include "android/jni/JavaMethodRegistry.h"
#include "engine/base/Log.h"

using android::JavaArgs;
using android::JavaMethodRegistry;
using android::JavaType;
using android::JavaValue;

JNIEnv::JNIEnv() = default;
JNIEnv::~JNIEnv() = default;

template <typename T>
T* JNIEnv::keep(std::unique_ptr<T> object) {
    // Taken before the move empties the unique_ptr. The object stays at this address when the
    // table grows, because the table stores just the owner.
    T* raw = object.get();
    locals.emplace(raw, std::move(object));
    return raw;
}

jstring JNIEnv::NewStringUTF(const char* utf) {
    if (!utf) return nullptr;
    return keep(std::make_unique<android::JavaString>(utf));
}

const char* JNIEnv::GetStringUTFChars(jstring text, jboolean* isCopy) {
    if (!text) {
        engine::log("JNIEnv: GetStringUTFChars of a null string");
        return nullptr;
    }
    // One extra byte for the terminator: "abc" takes four. The copy has its own lifetime, so it
    // outlasts a DeleteLocalRef of the string.
    auto chars = std::make_unique<char[]>(text->utf.size() + 1);
    std::memcpy(chars.get(), text->utf.c_str(), text->utf.size() + 1);
    const char* raw = chars.get();
    pinnedChars.emplace(raw, std::move(chars));
    if (isCopy) *isCopy = JNI_TRUE;
    return raw;
}

void JNIEnv::ReleaseStringUTFChars(jstring, const char* chars) {
    if (!chars) return;
    // The lookup goes by the character pointer alone; the string argument plays no part.
    if (pinnedChars.erase(chars) == 0) {
        engine::log("JNIEnv: ReleaseStringUTFChars of characters this environment did not hand out");
    }
}

jsize JNIEnv::GetStringUTFLength(jstring text) {
    return text ? static_cast<jsize>(text->utf.size()) : 0;
}

void JNIEnv::DeleteLocalRef(jobject ref) {
    if (!ref) return;
    // Erasing destroys the object, so the pointer must not be used afterwards.
    if (locals.erase(ref) == 0) {
        engine::log("JNIEnv: DeleteLocalRef of a reference that is not a live local of this thread");
    }
}

jclass JNIEnv::FindClass(const char* className) {
    // Depends on what is registered at this moment: a class whose methods have all been removed is
    // no longer found.
    if (!className || !JavaMethodRegistry::getInstance().hasClass(className)) return nullptr;
    return keep(std::make_unique<android::JavaClass>(className));
}

jclass JNIEnv::newClassRef(const char* className) {
    if (!className) return nullptr;
    return keep(std::make_unique<android::JavaClass>(className));
}

jmethodID JNIEnv::GetStaticMethodID(jclass cls, const char* methodName, const char* signature) {
    if (!cls || !methodName || !signature) return nullptr;
    return JavaMethodRegistry::getInstance().findStaticMethod(cls->name, methodName, signature);
}

// Reads the arguments but leaves va_end to the caller that started the list. Arguments must match
// the signature in number and type, since va_arg cannot check them.
JavaValue JNIEnv::callStatic(jclass cls, jmethodID method, va_list args) {
    if (!method) {
        engine::log("JNIEnv: static call through a null method id");
        return {};
    }
    // A null class skips this check, as the method id already names its class.
    if (cls && cls->name != method->className) {
        engine::log("JNIEnv: method %s.%s called on class %s", method->className.c_str(), method->name.c_str(),
                    cls->name.c_str());
        return {};
    }
    JavaArgs values;
    values.reserve(method->parsed.parameters.size());
    // Walks the signature, not the arguments. For "(ILjava/lang/String;)V" called with 5 and a
    // null string, values becomes {5, ""}.
    for (JavaType type : method->parsed.parameters) {
        switch (type) {
            // Variadic arguments: a jboolean arrives promoted to int.
            case JavaType::Boolean: values.emplace_back(va_arg(args, int) != 0); break;
            case JavaType::Int: values.emplace_back(static_cast<int>(va_arg(args, jint))); break;
            case JavaType::String: {
                jstring s = va_arg(args, jstring);
                // A null string reaches the closure as an empty one, so the closure cannot tell
                // them apart.
                values.emplace_back(s ? s->utf : std::string());
                break;
            }
            case JavaType::Void: break;
        }
    }
    return JavaMethodRegistry::getInstance().invoke(method, values);
}

void JNIEnv::CallStaticVoidMethod(jclass cls, jmethodID method, ...) {
    va_list args;
    va_start(args, method);
    callStatic(cls, method, args);
    va_end(args);
}

jobject JNIEnv::CallStaticObjectMethod(jclass cls, jmethodID method, ...) {
    va_list args;
    va_start(args, method);
    JavaValue result = callStatic(cls, method, args);
    va_end(args);
    // An empty string result still gives a valid reference; null means that the result was no
    // string.
    if (const auto* text = std::get_if<std::string>(&result)) return NewStringUTF(text->c_str());
    return nullptr;
}

jboolean JNIEnv::CallStaticBooleanMethod(jclass cls, jmethodID method, ...) {
    va_list args;
    va_start(args, method);
    JavaValue result = callStatic(cls, method, args);
    va_end(args);
    // A result of another type reads as false, the same as a failed call.
    const auto* flag = std::get_if<bool>(&result);
    return flag && *flag ? JNI_TRUE : JNI_FALSE;
}

jint JNIEnv::CallStaticIntMethod(jclass cls, jmethodID method, ...) {
    va_list args;
    va_start(args, method);
    JavaValue result = callStatic(cls, method, args);
    va_end(args);
    const auto* number = std::get_if<int>(&result);
    return number ? *number : 0;
}
