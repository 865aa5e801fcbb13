#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

/// Named notifications delivered synchronously, in registration order, on the
/// engine thread. Independent of the event dispatcher and its switch.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();
    /// Drops every observer (tests start afresh).
    static void destroyInstance();

    /// `target` observes `name`; with a `sender`, only posts whose object is
    /// that sender reach it. The target is a key only (never dereferenced or
    /// retained): remove it before it dies. Observing a name a second time
    /// replaces the callback and filter and keeps the original place.
    void addObserver(const void* target, Callback callback, const std::string& name, Ref* sender = nullptr);
    void removeObserver(const void* target, const std::string& name);
    /// Removes every observation of `target`; returns how many there were.
    int removeAllObservers(const void* target);

    /// Calls each observer of `name` now, in registration order. An observer
    /// removed during the post is not called afterwards; one added during the
    /// post is first called by the next post. `object` is retained for the post.
    void postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(const void* target, const std::string& name) const;

private:
    NotificationCenter() = default;

    struct Observer {
        const void* target = nullptr;
        std::string name;
        Ref* sender = nullptr;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers;
};

}  // namespace engine
