/*
 * Wraps a GL context that the host owns: makeCurrent runs the host's hook if one is set and
 * records the context as current once that succeeds.
 */
#include "engine/render/ExternalGLContext.h"

#include "engine/base/Log.h"

namespace engine {

ExternalGLContext::ExternalGLContext(const Definition& definition) : def(definition) {}

bool ExternalGLContext::makeCurrent() {
    if (def.makeCurrent && !def.makeCurrent()) {
        log("GL: the host could not make its context current");
        return false;
    }
    markCurrent();
    return true;
}

void ExternalGLContext::setFramebufferSize(int width, int height) {
    def.width = width;
    def.height = height;
}

}  // namespace engine
