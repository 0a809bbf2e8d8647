/*
 * Puts a counting function in front of each chosen driver function and adds the calls up in one
 * set of totals. Epoxy's pointer leads to `Call`, which counts and then goes on to the driver
 * through `real`. `Install` has to come before the calls that are to be counted, and `Take`
 * empties the totals, so that a reader gets what happened since the last one.
 */
#include "GlSpy.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <SDL.h>
#include <epoxy/gl.h>

namespace slurpkin::bench {
namespace {

GlCounts counts;

void CountUpload(GLsizei width, GLsizei height, GLsizei depth = 1) {
    ++counts.textureUploads;
    // Widened before multiplying, since 65536 by 65536 would already overflow an int.
    counts.uploadedTexels += int64_t{width} * height * depth;
}

/// Each of epoxy's entry points is a pointer that it fills on the first call. Filling it first with a counter, which
/// calls the driver's own function, keeps epoxy from ever replacing it.
template <auto entry, auto count>
struct Counted;

// The signature is deduced from both pointers, so a counter whose parameters differ from its entry
// point's does not compile. Each pair has a `real` of its own.
template <class Result, class... Arguments, Result (**entry)(Arguments...), void (*count)(Arguments...)>
struct Counted<entry, count> {
    static inline Result (*real)(Arguments...) = nullptr;

    static Result Call(Arguments... arguments) {
        count(arguments...);
        return real(arguments...);
    }

    static void Install(const char* name) {
        // Asked of SDL rather than read from epoxy's pointer, so a second `Install` would not make
        // `Call` call itself.
        real = reinterpret_cast<Result (*)(Arguments...)>(SDL_GL_GetProcAddress(name));
        if (real == nullptr) throw std::runtime_error(std::string("the driver lacks ") + name);
        *entry = &Call;
    }
};

template <class... Arguments>
void CountDraw(Arguments...) {
    ++counts.drawCalls;
}

template <class... Arguments>
void CountState(Arguments...) {
    // Counts the call even when it sets what is already in force.
    ++counts.stateChanges;
}

void CountTexSubImage(GLenum, GLint, GLint, GLint, GLsizei width, GLsizei height, GLenum, GLenum, const void*) {
    CountUpload(width, height);
}

// The data is not looked at, so a call that passes null to reserve storage counts as an upload
// too.
void CountTexImage(GLenum, GLint, GLint, GLsizei width, GLsizei height, GLint, GLenum, GLenum, const void*) {
    CountUpload(width, height);
}

}  // namespace

void GlSpy::Install() {
    Counted<&epoxy_glDrawElements, &CountDraw<GLenum, GLsizei, GLenum, const void*>>::Install("glDrawElements");
    Counted<&epoxy_glDrawArrays, &CountDraw<GLenum, GLint, GLsizei>>::Install("glDrawArrays");
    Counted<&epoxy_glBlitFramebuffer, &CountDraw<GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                                 GLenum>>::Install("glBlitFramebuffer");
    Counted<&epoxy_glEnable, &CountState<GLenum>>::Install("glEnable");
    Counted<&epoxy_glDisable, &CountState<GLenum>>::Install("glDisable");
    Counted<&epoxy_glBindTexture, &CountState<GLenum, GLuint>>::Install("glBindTexture");
    Counted<&epoxy_glUseProgram, &CountState<GLuint>>::Install("glUseProgram");
    Counted<&epoxy_glTexParameteri, &CountState<GLenum, GLenum, GLint>>::Install("glTexParameteri");
    Counted<&epoxy_glScissor, &CountState<GLint, GLint, GLsizei, GLsizei>>::Install("glScissor");
    Counted<&epoxy_glStencilFunc, &CountState<GLenum, GLint, GLuint>>::Install("glStencilFunc");
    Counted<&epoxy_glTexSubImage2D, &CountTexSubImage>::Install("glTexSubImage2D");
    Counted<&epoxy_glTexImage2D, &CountTexImage>::Install("glTexImage2D");
}

GlCounts GlSpy::Take() {
    return std::exchange(counts, {});
}

}  // namespace slurpkin::bench
