#pragma once

#include <functional>

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

/// The native half of the Java album ("com/common/alumn/AlumnAdapter").
/// Engine thread only.
class AlumnAdapter {
public:
    /// The one instance, destroyed at process exit.
    static AlumnAdapter* getInstance();

    /// Makes sure the main-thread hand-over exists, then Java "openAlumn"; a
    /// missing method logs "not fount======".
    void openAlumn();
    /// Does nothing.
    void saveToAlumn(engine::Image* image);

    /// Receives the picked picture on the engine thread; may be empty. Its
    /// owner clears it before it goes away.
    std::function<void(engine::Texture2D*)> albumCallback;

private:
    AlumnAdapter() = default;
};
