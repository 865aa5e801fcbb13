#pragma once

namespace engine {

/// Intrusive reference count. A new object starts with a count of 1, owned by
/// whoever created it; `autorelease()` hands that ownership to the current
/// frame's pool, which releases it when the frame ends.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    /// Drops one reference; the object is deleted when the count reaches zero.
    void release();
    /// Defers one release to the end of the current frame. Returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount; }

protected:
    Ref() = default;

private:
    unsigned referenceCount = 1;
};

/// Releases p when it is not null.
inline void safeRelease(Ref* p) {
    if (p) p->release();
}

/// Retains the new value before releasing the old one, so that assigning an
/// object to the slot that already holds it is safe.
template <class T>
void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

/// The create convention: construct, run the virtual `init(args...)`, and
/// hand back an auto-released object, or delete it and return null.
template <class T, class... Args>
T* createInit(Args&&... args) {
    T* p = new T();
    if (p->init(static_cast<Args&&>(args)...)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

}  // namespace engine
