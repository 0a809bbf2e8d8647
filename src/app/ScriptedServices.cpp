/*
 * Stands in for the outside world when a script or test runs the game. The save is chosen from the
 * file name, pictures go into a fresh temporary folder that the destructor deletes, and remote
 * values and reports are kept in plain lists and maps that a script can set and read.
 */
#include "app/ScriptedServices.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/MemoryPreferences.h"
#include "platform/desktop/SqlitePreferences.h"

namespace slurpkin {
namespace {

std::unique_ptr<Preferences> OpenSave(const std::string& file) {
    if (file.empty()) return std::make_unique<MemoryPreferences>();
    return std::make_unique<SqlitePreferences>(file);
}

// A folder of the run's own, so that runs side by side never see each other's pictures.
std::string MakeRunFolder() {
    // mkdtemp replaces the six X in place with a name not yet taken and creates the folder, so the
    // string must be writable and end in them.
    std::string name = (std::filesystem::temp_directory_path() / "slurpkin-run-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary folder can be made for the run");
    return name;
}

}  // namespace

ScriptedServices::ScriptedServices(const std::string& saveFile)
    : preferences(OpenSave(saveFile)), folder(MakeRunFolder()) {
    pictures = {.temporary = folder + "/cache", .pictures = folder + "/Pictures"};
}

ScriptedServices::~ScriptedServices() {
    // With an error code remove_all reports a failure instead of throwing, which must not happen
    // in a destructor. A folder that cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void ScriptedServices::Remote::Serve(const std::string& path) {
    std::ifstream file(path);
    const auto served = JsonRemoteConfig::Parse({std::istreambuf_iterator<char>(file), {}});
    if (!served) throw std::runtime_error(path + " is missing or is not a JSON object");
    // Files add up over several calls: a key served again takes the newer value, and the other
    // keys stay.
    for (const auto& [key, value] : *served) values[key] = value;
}

void ScriptedServices::Reports::LogEvent(std::string_view name, const Parameters& parameters) {
    // Collection starts switched off, so events logged before the game enables it are dropped, not
    // held back.
    if (collecting) events.push_back({std::string(name), parameters});
}

// Kept whether or not collection is enabled, unlike events.
void ScriptedServices::Reports::TrackAdRevenue(Source source, double amount, std::string_view currency) {
    revenues.push_back({source, amount, std::string(currency)});
}

int ScriptedServices::Reports::Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(events, name, &Event::name));
}

}  // namespace slurpkin
