/*
 * Makes a framebuffer with colour and depth-stencil storage, reads its pixels back and stretches
 * them onto the window. Its methods do not restore the framebuffer that was bound before, so a
 * caller must bind the one it wants next.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

#include <fmt/core.h>

namespace slurpkin::gl {

RenderTarget::RenderTarget(int width, int height) : area{0, 0, width, height} {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // The attachments and the check below act on the bound framebuffer.
    Bind();
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(stencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("a picture of {}x{} pixels cannot be drawn", width, height));
    }
}

Picture RenderTarget::Read() const {
    Picture picture(area.width, area.height);
    Bind();
    glReadPixels(0, 0, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
    return picture;
}

void RenderTarget::StretchToWindow(const Box& box) const {
    Bind();
    // Bind has set both the read and the draw side; this turns only the draw side to the window.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, area.width, area.height, box.x, box.y, box.x + box.width, box.y + box.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace slurpkin::gl
