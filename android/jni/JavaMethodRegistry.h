#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "android/jni/JavaSignature.h"
#include "android/jni/JavaValue.h"
#include "android/jni/JniTypes.h"

namespace android {

/// A static Java method of the stand-in, as the registry hands it out for a
/// jmethodID. Interned: the same (class, name, signature) always gives the
/// same object, which lives until the process ends.
struct JavaMethod {
    std::string className;
    std::string name;
    std::string signature;
    JavaSignature parsed;
};

/// One call of a registered Java method, as recorded for tests.
struct JavaCall {
    std::string className;
    std::string methodName;
    std::string signature;
    JavaArgs args;
    std::thread::id thread;
};

/// One look-up through the registry, found or not, as recorded for tests.
struct JavaLookup {
    std::string className;
    std::string methodName;
    std::string signature;
    bool found = false;
};

/// The Java side's static methods as C++ closures, keyed by (class, name,
/// signature): what the JNI look-up finds. Tests fill it, or leave it empty to
/// see the game's "not found" paths. Every look-up and every call is recorded.
/// Safe from any thread; a closure runs without the registry's lock held, so it
/// may call back into the registry.
class JavaMethodRegistry {
public:
    /// The closure behind a method: takes the call's arguments in signature
    /// order and answers the result (monostate for void, or for a null string).
    using Method = std::function<JavaValue(const JavaArgs& args)>;

    static JavaMethodRegistry& getInstance();

    /// Adds or replaces a method. `owner` tags it for removeMethodsOf (may be
    /// null). False and one log line for an empty name or an unsupported signature.
    bool registerStaticMethod(const std::string& className, const std::string& methodName,
                              const std::string& signature, Method method, const void* owner = nullptr);
    /// Removes one method; false when it was not registered.
    bool unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                const std::string& signature);
    /// Removes every method registered with this owner tag.
    void removeMethodsOf(const void* owner);

    /// The method id for a registered method, or null ("not found"); recorded
    /// as a look-up either way. Logs nothing: the caller decides what to say.
    jmethodID findStaticMethod(const std::string& className, const std::string& methodName,
                               const std::string& signature);
    /// True when some method is registered under this class name.
    bool hasClass(const std::string& className) const;

    /// Runs the method's closure with the arguments and records the call. A
    /// method removed since its look-up answers monostate and logs one line.
    JavaValue invoke(jmethodID method, const JavaArgs& args);

    std::vector<JavaCall> calls() const;
    /// The recorded calls of one method name of one class, in call order.
    std::vector<JavaCall> callsOf(const std::string& className, const std::string& methodName) const;
    std::vector<JavaLookup> lookups() const;
    /// Forgets the recorded calls and look-ups; methods stay.
    void clearRecords();
    /// Removes every method and forgets every record (tests).
    void reset();

private:
    JavaMethodRegistry() = default;

    using Key = std::tuple<std::string, std::string, std::string>;
    struct Entry {
        Method method;
        const void* owner = nullptr;
    };

    const JavaMethod* intern(const Key& key, const JavaSignature& parsed);

    mutable std::mutex mutex;
    std::map<Key, Entry> methods;
    std::map<Key, std::unique_ptr<JavaMethod>> interned;
    std::vector<JavaCall> recordedCalls;
    std::vector<JavaLookup> recordedLookups;
};

}  // namespace android
