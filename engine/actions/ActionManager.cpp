#include "engine/actions/ActionManager.h"

#include <cassert>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

struct Entry {
    Action* action;  // retained; null once removed during an update
    uint64_t addedIn;  // the update during which it was added (it waits for the next)
};

struct Element {
    // Not retained: a node that dies takes its actions out of the table
    // (its destructor removes them); the update holds it for each step.
    Node* target = nullptr;
    std::vector<Entry> entries;
    bool paused = false;
    /// Emptied during an update: out of the lookup, deleted after the update.
    bool detached = false;
    uint64_t pausedIn = 0;  // the update during which it was paused, 0 for between updates
    uint64_t resumedIn = 0;  // resumed during this update: steps from the next one
    size_t live = 0;  // entries that are not null
};

}  // namespace

struct ActionManager::Impl {
    std::vector<Element*> elements;  // in order of first use, for a stable frame order
    std::unordered_map<const Node*, Element*> byTarget;
    /// Updates started so far; entries stamped with the running one wait.
    uint64_t updateCount = 0;
    int updateDepth = 0;
    bool holes = false;

    /// Lets go of an action that has left the table: a started action is
    /// stopped; one still waiting for its first step has nothing to undo and
    /// is only unbound (a blink that never ran must not touch visibility).
    static void unbind(Action* a, bool stop) {
        const bool started = !a->awaitingStart;
        a->manager = nullptr;
        a->awaitingStart = false;
        if (stop && started && a->getTarget()) {
            a->stop();
        } else {
            a->setTarget(nullptr);
        }
        a->release();
    }

    Element* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    /// Takes an entry out of the table: clears the slot, unbinds the action and
    /// drops the table's reference. During an update the slot stays (empty) so
    /// that indices hold, and an emptied element leaves the lookup at once (its
    /// node may die, and a new node may get its address); the update deletes
    /// what is left over afterwards.
    void removeEntry(Element* e, size_t index) {
        Action* a = e->entries[index].action;
        if (!a) return;
        if (updateDepth > 0) {
            e->entries[index].action = nullptr;
            holes = true;
        } else {
            e->entries.erase(e->entries.begin() + static_cast<long>(index));
        }
        --e->live;
        if (e->live == 0) {
            if (updateDepth > 0) {
                detach(e);
            } else {
                dropElement(e);
            }
        }
        unbind(a, true);
    }

    void detach(Element* e) {
        if (e->detached) return;
        e->detached = true;
        byTarget.erase(e->target);
    }

    void dropElement(Element* e) {
        byTarget.erase(e->target);
        std::erase(elements, e);
        delete e;
    }

    /// After an update: drops empty slots and emptied elements.
    void compact() {
        if (!holes) return;
        holes = false;
        std::erase_if(elements, [](Element* e) {
            std::erase_if(e->entries, [](const Entry& en) { return en.action == nullptr; });
            if (!e->detached && !e->entries.empty()) return false;
            delete e;
            return true;
        });
    }
};

ActionManager::ActionManager() : impl(new Impl) {}

ActionManager::~ActionManager() {
    // At shutdown the targets may be gone already: unbind without stopping.
    clear(false);
    delete impl;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    assert(action && target && "addAction needs an action and a target");
    if (!action || !target) return;
    if (action->isRunning()) {
        log("ActionManager: refused an action that is already running on a target (clone it to run it twice)");
        return;
    }
    action->retain();
    // A finished action still in a table (its last step is running now, and
    // a callback runs it again) leaves that slot first.
    if (action->manager) action->manager->removeAction(action);

    Element* e = impl->find(target);
    if (!e) {
        e = new Element;
        e->target = target;
        e->paused = paused;
        impl->elements.push_back(e);
        impl->byTarget.emplace(target, e);
    }
    // Entries added during an update carry its number and wait for the next.
    e->entries.push_back(Entry{action, impl->updateDepth > 0 ? impl->updateCount : 0});
    ++e->live;
    action->manager = this;
    action->awaitingStart = true;
    action->setTarget(target);
    action->setOriginalTarget(target);
}

void ActionManager::removeAllActions() { clear(true); }

