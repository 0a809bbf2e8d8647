#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/Gl.h"

namespace slurpkin::gl {

/// Pixels and a stencil to draw into instead of the window's.
class RenderTarget {
public:
    /// Throws when the graphics card refuses the size.
    RenderTarget(int width, int height);

    const Box& Area() const { return area; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    Picture Read() const;
    void StretchToWindow(const Box& box) const;

private:
    Box area;
    Renderbuffer color;
    Renderbuffer stencil;
    Framebuffer framebuffer;
};

}  // namespace slurpkin::gl
