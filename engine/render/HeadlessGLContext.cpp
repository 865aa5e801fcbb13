/*
 * Builds a windowless GL ES 2 context through EGL and gives it a framebuffer object to act as the
 * screen. Creation runs from display to configuration to context, makes the context current, and
 * then allocates the buffers, since GL calls need a current context. Each handle is stored as soon
 * as it exists, so a creation that fails halfway is undone by the destructor. Resizing goes
 * through the same allocation step and keeps the GL names.
 */
#include "engine/render/HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/detail/GL.h"

namespace engine {

namespace {

// Looks for a whole word in a space-separated list, as a plain substring search would also accept
// longer names. Searching for EGL_a in "EGL_a_b EGL_a" rejects the first hit, which is followed by
// an underscore, and accepts the second, which ends the string. A null list counts as empty.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n) {
        bool startOk = p == list || p[-1] == ' ';
        bool endOk = p[n] == ' ' || p[n] == '\0';
        if (startOk && endOk) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<HeadlessGLContext> HeadlessGLContext::create(int width, int height) {
    std::unique_ptr<HeadlessGLContext> ctx(new HeadlessGLContext());
    if (!ctx->init(width, height)) return nullptr;
    return ctx;
}

bool HeadlessGLContext::init(int w, int h) {
    if (w < 1 || h < 1) {
        log("GL: headless context of %dx%d pixels refused", w, h);
        return false;
    }
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        log("GL: EGL has no surfaceless platform (EGL_MESA_platform_surfaceless missing; install libegl-mesa0)");
        return false;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        log("GL: eglGetPlatformDisplayEXT is not available");
        return false;
    }
    EGLDisplay dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr)) {
        log("GL: cannot initialise the surfaceless EGL display (error 0x%x)", eglGetError());
        return false;
    }
    // Stored only after eglInitialize succeeded; the destructor takes a null display to mean there
    // is nothing to undo.
    display = dpy;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        log("GL: EGL cannot bind the GL ES API");
        return false;
    }
    // Left out, EGL_SURFACE_TYPE would default to window support and rule out configurations that
    // lack it.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_DONT_CARE,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is checked as well.
    if (!eglChooseConfig(dpy, configAttribs, &config, 1, &count) || count < 1) {
        log("GL: no EGL configuration offers GL ES 2");
        return false;
    }
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext c = eglCreateContext(dpy, config, EGL_NO_CONTEXT, contextAttribs);
    if (c == EGL_NO_CONTEXT) {
        log("GL: cannot create a GL ES 2 context (error 0x%x)", eglGetError());
        return false;
    }
    // Must be set before makeCurrent, which reads the display and context from the members.
    context = c;
    if (!makeCurrent()) return false;
    return allocateScreen(w, h);
}

HeadlessGLContext::~HeadlessGLContext() {
    if (!display) return;
    auto dpy = static_cast<EGLDisplay>(display);
    if (context) {
        // GL names can be deleted only while their own context is current. If that fails, the
        // deletes are skipped, as they would hit whichever context is current instead.
        if (eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context))) {
            if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
            if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
            if (depthStencilBuffer) glDeleteRenderbuffers(1, &depthStencilBuffer);
        }
        // EGL puts off destroying a context that is still current, so it is released first.
        eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(dpy, static_cast<EGLContext>(context));
    }
    // The display (one per process) stays initialised: terminating it unloads
    // the driver, which leaks inside Mesa, and the next context would pay for
    // loading it again.
}

bool HeadlessGLContext::makeCurrent() {
    auto dpy = static_cast<EGLDisplay>(display);
    if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context))) {
        log("GL: cannot make the headless context current (error 0x%x)", eglGetError());
        return false;
    }
    markCurrent();
    return true;
}

bool HeadlessGLContext::resize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1) return false;
    // An unchanged size returns before any GL call, so the picture survives.
    if (newWidth == width && newHeight == height) return true;
    if (!makeCurrent()) return false;
    return allocateScreen(newWidth, newHeight);
}

bool HeadlessGLContext::allocateScreen(int w, int h) {
    // Names are generated on the first call only; later calls give the same objects new storage,
    // so getDefaultFramebuffer keeps its value across a resize.
    if (!framebuffer) glGenFramebuffers(1, &framebuffer);
    if (!colorBuffer) glGenRenderbuffers(1, &colorBuffer);
    if (!depthStencilBuffer) glGenRenderbuffers(1, &depthStencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    // The packed buffer is attached twice because GL ES 2 has no combined depth-stencil attachment
    // point.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencilBuffer);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("GL: the headless screen framebuffer is incomplete (status 0x%x)", status);
        return false;
    }
    glViewport(0, 0, w, h);
    // The reported size changes only once the framebuffer is known to be complete.
    width = w;
    height = h;
    return true;
}

}  // namespace engine