void ActionManager::clear(bool stopActions) {
    // Detach the whole table first: stopping actions may call back into the manager.
    std::vector<Element*> old;
    old.swap(impl->elements);
    impl->byTarget.clear();
    for (Element* e : old) {
        for (Entry& en : e->entries) {
            Action* a = en.action;
            if (!a) continue;
            en.action = nullptr;
            Impl::unbind(a, stopActions);
        }
    }
    // During an update the loop still holds pointers into the old table.
    if (impl->updateDepth > 0) {
        for (Element* e : old) {
            e->detached = true;
            e->live = 0;
            impl->elements.push_back(e);
        }
        impl->holes = true;
    } else {
        for (Element* e : old) delete e;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = impl->find(target);
    if (!e) return;
    // Back to front, so that erasing outside an update shifts nothing still to
    // visit; removing the last entry drops (or detaches) the element, which
    // ends the loop.
    for (size_t i = e->entries.size(); i-- > 0;) {
        if (impl->find(target) != e) break;
        impl->removeEntry(e, i);
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action || action->manager != this) return;
    Element* e = impl->find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->entries.size(); ++i) {
        if (e->entries[i].action == action) {
            impl->removeEntry(e, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    assert(tag != Action::kInvalidTag && "removing by the invalid tag");
    if (tag == Action::kInvalidTag) return;
    Element* e = impl->find(target);
    if (!e) return;
    for (size_t i = 0; i < e->entries.size(); ++i) {
        Action* a = e->entries[i].action;
        if (a && a->getTag() == tag) {
            impl->removeEntry(e, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    assert(tag != Action::kInvalidTag && "removing by the invalid tag");
    if (tag == Action::kInvalidTag) return;
    Element* e = impl->find(target);
    if (!e) return;
    for (size_t i = e->entries.size(); i-- > 0;) {
        if (impl->find(target) != e) break;
        if (i >= e->entries.size()) continue;
        Action* a = e->entries[i].action;
        if (a && a->getTag() == tag) impl->removeEntry(e, i);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Element* e = impl->find(target);
    if (!e) return nullptr;
    for (const Entry& en : e->entries) {
        if (en.action && en.action->getTag() == tag) return en.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Element* e = impl->find(target);
    return e ? e->live : 0;
}

void ActionManager::pauseTarget(Node* target) {
    Element* e = impl->find(target);
    if (!e || e->paused) return;
    e->paused = true;
    e->pausedIn = impl->updateDepth > 0 ? impl->updateCount : 0;
}

void ActionManager::resumeTarget(Node* target) {
    Element* e = impl->find(target);
    if (!e || !e->paused) return;
    e->paused = false;
    // Waiting since before this update (a node entering now): start at the
    // next one. Paused and resumed within this update (a node moved to another
    // parent by a callback): carry on as if nothing happened.
    if (impl->updateDepth > 0 && e->pausedIn != impl->updateCount) e->resumedIn = impl->updateCount;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Element* e = impl->find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    const uint64_t now = ++impl->updateCount;
    ++impl->updateDepth;
    // Elements and entries added during this update are appended and skipped
    // by their stamp; removals leave empty slots; so plain indices stay valid.
    for (size_t i = 0; i < impl->elements.size(); ++i) {
        Element* e = impl->elements[i];
        if (e->paused || e->live == 0 || e->detached || e->resumedIn == now) continue;
        Node* target = e->target;
        target->retain();
        for (size_t j = 0; j < e->entries.size(); ++j) {
            // A step may pause its own node (the rest wait with it) or take
            // all its actions away.
            if (e->paused || e->detached) break;
            Entry en = e->entries[j];
            if (!en.action || en.addedIn == now) continue;
            Action* a = en.action;
            a->retain();
            if (a->awaitingStart) {
                a->awaitingStart = false;
                a->startWithTarget(target);
            }
            a->step(dt);
            // Still ours (not removed or re-run by its own step) and finished,
            // or stopped by hand while in the table.
            if (e->entries[j].action == a && (a->isDone() || !a->getTarget())) impl->removeEntry(e, j);
            a->release();
        }
        target->release();
    }
    if (--impl->updateDepth == 0) impl->compact();
}

}  // namespace engine
