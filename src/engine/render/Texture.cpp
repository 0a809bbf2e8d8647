/*
 * Holds either a picture in memory or the path of a PNG, and an empty `path` tells which. For a
 * file, Prefetch starts a decode, IsReady polls it and TakeLevels hands over its result once, or
 * decodes on the spot. For a picture, Write widens one range of changed rows until TakeChangedRows
 * empties it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <future>
#include <stdexcept>
#include <utility>

namespace slurpkin {
namespace {

std::vector<Picture> DecodeLevels(const std::string& path) {
    std::vector<Picture> levels;
    levels.push_back(Picture::LoadPng(path));
    while (levels.size() < Texture::kLevels) levels.push_back(levels.back().Halved());
    return levels;
}

}  // namespace

struct Texture::Decoding {
    // Taking the result makes the future invalid, so IsReady and TakeLevels can tell that none is
    // left.
    std::future<std::vector<Picture>> levels;
};

// The class declares `width` and `height` before `picture`, so they are read before the parameter
// is moved from.
Texture::Texture(Picture picture) : width(picture.Width()), height(picture.Height()), picture(std::move(picture)) {
    if (this->picture.IsEmpty()) throw std::invalid_argument("a texture needs at least one pixel");
}

Texture::Texture(std::string pngPath, int width, int height) : width(width), height(height), path(std::move(pngPath)) {}

// If a prefetch is still running, destroying its future waits for the decode to end.
Texture::~Texture() = default;

void Texture::Write(const Picture& patch, int x, int y) {
    if (x < 0 || y < 0 || x + patch.Width() > picture.Width() || y + patch.Height() > picture.Height()) {
        throw std::out_of_range("the patch does not lie inside the texture's picture");
    }
    if (patch.IsEmpty()) return;
    for (int row = 0; row < patch.Height(); ++row)
        std::copy_n(&patch.At(0, row), patch.Width(), &picture.At(x, y + row));
    // One range covers all writes: rows 2 to 4 and then 8 to 9 give 2 to 9. An end of 0 means that
    // nothing has changed yet.
    changed = {changed.end == 0 ? y : std::min(changed.begin, y), std::max(changed.end, y + patch.Height())};
}

Picture Texture::Read() const {
    return path.empty() ? picture : Picture::LoadPng(path);
}

void Texture::Prefetch() {
    // `decoding` stays set after its levels are taken, so a texture is prefetched at most once.
    if (path.empty() || decoding) return;
    decoding = std::make_unique<Decoding>(std::async(std::launch::async, DecodeLevels, path));
}

bool Texture::IsReady() const {
    return !decoding || !decoding->levels.valid() ||
           decoding->levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Texture::Rows Texture::TakeChangedRows() {
    return std::exchange(changed, {});
}

std::vector<Picture> Texture::TakeLevels() {
    // `get` waits for a running prefetch and rethrows what its decode threw.
    return decoding && decoding->levels.valid() ? decoding->levels.get() : DecodeLevels(path);
}

}  // namespace slurpkin
