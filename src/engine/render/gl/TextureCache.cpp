/*
 * Keeps an OpenGL copy of each texture, made at its first Bind and brought up to date at later
 * ones. The keys are weak pointers, so a copy keeps no texture alive, and Sweep deletes those
 * whose texture is gone.
 */
#include "engine/render/gl/TextureCache.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/Log.h"

namespace slurpkin::gl {
namespace {

/// Returns the number of levels.
int Upload(std::span<const Picture> levels) {
    const auto count = static_cast<GLsizei>(levels.size());
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels[0].Width(), levels[0].Height());
    for (GLint level = 0; const Picture& picture : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        &picture.At(0, 0));
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return count;
}

// Given a level, sampling starts at it and uses no smaller one; with `kNone` the hardware picks
// among them all.
void ChooseLevel(int level) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::max(level, 0));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, level == Frame::kNone ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

// A page that cannot be decoded is logged and drawn from a single pixel. Its copy then exists, so
// the decode is not tried again on each Bind.
std::vector<Picture> LevelsOrBlank(Texture& texture) {
    try {
        return texture.TakeLevels();
    } catch (const std::exception& error) {
        Log::Trouble("{}", error.what());
        return {Picture(1, 1)};
    }
}

}  // namespace

void TextureCache::Bind(const TextureHandle& texture, int level) {
    const auto [entry, isNew] = copies.try_emplace(texture);
    Copy& copy = entry->second;
    glBindTexture(GL_TEXTURE_2D, copy.object);
    const Picture* picture = texture->InMemory();
    // Taken for a new copy too: it gets the whole picture, so earlier changes need not be sent
    // again.
    const auto [begin, end] = texture->TakeChangedRows();
    if (isNew && picture == nullptr) {
        copy.levelCount = Upload(LevelsOrBlank(*texture));
    } else if (isNew) {
        Upload({picture, 1});
    } else if (end > begin) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, picture->Width(), end - begin, GL_RGBA, GL_UNSIGNED_BYTE,
                        &picture->At(0, begin));
    }
    if (copy.levelCount == 1) level = 0;
    // The choice is stored in the texture object, so it is set only when it changes.
    if (std::exchange(copy.chosenLevel, level) != level) ChooseLevel(level);
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& copy) { return copy.first.expired(); });
}

}  // namespace slurpkin::gl
