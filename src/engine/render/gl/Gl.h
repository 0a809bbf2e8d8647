#pragma once

#include <epoxy/gl.h>

#include "engine/math/Math.h"

/// The inside of `Renderer`. Nothing else includes the headers of this folder.
namespace slurpkin::gl {

/// Owns one OpenGL object. `Generate` and `Delete` point to the loader's function pointers for its kind.
template <auto* Generate, auto* Delete>
class Object {
public:
    Object() { (*Generate)(1, &name); }
    ~Object() { (*Delete)(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<&glGenBuffers, &glDeleteBuffers>;
using Framebuffer = Object<&glGenFramebuffers, &glDeleteFramebuffers>;
using Renderbuffer = Object<&glGenRenderbuffers, &glDeleteRenderbuffers>;
using TextureObject = Object<&glGenTextures, &glDeleteTextures>;
using VertexArray = Object<&glGenVertexArrays, &glDeleteVertexArrays>;

/// Whole pixels from the bottom left.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Box Nearest(const Rect& rect) {
        const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
        const int x = round(rect.min.x);
        const int y = round(rect.min.y);
        return {x, y, round(rect.max.x) - x, round(rect.max.y) - y};
    }
    bool operator==(const Box&) const = default;
};

}  // namespace slurpkin::gl
