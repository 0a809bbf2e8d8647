/*
 * Paints batched frames through one lazily made `Device`, either to the window or to an offscreen
 * target that is read back. Both ways make the context current first, since every GL call depends
 * on it. A window frame smaller than its area takes a detour through a reduced target.
 */
#include "engine/render/Renderer.h"

#include <optional>

#include "engine/render/gl/BatchPainter.h"
#include "engine/render/gl/RenderTarget.h"
#include "platform/GraphicsContext.h"

namespace slurpkin {
namespace {

constexpr Color kBarColor = Color::FromBytes(0x24, 0x15, 0x2C);

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::Device {
    void Paint(const Frame& frame, Color background, const gl::Box& box) {
        if (!frame.isCovered) {
            // `glClear` ignores the viewport but obeys the scissor box, which keeps the bars
            // around the frame from being painted over.
            glEnable(GL_SCISSOR_TEST);
            glScissor(box.x, box.y, box.width, box.height);
            Clear(background);
            glDisable(GL_SCISSOR_TEST);
        }
        painter.Paint(frame, box);
    }

    gl::BatchPainter painter;
    /// For drawing at less than the window's resolution.
    std::optional<gl::RenderTarget> reduced;
};

Renderer::Renderer(GraphicsContext& context) : context(context) {}

Renderer::~Renderer() {
    // The device is destroyed after this body, and its GL objects can only be deleted in a current
    // context.
    if (device) context.MakeCurrent();
}

void Renderer::DrawToWindow(const Frame& frame, Color background, const Rect& area, Vec2 pixels) {
    Device& ready = Ready();
    const gl::Box box = gl::Box::Nearest(area);
    const gl::Box drawn = gl::Box::Nearest({{0, 0}, pixels});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (box.x > 0 || box.y > 0) Clear(kBarColor);
    // With an area 2000 pixels high, a frame of 2000 is painted directly and the reduced target is
    // freed; one of 1500 is stretched.
    if (drawn.height >= box.height) {
        ready.reduced.reset();
        return ready.Paint(frame, background, box);
    }
    // Kept from frame to frame, and made anew only when the size changes.
    if (!ready.reduced || ready.reduced->Area() != drawn) ready.reduced.emplace(drawn.width, drawn.height);
    ready.reduced->Bind();
    ready.Paint(frame, background, drawn);
    ready.reduced->StretchToWindow(box);
}

Picture Renderer::DrawToPicture(const Frame& frame, Color background, Vec2 pixels) {
    Device& ready = Ready();
    const gl::Box box = gl::Box::Nearest({{0, 0}, pixels});
    const gl::RenderTarget target(box.width, box.height);
    target.Bind();
    ready.Paint(frame, background, box);
    return target.Read();
}

int Renderer::TextureCount() const {
    return device ? device->painter.Textures().Count() : 0;
}

Renderer::Device& Renderer::Ready() {
    context.MakeCurrent();
    if (!device) device = std::make_unique<Device>();
    return *device;
}

}  // namespace slurpkin
