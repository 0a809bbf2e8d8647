/*
 * Fetches a document on a background job, over HTTP or from a file depending on the address, and
 * passes the text, or nothing after a failure, to the callback on that job's thread.
 */
#include "platform/desktop/AddressedSource.h"

#include <fstream>

#include "platform/Log.h"
#include "platform/ServiceSettings.h"

namespace slurpkin {
namespace {

HttpResponse ReadFile(const std::string& path, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    // Asks for one byte more than the limit, so that end of file is reached only when the file
    // fits: with a limit of 10, a file of 10 bytes sets eof and one of 11 does not.
    std::string text(maxBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file.eof())
        return {.error = file ? fmt::format("{} is over {} bytes", path, maxBytes) : "cannot read " + path};
    text.resize(file.gcount());
    return {.body = std::move(text)};
}

}  // namespace

void AddressedSource::Read(Deliver deliver) {
    jobs.Start([this, deliver = std::move(deliver)](const BackgroundJobs::ShouldStop& shouldStop) {
        HttpResponse response =
            IsWebAddress(address) ? HttpGet(address, limits, shouldStop) : ReadFile(address, limits.maxBytes);
        if (!response.error.empty()) Log::Warning("The remote values were not fetched: {}", response.error);
        deliver(response.error.empty() ? std::optional(std::move(response.body)) : std::nullopt);
    });
}

}  // namespace slurpkin
