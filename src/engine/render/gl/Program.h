#pragma once

#include "engine/render/gl/Gl.h"

namespace slurpkin::gl {

/// One of the three ways in which triangles are shaded. They are kept trivial, since many players' "graphics card" is
/// a software rasteriser.
class Program {
public:
    enum class Kind { Sprite, MaskShape, Mix };

    /// Throws when the driver rejects it.
    explicit Program(Kind kind);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// `view` is the world rectangle that fills the viewport.
    void Use(const Rect& view) const;
    // For the program in use.
    void Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(name, uniform), value); }
    void Set(const char* uniform, Vec2 xy, Vec2 zw) const;

private:
    GLuint name;
};

}  // namespace slurpkin::gl
