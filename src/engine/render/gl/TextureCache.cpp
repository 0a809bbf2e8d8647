#include "engine/render/gl/TextureCache.h"

#include <span>

#include "platform/Log.h"

namespace slurpkin::gl {
namespace {

void Upload(std::span<const Picture> levels) {
    const auto count = static_cast<GLsizei>(levels.size());
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels[0].Width(), levels[0].Height());
    for (GLint level = 0; const Picture& picture : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        &picture.At(0, 0));
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, count > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::vector<Picture> LevelsOrBlank(Texture& texture) {
    try {
        return texture.TakeLevels();
    } catch (const std::exception& error) {
        Log::Trouble("{}", error.what());
        return {Picture(1, 1)};
    }
}

}  // namespace

void TextureCache::Bind(const TextureHandle& texture) {
    const auto [copy, isNew] = copies.try_emplace(texture);
    glBindTexture(GL_TEXTURE_2D, copy->second);
    const Picture* picture = texture->InMemory();
    const auto [begin, end] = texture->TakeChangedRows();
    if (isNew && picture == nullptr) {
        Upload(LevelsOrBlank(*texture));
    } else if (isNew) {
        Upload({picture, 1});
    } else if (end > begin) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, picture->Width(), end - begin, GL_RGBA, GL_UNSIGNED_BYTE,
                        &picture->At(0, begin));
    }
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& copy) { return copy.first.expired(); });
}

}  // namespace slurpkin::gl
