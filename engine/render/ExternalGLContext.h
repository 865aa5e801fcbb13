#pragma once

#include <functional>

#include "engine/render/GLContext.h"

namespace engine {

/// A context that the host created and keeps current itself (the desktop
/// host's window context). The engine only records it and draws into the given
/// framebuffer; `makeCurrent` calls the host's hook when one is set.
class ExternalGLContext : public GLContext {
public:
    struct Definition {
        /// The window's framebuffer object (0 for the default one).
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
        bool hasStencil = true;
        /// Makes the host's context current; empty when the host keeps it current.
        std::function<bool()> makeCurrent;
    };

    explicit ExternalGLContext(const Definition& definition);

    bool makeCurrent() override;
    unsigned getDefaultFramebuffer() const override { return def.framebuffer; }
    int getFramebufferWidth() const override { return def.width; }
    int getFramebufferHeight() const override { return def.height; }
    bool hasStencil() const override { return def.hasStencil; }
    /// The drawable size changed (window resized).
    void setFramebufferSize(int width, int height);

private:
    Definition def;
};

}  // namespace engine
