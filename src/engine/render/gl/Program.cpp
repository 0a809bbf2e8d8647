/*
 * Builds a shader program from one shared vertex shader and a fragment shader made of a common
 * start and an ending chosen by Kind. Use must come before Set, because OpenGL sets uniforms on
 * the current program.
 */
#include "engine/render/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/render/Frame.h"

namespace slurpkin::gl {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
uniform vec4 view;
out vec2 uv;
out vec4 color;
void main() {
    uv = inUv;
    color = inColor;
    gl_Position = vec4((inPosition - view.xy) * view.zw, 0.0, 1.0);
})";

// This part goes through `fmt::format`, which makes the doubled braces single and fills in the
// level bias. The endings are added after that, so their braces are single already.
constexpr const char* kFragmentStart = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 color;
out vec4 result;
uniform sampler2D first;
vec4 look(sampler2D page, vec2 at) {{ return texture(page, at, {}); }}
)";

// In the order of Kind, which is the index. In the last, `within` gives transparent black outside
// a picture's own uv rectangle, so that its neighbours on the page do not show.
constexpr std::array kFragmentEnds = {"void main() { result = look(first, uv) * color; }",
                                      "void main() { result = look(first, uv); if (result.a < 0.5) discard; }",
                                      R"(
uniform sampler2D second;
uniform vec4 firstUv;
uniform vec4 secondUv;
uniform vec4 toSecond;
uniform float amount;
vec4 within(sampler2D page, vec2 at, vec4 rect) {
    vec2 inside = step(rect.xy, at) * step(at, rect.zw);
    return look(page, at) * inside.x * inside.y;
}
void main() {
    result = mix(within(first, uv, firstUv), within(second, uv * toSecond.xy + toSecond.zw, secondUv), amount) * color;
})"};

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here and goes when the program does. One that failed to
    // compile makes the link fail, which the constructor reports.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(Kind kind) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER,
           fmt::format(kFragmentStart, Frame::kLevelBias) + kFragmentEnds[static_cast<size_t>(kind)]);
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        // The destructor does not run when the constructor throws.
        glDeleteProgram(name);
        throw std::runtime_error(std::string("the graphics driver rejected a shader: ") + log.data());
    }
    glUseProgram(name);
    // `first` keeps its initial unit, 0. Where a program has no `second`, the location is -1,
    // which OpenGL ignores.
    glUniform1i(glGetUniformLocation(name, "second"), 1);
}

void Program::Use(const Rect& view) const {
    glUseProgram(name);
    // Maps the view to -1 to 1: for one from 0 to 10 the centre is 5 and the scale 0.2, so 10
    // becomes (10 - 5) * 0.2 = 1.
    Set("view", view.Center(), 2.0f / view.Size());
}

void Program::Set(const char* uniform, Vec2 xy, Vec2 zw) const {
    glUniform4f(glGetUniformLocation(name, uniform), xy.x, xy.y, zw.x, zw.y);
}

}  // namespace slurpkin::gl
