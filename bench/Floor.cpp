#include "Floor.h"

#include <epoxy/gl.h>

namespace slurpkin {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 uv;
out vec4 result;
uniform sampler2D page;
void main() { result = texture(page, uv); })";

constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}};

void UseShaders() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void UploadPage(const Picture& page) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, page.Width(), page.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, &page.At(0, 0));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UploadQuads(const std::vector<Floor::Quad>& quads) {
    std::vector<Vec2> numbers;
    for (const Floor::Quad& quad : quads) {
        for (const Vec2 corner : kCorners) numbers.insert(numbers.end(), {quad.rect.At(corner), quad.uv.At(corner)});
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(numbers) * sizeof(Vec2), numbers.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
}

}  // namespace

// What is made here goes with the context.
Floor::Floor(int width, int height, const Picture& page, const std::vector<Quad>& quads)
    : context(width, height), vertexCount(static_cast<int>(quads.size() * std::size(kCorners))) {
    context.MakeCurrent();
    UseShaders();
    UploadPage(page);
    UploadQuads(quads);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Floor::Draw() const {
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    glFinish();
}

}  // namespace slurpkin
