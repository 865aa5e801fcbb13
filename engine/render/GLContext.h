#pragma once

#include <cstdint>

namespace engine {

/// A GL ES 2 context the renderer draws with, and the framebuffer that stands
/// for the screen. At most one context is current on the engine thread; the
/// engine never touches GL while none is current.
class GLContext {
public:
    virtual ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    /// Makes this context current on the calling thread; false (and one log
    /// line) when it cannot.
    virtual bool makeCurrent() = 0;
    /// The framebuffer object that is the screen (0 for a window's own).
    virtual unsigned getDefaultFramebuffer() const = 0;
    /// The screen's size in pixels.
    virtual int getFramebufferWidth() const = 0;
    virtual int getFramebufferHeight() const = 0;
    /// True when the screen has a stencil buffer (clipping needs one).
    virtual bool hasStencil() const = 0;

    /// The context last made current through `makeCurrent`, or null.
    static GLContext* getCurrent();
    /// A number unique to this context for the life of the process; GL object
    /// names are only meaningful in the context whose serial made them.
    uint64_t getSerial() const { return serial; }

protected:
    GLContext();
    /// Records `this` as current (implementations call it after a successful make-current).
    void markCurrent();

private:
    uint64_t serial = 0;
};

}  // namespace engine
