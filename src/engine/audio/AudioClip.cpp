#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <fmt/core.h>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioOutput.h"
#include "platform/Services.h"

namespace slurpkin {
namespace {

/// A page of an Ogg file starts with this mark, and says how many frames there are up to its end.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr size_t kFramesInPage = 6;
constexpr std::streamoff kMaxPageBytes = 65307;
constexpr std::streamoff kRateInFile = 40;

std::string ReadAt(std::ifstream& stream, std::streamoff from, std::streamoff count) {
    std::string bytes(count, '\0');
    stream.seekg(from).read(bytes.data(), count);
    return bytes;
}

uint32_t LittleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < std::min(bytes.size(), sizeof value); ++i) {
        value |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    }
    return value;
}

/// From the file's first and last pages alone: setting up a decoder for each clip would slow the loading of a template.
/// 0 when it is not an Ogg file.
float ReadSeconds(const std::string& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return 0;
    const std::streamoff size = stream.tellg();
    const std::streamoff tailBytes = std::min(size, kMaxPageBytes);
    const uint32_t rate = LittleEndian(ReadAt(stream, kRateInFile, sizeof rate));
    const std::string tail = ReadAt(stream, size - tailBytes, tailBytes);
    const size_t page = tail.rfind(kPageMark);
    if (rate == 0 || page == std::string::npos || page + kFramesInPage > tail.size()) return 0;
    return static_cast<float>(LittleEndian(tail.substr(page + kFramesInPage))) / static_cast<float>(rate);
}

}  // namespace

AudioClip AudioClip::Find(const std::string& key) {
    AssetStore& assets = AssetStore::Current();
    AudioClip clip;
    clip.info = assets.Cached<Info>(key + ".ogg", [&] {
        const std::string file = fmt::format("{}/baked/{}.ogg", assets.Folder(), key);
        return Info{key, file, ReadSeconds(file)};
    });
    return clip.Length() > 0 ? clip : AudioClip{};
}

void Decode(const DataNode& node, AudioClip& clip, const DecodeContext& /*context*/) {
    clip = AudioClip::Find(node.AsText());
    if (!clip) node.Fail(fmt::format("there is no sound '{}'", node.text));
    if (auto* output = FindService<AudioOutput>()) output->Prepare(clip);
}

}  // namespace slurpkin
