#pragma once

#include <memory>

namespace engine::detail {

/// A linked vertex + fragment shader pair with the renderer's fixed attribute
/// slots (0 position, 1 colour, 2 texture coordinate) and uniform locations.
class GLProgram {
public:
    static constexpr unsigned kAttribPosition = 0;
    static constexpr unsigned kAttribColor = 1;
    static constexpr unsigned kAttribTexCoord = 2;

    /// Compiles and links; null and one log line (with the GL info log) on failure.
    static std::unique_ptr<GLProgram> create(const char* name, const char* vertexSource,
                                             const char* fragmentSource);
    ~GLProgram();

    unsigned getId() const { return program; }
    int getProjectionLocation() const { return projection; }
    int getTextureLocation() const { return texture; }
    int getAlphaThresholdLocation() const { return alphaThreshold; }

private:
    GLProgram() = default;

    unsigned program = 0;
    int projection = -1;
    int texture = -1;
    int alphaThreshold = -1;
};

/// The renderer's shader sources.
extern const char* const kVertexShader;
extern const char* const kTexturedFragmentShader;
extern const char* const kSolidFragmentShader;
extern const char* const kAlphaTestFragmentShader;

}  // namespace engine::detail
