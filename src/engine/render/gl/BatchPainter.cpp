/*
 * Draws a frame's batches in their order, each with its own stencil, scissor, blending, program
 * and textures. Paint uploads the geometry and then takes each batch through ApplyMask, ApplyClip,
 * ApplyShading and DrawTriangles. The mask goes first because writing one turns the scissor off
 * and changes the program and texture, which the next two steps set again. `inUse`, `writtenMask`
 * and `stencilValue` carry over from batch to batch to save repeated work.
 */
#include "engine/render/gl/BatchPainter.h"

#include <cstddef>
#include <utility>

namespace slurpkin::gl {
namespace {

// Both the highest stencil value and the mask that compares all eight bits.
constexpr int kStencilBits = 0xFF;

const void* Offset(size_t bytes) {
    // OpenGL takes an offset into the bound buffer in the place of a pointer; there is no pointer to keep.
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void SetEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void DrawTriangles(const Frame::Batch& batch) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(uint32_t)));
}

// Turns a clip in world units into pixels. With a view 10 wide in a viewport 200 wide at x = 50, a
// clip from 2 to 5 past the view's left edge covers pixels 50 + 2 * 20 = 90 to 50 + 5 * 20 = 150.
void ApplyClip(const Rect& clip, const Rect& view, const Box& viewport) {
    SetEnabled(GL_SCISSOR_TEST, clip != view);
    if (clip == view) return;
    const Vec2 origin{viewport.x, viewport.y};
    const Vec2 scale = Vec2{viewport.width, viewport.height} / view.Size();
    const Box box = Box::Nearest({origin + (clip.min - view.min) * scale, origin + (clip.max - view.min) * scale});
    glScissor(box.x, box.y, box.width, box.height);
}

}  // namespace

BatchPainter::BatchPainter() : white(std::make_shared<Texture>(Picture(1, 1, Pixel::From(kWhite)))) {
    using Vertex = Frame::Vertex;
    // The vertex array must be bound first, since it records the index buffer's binding. Each
    // attribute pointer captures the array buffer that is bound when it is set.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    // Takes colours as already multiplied by their alpha: half-transparent white is 0.5 in all
    // four channels.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void BatchPainter::Paint(const Frame& frame, const Box& viewport) {
    textures.Sweep();
    Upload(frame);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // A program is sent the view only when it comes into use, and masks are numbered within their
    // frame, so neither may be carried over from the last one. A `stencilValue` of 0 makes the
    // first mask clear the stencil.
    inUse = nullptr;
    writtenMask = Frame::kNone;
    stencilValue = 0;
    for (const Frame::Batch& batch : frame.batches) {
        ApplyMask(frame, batch.material);
        ApplyClip(batch.material.clip, frame.view, viewport);
        ApplyShading(frame, batch.material);
        DrawTriangles(batch);
    }
    // Left on, the scissor would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
}

void BatchPainter::Upload(const Frame& frame) {
    // This brings back the index buffer too, but not the array buffer, which is bound separately.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(frame.vertices) * sizeof(Frame::Vertex), frame.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(frame.indices) * sizeof(uint32_t), frame.indices.data(),
                 GL_STREAM_DRAW);
}

void BatchPainter::ApplyMask(const Frame& frame, const Frame::Material& material) {
    SetEnabled(GL_STENCIL_TEST, material.mask != Frame::kNone);
    if (material.mask == Frame::kNone) return;
    if (std::exchange(writtenMask, material.mask) != material.mask) WriteMask(frame, material.mask);
    const bool inside = material.interaction == MaskInteraction::VisibleInsideMask;
    // Values left by earlier masks differ from the current one, so they count as outside.
    glStencilFunc(inside ? GL_EQUAL : GL_NOTEQUAL, stencilValue, kStencilBits);
}

void BatchPainter::WriteMask(const Frame& frame, int mask) {
    // The mask must not be cut by the last batch's clip, and `glClear` obeys the scissor as well.
    glDisable(GL_SCISSOR_TEST);
    // Runs from 1 to 255 and round again: 254 gives 255, and 255 % 255 + 1 gives 1. The buffer is
    // cleared at 1, since marks from the round before would pass for new ones.
    stencilValue = stencilValue % kStencilBits + 1;
    if (stencilValue == 1) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    Use(maskShape, frame);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, stencilValue, kStencilBits);
    // Fragments that the mask shader discards never get here, so they leave no mark.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // The shapes of all the parents are written with the same value, which joins them into one
    // area.
    for (; mask != Frame::kNone; mask = frame.masks[mask].parent) {
        for (const Frame::Batch& shape : frame.masks[mask].shapes) {
            BindTexture(frame, shape.material.texture);
            DrawTriangles(shape);
        }
    }
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void BatchPainter::ApplyShading(const Frame& frame, const Frame::Material& material) {
    SetEnabled(GL_BLEND, !material.isOpaque);
    BindTexture(frame, material.texture, material.level);
    if (material.mix == Frame::kNone) return Use(sprite, frame);

    const Frame::Mix& second = frame.mixes[material.mix];
    Use(mix, frame);
    mix.Set("firstUv", second.firstUv.min, second.firstUv.max);
    mix.Set("secondUv", second.secondUv.min, second.secondUv.max);
    mix.Set("toSecond", second.scale, second.offset);
    mix.Set("amount", second.amount);
    // The second picture goes to unit 1, where the program's `second` looks. Unit 0 must be active
    // again afterwards, as the other binds count on it.
    glActiveTexture(GL_TEXTURE1);
    BindTexture(frame, second.texture);
    glActiveTexture(GL_TEXTURE0);
}

void BatchPainter::Use(const Program& program, const Frame& frame) {
    if (std::exchange(inUse, &program) != &program) program.Use(frame.view);
}

void BatchPainter::BindTexture(const Frame& frame, int index, int level) {
    textures.Bind(index == Frame::kNone ? white : frame.textures[index], level);
}

}  // namespace slurpkin::gl
