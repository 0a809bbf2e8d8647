/*
 * Decodes Ogg Vorbis files on a worker thread and hands their samples to OpenAL as buffers for
 * voices to play. `Prepare` queues a file, the worker decodes and uploads it without holding the
 * lock, then stores the buffer's name in a map that `BufferFor` reads. An entry starts at 0 and
 * stays 0 if decoding fails, so 0 means both "not yet" and "never". On a real device `BufferFor`
 * does not wait for decoding; on a loopback one it does.
 */
#include "engine/audio/AudioOutput.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/AudioClip.h"
#include "platform/Log.h"

namespace slurpkin {
namespace {

/// Mono clips are widened too: the mixer would place a mono one in space, and colour it.
constexpr int kChannels = 2;

struct Pcm {
    std::vector<short> samples;
    ALsizei rate = 0;
};

/// Empty when the file cannot be decoded.
Pcm DecodeFile(const std::string& file) {
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> ogg(
        stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close);
    if (!ogg) {
        Log::Error("The sound {} cannot be decoded", file);
        return {};
    }
    // The length counts samples per channel, while the vector and the size passed below count both
    // channels: one second at 44100 Hz takes 88200 shorts.
    std::vector<short> samples(size_t{stb_vorbis_stream_length_in_samples(ogg.get())} * kChannels);
    stb_vorbis_get_samples_short_interleaved(ogg.get(), kChannels, samples.data(), static_cast<int>(samples.size()));
    return {std::move(samples), static_cast<ALsizei>(stb_vorbis_get_info(ogg.get()).sample_rate)};
}

ALuint Upload(const Pcm& pcm) {
    // OpenAL never names a buffer 0, so 0 can stand for a sound that could not be decoded.
    if (pcm.samples.empty()) return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(short)), pcm.rate);
    return buffer;
}

/// On a machine without a sound card, the system's sound libraries print a page of complaints that no player needs.
ALCdevice* OpenDeviceQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The redirect holds for the whole process until the saved descriptor is put back below.
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

}  // namespace

// Owns the device, its context and the worker. `mutex` guards `buffers`, `waiting` and `decoding`;
// `uploading` is atomic because the worker sets it without the lock.
struct AudioOutput::State {
    /// Takes the device over. Null when there is none or it cannot be used.
    static std::unique_ptr<State> Start(ALCdevice* device, const ALCint* attributes) {
        if (device == nullptr) return nullptr;
        auto state = std::make_unique<State>();
        // From here the state owns the device, so a failure below also closes it, through the
        // destructor.
        state->device = device;
        state->context = alcCreateContext(device, attributes);
        if (state->context == nullptr || alcMakeContextCurrent(state->context) == ALC_FALSE) return nullptr;
        // Started last, since the worker uploads into the current context. Its bare pointer stays
        // valid because the destructor joins the thread.
        state->decoder = std::jthread([self = state.get()](const std::stop_token& stop) { self->DecodeUntil(stop); });
        return state;
    }

    ~State() {
        // Assigning an empty thread requests a stop and joins, after any file in hand is finished.
        // It comes first because the worker still uses the map and the context.
        decoder = {};
        // Needs the context to be current still. OpenAL ignores the name 0, so files without a
        // buffer need no test.
        for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void DecodeUntil(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // A stop request ends the wait but returns true if files are still queued, so it is tested
        // again to leave them undecoded.
        while (changed.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
            const std::string file = std::move(waiting.front());
            waiting.pop_front();
            // The file is now in neither the queue nor, with a result, the map; this flag tells a
            // waiting `BufferFor` that it is still on its way.
            decoding = true;
            lock.unlock();
            const ALuint buffer = Load(file);
            lock.lock();
            buffers[file] = buffer;
            decoding = false;
            changed.notify_all();
        }
    }

    ALuint Load(const std::string& file) {
        const Pcm pcm = DecodeFile(file);
        // Covers only the copying, not the much longer decoding, as `BufferFor` answers 0 even for
        // finished clips while it is set.
        uploading = true;
        const ALuint buffer = Upload(pcm);
        uploading = false;
        return buffer;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;

    std::mutex mutex;
    // Serves both directions: the worker waits on it for files, and loopback callers wait on it
    // for results.
    std::condition_variable_any changed;
    /// By file, from the moment it is asked for.
    std::map<std::string, ALuint> buffers;
    std::deque<std::string> waiting;
    bool decoding = false;
    /// The mixer locks all its buffers while it copies one, and a frame that asked for any would wait.
    std::atomic<bool> uploading = false;
    std::jthread decoder;
};

AudioOutput::AudioOutput(std::unique_ptr<State> state) : state(std::move(state)) {}
// Defined here, where `State` is complete, because the header only declares it.
AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::Open() {
    auto state = State::Start(OpenDeviceQuietly(), nullptr);
    if (!state) {
        Log::Warning("There is no audio device; the game plays silently");
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(state)));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    // Pairs of attribute and value, ended by 0. Stereo floats are what `Capture` makes room for.
    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  kLoopbackRate,
                                  0};
    auto state = State::Start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!state) throw std::runtime_error("the mixer has no loopback device");
    state->loopback = true;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(state)));
}

void AudioOutput::Prepare(const AudioClip& clip) {
    const std::scoped_lock lock(state->mutex);
    // An existing entry counts even when it is 0, so a file that failed is not tried again.
    if (!state->buffers.try_emplace(clip.File(), 0).second) return;
    state->waiting.push_back(clip.File());
    state->changed.notify_all();
}

unsigned AudioOutput::BufferFor(const AudioClip& clip) {
    // Comes before the lock, because `Prepare` takes the same mutex, which cannot be locked twice.
    // It also ensures the entry that `at` looks up.
    Prepare(clip);
    std::unique_lock lock(state->mutex);
    // Somebody is waiting to hear this one, so it goes before those that are only being prepared.
    if (std::erase(state->waiting, clip.File()) > 0) state->waiting.push_front(clip.File());
    // A reference, so that the wait below sees the worker's result; entries of a map do not move
    // when others are added.
    const ALuint& buffer = state->buffers.at(clip.File());
    if (!state->loopback) return state->uploading ? 0 : buffer;
    // The second condition ends the wait for a file that cannot be decoded, whose buffer stays 0.
    state->changed.wait(lock, [&] { return buffer != 0 || (state->waiting.empty() && !state->decoding); });
    return buffer;
}

std::vector<float> AudioOutput::Capture(int frames) {
    if (!state->loopback) throw std::logic_error("only a loopback output can be captured");
    std::vector<float> samples(static_cast<size_t>(frames) * kChannels);
    alcRenderSamplesSOFT(state->device, samples.data(), frames);
    return samples;
}

}  // namespace slurpkin
