#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

/// The one pool of deferred releases. The director drains it at the end of
/// every frame, so an auto-released object lives to the end of that frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    /// Releases every object added so far, once per addition. Objects added
    /// while draining (by destructors) are released in the same drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects.size(); }

private:
    std::vector<Ref*> objects;
};

}  // namespace engine
