/*
 * Flattens a whole frame into one vertex buffer and one array texture when built, so that `Draw`
 * has a single call left to make. The layer size is found first, because both the pages and the
 * corners' texture coordinates are laid out by it. The program, texture, buffer and blending stay
 * set in the context and `Draw` relies on them, so that context must be current whenever it is
 * called.
 */
#include "Floor.h"

#include <algorithm>
#include <bit>

#include <epoxy/gl.h>

namespace slurpkin::bench {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uv;
layout(location = 2) in vec4 tint;
out vec3 pageUv;
out vec4 color;
void main() { pageUv = uv; color = tint; gl_Position = vec4(position, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
precision highp sampler2DArray;
in vec3 pageUv;
in vec4 color;
out vec4 result;
uniform sampler2DArray pages;
void main() { result = texture(pages, pageUv) * color; })";

// The attribute pointers in `UploadCorners` spell out this layout, so a change of member here
// needs the same change there.
struct Corner {
    Vec2 position;
    /// The third is the layer.
    float uv[3];
    Pixel color;
};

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
    // `pages` is not set from here: a sampler starts at texture unit 0, which is where the
    // constructor binds the array.
    glUseProgram(program);
}

/// The layer size that holds every texture; the last layer is plain white, for what is drawn without one.
Vec2 LayerSize(const Frame& frame) {
    // Starts at 1x1, so that a frame without textures still gets valid storage. Textures of
    // 1024x512 and 256x2048 give 1024x2048.
    Vec2 size{1, 1};
    for (const TextureHandle& texture : frame.textures) {
        size = {std::max(size.x, texture->Size().x), std::max(size.y, texture->Size().y)};
    }
    return size;
}

/// With all the sizes that the engine samples from, chosen as it does by default.
void UploadPages(const Frame& frame, Vec2 size) {
    const auto width = static_cast<GLsizei>(size.x);
    const auto height = static_cast<GLsizei>(size.y);
    const auto layers = static_cast<GLsizei>(frame.textures.size() + 1);
    // Enough levels to go down to a single texel: a longer side of 2048 gives 12, one of 1080
    // gives 11.
    const int levels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, width, height, layers);
    // A layer has the index of its texture, which lets `CornersOf` take a batch's texture number
    // as the layer.
    for (GLint layer = 0; const TextureHandle& texture : frame.textures) {
        const Picture page = texture->Read();
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer++, page.Width(), page.Height(), 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, &page.At(0, 0));
    }
    const Picture white(width, height, Pixel::From(kWhite));
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layers - 1, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    &white.At(0, 0));
    // Has to follow the last upload, since the smaller levels are computed from the largest one of
    // each layer.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Every corner of every triangle, in the order of drawing, with its position on the window from -1 to 1.
std::vector<Corner> CornersOf(const Frame& frame, Vec2 layerSize) {
    std::vector<Corner> corners;
    const auto white = static_cast<float>(frame.textures.size());
    for (const Frame::Batch& batch : frame.batches) {
        const int texture = batch.material.texture;
        const float layer = texture == Frame::kNone ? white : static_cast<float>(texture);
        // A texture smaller than the layer covers only part of it: with one 512 wide in a layer of
        // 2048, a u of 1 becomes 0.25.
        const Vec2 scale = texture == Frame::kNone ? Vec2{1, 1} : frame.textures[texture]->Size() / layerSize;
        // The indices are resolved here, a shared vertex being repeated for each triangle that
        // uses it, so the draw call needs no index buffer.
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const Frame::Vertex& vertex = frame.vertices[frame.indices[i]];
            // In a view from 0 to 540, an x of 270 becomes 0.5 and then 0, the middle of the
            // window.
            const Vec2 position = (vertex.position - frame.view.min) / frame.view.Size() * 2.0f - 1.0f;
            const Vec2 uv = vertex.uv * scale;
            corners.push_back({position, {uv.x, uv.y, layer}, vertex.color});
        }
    }
    return corners;
}

void UploadCorners(const std::vector<Corner>& corners) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * sizeof(Corner), corners.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          reinterpret_cast<const void*>(offsetof(Corner, uv)));
    // Normalized, so that a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                          reinterpret_cast<const void*>(offsetof(Corner, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

}  // namespace

// What is made here goes with the context.
Floor::Floor(int width, int height, const Frame& frame) : context(width, height) {
    context.MakeCurrent();
    UseShaders();
    GLuint pages = 0;
    glGenTextures(1, &pages);
    glBindTexture(GL_TEXTURE_2D_ARRAY, pages);
    const Vec2 layerSize = LayerSize(frame);
    UploadPages(frame, layerSize);
    const std::vector<Corner> corners = CornersOf(frame, layerSize);
    UploadCorners(corners);
    vertexCount = static_cast<int>(corners.size());
    glEnable(GL_BLEND);
    // The source is added as it is, which suits colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Floor::Draw() const {
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    glFinish();
}

}  // namespace slurpkin::bench
