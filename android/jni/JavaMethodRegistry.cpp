/*
 * Maps (class, name, signature) keys to closures and keeps a log of look-ups and calls, all under
 * one mutex. Registration stores the closure in methods and a permanent identity in interned; a
 * look-up hands out that identity, and invoke uses it to find the current closure. Removal touches
 * just methods, so an id already handed out stays a valid pointer, and registering the same key
 * again makes it work once more.
 */
#include "android/jni/JavaMethodRegistry.h"

#include "engine/base/Log.h"

namespace android {

JavaMethodRegistry& JavaMethodRegistry::getInstance() {
    // Built on first use; the language makes that initialisation thread-safe.
    static JavaMethodRegistry registry;
    return registry;
}

// Must be called with the mutex held. An existing slot is returned as it is, which keeps ids
// stable across repeated registration.
const JavaMethod* JavaMethodRegistry::intern(const Key& key, const JavaSignature& parsed) {
    auto& slot = interned[key];
    if (!slot) {
        slot = std::make_unique<JavaMethod>(
            JavaMethod{std::get<0>(key), std::get<1>(key), std::get<2>(key), parsed});
    }
    return slot.get();
}

bool JavaMethodRegistry::registerStaticMethod(const std::string& className, const std::string& methodName,
                                              const std::string& signature, Method method,
                                              const void* owner) {
    // Parsed before locking, since this needs no shared state.
    auto parsed = JavaSignature::parse(signature);
    if (className.empty() || methodName.empty() || !parsed || !method) {
        engine::log("JavaMethodRegistry: refused %s.%s%s (empty name, no closure or unsupported signature)",
                    className.c_str(), methodName.c_str(), signature.c_str());
        return false;
    }
    Key key{className, methodName, signature};
    std::lock_guard<std::mutex> lock(mutex);
    intern(key, *parsed);
    // Replaces both closure and owner, so the previous owner's removeMethodsOf no longer affects
    // this method.
    methods[key] = Entry{std::move(method), owner};
    return true;
}

bool JavaMethodRegistry::unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                                const std::string& signature) {
    std::lock_guard<std::mutex> lock(mutex);
    return methods.erase(Key{className, methodName, signature}) > 0;
}

void JavaMethodRegistry::removeMethodsOf(const void* owner) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = methods.begin(); it != methods.end();) {
        // erase returns the next iterator, which keeps the loop valid after a removal. A null
        // owner matches the methods registered without a tag.
        it = it->second.owner == owner ? methods.erase(it) : std::next(it);
    }
}

jmethodID JavaMethodRegistry::findStaticMethod(const std::string& className, const std::string& methodName,
                                               const std::string& signature) {
    Key key{className, methodName, signature};
    std::lock_guard<std::mutex> lock(mutex);
    bool found = methods.count(key) > 0;
    recordedLookups.push_back(JavaLookup{className, methodName, signature, found});
    if (!found) return nullptr;
    // The key is present here, because registration interns before it adds to methods and interned
    // entries are not removed.
    return interned.at(key).get();
}

bool JavaMethodRegistry::hasClass(const std::string& className) const {
    std::lock_guard<std::mutex> lock(mutex);
    // Empty strings sort first, so this lands on the class's first method if it has one. For "B"
    // with only "A" and "C" registered it lands on "C", and the name comparison rejects it.
    auto it = methods.lower_bound(Key{className, "", ""});
    return it != methods.end() && std::get<0>(it->first) == className;
}

JavaValue JavaMethodRegistry::invoke(jmethodID method, const JavaArgs& args) {
    if (!method) {
        engine::log("JavaMethodRegistry: call of a null method id");
        return {};
    }
    Method closure;
    {
        // The lock ends with this block, before the closure runs; the mutex is not recursive, so a
        // closure calling back in would otherwise deadlock.
        std::lock_guard<std::mutex> lock(mutex);
        auto it = methods.find(Key{method->className, method->name, method->signature});
        if (it != methods.end()) {
            // A copy, so that the closure may replace or remove itself while it runs.
            closure = it->second.method;
            // Recorded before the closure runs, so an outer call precedes the calls it makes. A
            // call to a removed method is not recorded.
            recordedCalls.push_back(JavaCall{method->className, method->name, method->signature, args,
                                             std::this_thread::get_id()});
        }
    }
    if (!closure) {
        engine::log("JavaMethodRegistry: %s.%s%s is no longer registered", method->className.c_str(),
                    method->name.c_str(), method->signature.c_str());
        return {};
    }
    return closure(args);
}

std::vector<JavaCall> JavaMethodRegistry::calls() const {
    // Returns a copy made under the lock, so later calls do not change what the caller holds.
    std::lock_guard<std::mutex> lock(mutex);
    return recordedCalls;
}

std::vector<JavaCall> JavaMethodRegistry::callsOf(const std::string& className,
                                                  const std::string& methodName) const {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<JavaCall> out;
    for (const auto& call : recordedCalls) {
        // The signature is ignored, so overloads of one name are returned together.
        if (call.className == className && call.methodName == methodName) out.push_back(call);
    }
    return out;
}

std::vector<JavaLookup> JavaMethodRegistry::lookups() const {
    std::lock_guard<std::mutex> lock(mutex);
    return recordedLookups;
}

void JavaMethodRegistry::clearRecords() {
    std::lock_guard<std::mutex> lock(mutex);
    recordedCalls.clear();
    recordedLookups.clear();
}

void JavaMethodRegistry::reset() {
    std::lock_guard<std::mutex> lock(mutex);
    // Leaves interned alone: ids from before the reset can still be passed to invoke, which then
    // finds no closure.
    methods.clear();
    recordedCalls.clear();
    recordedLookups.clear();
}

}  // namespace android
