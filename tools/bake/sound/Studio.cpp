/*
 * Plays, speaks and encodes by running command-line programs inside a temporary folder. The steps
 * hand over through files with fixed names, and sound passes as headerless floats in wave.raw, so
 * the rate, format and channel count given to a program must match what is read or written here.
 * Because the names are reused, calls on one studio must not overlap, const though they are.
 * Decoding needs neither programs nor the folder.
 */
#include "bake/sound/Studio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "bake/Files.h"
#include "engine/assets/DataNode.h"

namespace slurpkin::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kVorbisQuality = "5";
const std::string kRate = std::to_string(kSampleRate);

/// abc2midi carries on past mistakes and only prints them: "Error in line-char 12-3 : what".
void RejectComplaints(const std::string& output, const std::string& name) {
    const size_t found = output.find("in line-char ");
    if (found == std::string::npos) return;
    // The message starts after the first ": " that follows the position. For "in line-char 12-3 :
    // what" under the name "notes" this gives "notes:12: what", as atoi stops at the hyphen. Only
    // the first complaint is reported.
    const size_t start = output.find(": ", found) + 2;
    const int line = std::atoi(output.c_str() + found + std::strlen("in line-char "));
    throw DataError(fmt::format("{}:{}: {}", name, line, output.substr(start, output.find('\n', start) - start)));
}

}  // namespace

Studio::Studio() : folder(std::filesystem::temp_directory_path() / "slurpkin-sound-XXXXXX") {
    // mkdtemp writes the name it chose over the Xs, in place, so from here on `folder` is the real
    // path.
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot make the folder " + folder);
}

Studio::~Studio() {
    // With an error code remove_all reports a failure without throwing, which matters in a
    // destructor that may run while another exception is on its way.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

Wave Studio::Play(const std::string& abc, const std::string& name) const {
    if (!std::filesystem::exists(kSoundFont)) throw std::runtime_error(fmt::format("{} is missing", kSoundFont));
    WriteFile(folder + "/tune.abc", abc);
    WriteFile(folder + "/no-settings", "");
    // A complaint must stop things here, as abc2midi may have written a tune in spite of it.
    RejectComplaints(Run({"abc2midi", "tune.abc", "-o", "tune.mid"}), name);
    Run({"fluidsynth", "-niq",
         "-f",         "no-settings",
         "--reverb=0", "--chorus=0",
         "-o",         "synth.dynamic-sample-loading=1",
         "-o",         "synth.lock-memory=0",
         "-r",         kRate,
         "-T",         "raw",
         "-O",         "float",
         "-F",         "wave.raw",
         kSoundFont,   "tune.mid"});
    return ReadRaw(2);
}

Wave Studio::Speak(const std::string& words, int wordsPerMinute, int pitch) const {
    WriteFile(folder + "/words.txt", words);
    Run({"espeak-ng", "-v", "en-us+f3", "-a", "60", "-s", std::to_string(wordsPerMinute), "-p", std::to_string(pitch),
         "-f", "words.txt", "-w", "words.wav"});
    // Converts the speech to the bake's own sample rate. With -R sox seeds its random numbers the
    // same way each time, so that runs can be repeated.
    Run({"sox", "-R", "words.wav", "-t", "f32", "-r", kRate, "wave.raw"});
    return ReadRaw(1);
}

std::string Studio::Encode(const Wave& wave) const {
    const Samples samples = wave.Interleaved();
    // Passed as a pointer and a byte count, since floats may contain zero bytes.
    WriteFile(folder + "/wave.raw", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    Run({"sox", "-R", "-t", "f32", "-r", kRate, "-c", std::to_string(wave.channels.size()), "wave.raw", "-C",
         kVorbisQuality, "--comment", "", "clip.ogg"});
    return ReadFile(folder + "/clip.ogg");
}

std::string Studio::Run(std::vector<std::string> arguments) const {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // argv only points into `arguments`, which is why the strings are taken by value and must live
    // until the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder of the child alone. The bake's own working directory, which all its
    // threads share, stays as it is.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Has to follow the opening of output.txt: stderr becomes a copy of whatever stdout is at that
    // moment.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Returns its error number directly instead of setting errno.
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", argv[0], std::strerror(error)));

    int status = 0;
    // A status of 0 means a normal exit with code 0; both a signal and any other exit code make it
    // nonzero. The output is read before the check so that it can go into the error.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    std::string output = ReadFile(folder + "/output.txt");
    if (!succeeded) throw std::runtime_error(fmt::format("{} failed: {}", argv[0], output));
    return output;
}

Wave Studio::ReadRaw(size_t channelCount) const {
    const std::string bytes = ReadFile(folder + "/wave.raw");
    // Bytes that do not fill a whole float are dropped: 10 bytes give 2 samples, and 8 bytes are
    // copied.
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) throw std::runtime_error("nothing was played");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return Wave::FromInterleaved(samples, channelCount);
}

Wave DecodeOgg(const std::string& bytes) {
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> ogg(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                               nullptr, nullptr),
        stb_vorbis_close);
    if (!ogg) throw std::runtime_error("not an Ogg Vorbis file");
    const int channels = stb_vorbis_get_info(ogg.get()).channels;
    // The stream's length counts frames, so 10 frames of stereo need room for 20 floats. The call
    // below takes that total, not the number of frames.
    Samples samples(static_cast<size_t>(stb_vorbis_stream_length_in_samples(ogg.get())) * channels);
    stb_vorbis_get_samples_float_interleaved(ogg.get(), channels, samples.data(), static_cast<int>(samples.size()));
    return Wave::FromInterleaved(samples, channels);
}

}  // namespace slurpkin::bake
