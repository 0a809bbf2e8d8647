#pragma once

#include <memory>
#include <string>

namespace slurpkin {

class DataNode;
struct DecodeContext;

/// A handle on a baked sound, cheap to copy and false until it is set. It knows the sound's name and length; the
/// samples belong to the `AudioOutput`, and are never read where there is none.
class AudioClip {
public:
    /// By key, such as "audio/core/ting". False when no such clip was baked.
    static AudioClip Find(const std::string& key);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// The key; empty for no clip.
    std::string Name() const { return info ? info->key : ""; }
    std::string File() const { return info ? info->file : ""; }
    /// In seconds.
    float Length() const { return info ? info->seconds : 0; }

private:
    struct Info {
        std::string key;
        std::string file;
        float seconds;
    };

    std::shared_ptr<const Info> info;
};

/// Also starts decoding the clip, so that it is ready by the time it is played.
void Decode(const DataNode& node, AudioClip& clip, const DecodeContext& context);

}  // namespace slurpkin
