/*
 * Broadcasts named notifications synchronously to observers, in the order they were added.
 * Observers are shared between the list and any post in progress, so removal both erases the entry
 * and sets its flag, which a running post checks before each call. The single instance is created
 * on first use and again after being destroyed.
 */
#include "engine/input/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

namespace {
NotificationCenter* instance = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
    if (!instance) instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::destroyInstance() {
    // Detach first: an observer's callback captured state whose destruction
    // may reach back into the centre.
    NotificationCenter* doomed = instance;
    instance = nullptr;
    delete doomed;
}

void NotificationCenter::addObserver(const void* target, Callback callback, const std::string& name, Ref* sender) {
    // One entry per target and name: adding the pair again replaces callback and sender but keeps
    // its place, even when the sender differs.
    for (auto& o : observers) {
        if (o->target == target && o->name == name) {
            o->callback = std::move(callback);
            o->sender = sender;
            return;
        }
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->name = name;
    observer->sender = sender;
    observer->callback = std::move(callback);
    observers.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    for (auto it = observers.begin(); it != observers.end(); ++it) {
        // Pairs are unique, so the first match is the only one; returning at once also avoids
        // using the iterator that erase invalidates.
        if ((*it)->target == target && (*it)->name == name) {
            (*it)->removed = true;
            observers.erase(it);
            return;
        }
    }
}

int NotificationCenter::removeAllObservers(const void* target) {
    int removed = 0;
    for (auto& o : observers) {
        if (o->target == target) {
            o->removed = true;
            ++removed;
        }
    }
    observers.erase(std::remove_if(observers.begin(), observers.end(),
                                   [](const std::shared_ptr<Observer>& o) { return o->removed; }),
                    observers.end());
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Callbacks may add or remove observers, so the loop runs over a snapshot; observers added
    // meanwhile wait for the next post.
    std::vector<std::shared_ptr<Observer>> matching;
    for (const auto& o : observers) {
        // A null sender accepts every post; otherwise the posted object must be that very sender.
        if (o->name == name && (o->sender == nullptr || o->sender == object)) matching.push_back(o);
    }
    if (matching.empty()) return;
    // Keeps the object alive should a callback drop its last other reference.
    if (object) object->retain();
    for (const auto& o : matching) {
        if (o->removed) continue;
        // Called through a copy, since the callback may re-add its own pair and overwrite the
        // stored function while it runs.
        Callback callback = o->callback;
        if (callback) callback(object);
    }
    if (object) object->release();
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    return std::any_of(observers.begin(), observers.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
}

}  // namespace engine
