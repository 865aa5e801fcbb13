/*
 * Holds the renderer's shader sources and builds programs from them. One vertex shader supplies
 * the colour and texture coordinate that the fragment shaders draw on. create() compiles both
 * stages, fixes the attribute slots, links, and then reads the uniform locations, in that order.
 * All of it needs a current GL context.
 */
#include "engine/render/detail/GLProgram.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/detail/GL.h"

namespace engine::detail {

// With u_projection = (2/960, 2/640, -1, -1), for example, the point (480, 320) lands at (0, 0),
// the centre of clip space.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
// Design points to clip space: xy scale, zw offset.
uniform vec4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Both factors are premultiplied, so the product is too: texel (0.5, 0, 0, 0.5) times colour (0.5,
// 0.5, 0.5, 0.5) gives (0.25, 0, 0, 0.25).
const char* const kTexturedFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Has no sampler, so getTextureLocation() is -1 for a program built with it; GL ignores uniform
// writes to -1.
const char* const kSolidFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// Stencil pass: fragments at or below the threshold never reach the stencil buffer.
const char* const kAlphaTestFragmentShader = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    if (c.a <= u_alphaThreshold) discard;
    gl_FragColor = c;
}
)";

namespace {

// Returns 0 after logging the reason, so the caller only has to clean up. `name` serves the log
// line alone.
GLuint compile(const char* name, GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char info[1024] = {0};
        glGetShaderInfoLog(shader, sizeof(info) - 1, nullptr, info);
        log("GL: the %s %s shader does not compile: %s", name, type == GL_VERTEX_SHADER ? "vertex" : "fragment",
            info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GLProgram> GLProgram::create(const char* name, const char* vertexSource,
                                             const char* fragmentSource) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    if (!vs) return nullptr;
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    // The object owns the GL program from here on, so the early return after a failed link deletes
    // it through the destructor.
    std::unique_ptr<GLProgram> p(new GLProgram());
    p->program = glCreateProgram();
    glAttachShader(p->program, vs);
    glAttachShader(p->program, fs);
    // Slot bindings take effect at link time, so they must come before glLinkProgram. Fixed slots
    // let one vertex layout serve different programs.
    glBindAttribLocation(p->program, kAttribPosition, "a_position");
    glBindAttribLocation(p->program, kAttribColor, "a_color");
    glBindAttribLocation(p->program, kAttribTexCoord, "a_texCoord");
    glLinkProgram(p->program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(p->program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char info[1024] = {0};
        glGetProgramInfoLog(p->program, sizeof(info) - 1, nullptr, info);
        log("GL: the %s program does not link: %s", name, info);
        return nullptr;
    }
    // Locations exist only after a successful link. A uniform that the shaders do not use yields
    // -1, such as u_alphaThreshold outside the alpha test.
    p->projection = glGetUniformLocation(p->program, "u_projection");
    p->texture = glGetUniformLocation(p->program, "u_texture");
    p->alphaThreshold = glGetUniformLocation(p->program, "u_alphaThreshold");
    return p;
}

GLProgram::~GLProgram() {
    // Deleting needs the context; a program outliving it went with it.
    if (program && glIsProgram(program)) glDeleteProgram(program);
}

}  // namespace engine::detail
