/*
 * Runs one blocking curl transfer per call. Two callbacks share a `Transfer` on the caller's
 * stack: one collects the arriving bytes and enforces the limit, the other polls for a stop. The
 * outcome is then reduced to an error text, which is empty on success.
 */
#include "platform/desktop/Http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

namespace slurpkin {
namespace {

constexpr long kMaxRedirects = 5;

struct Transfer {
    std::string body;
    std::size_t maxBytes;
    const BackgroundJobs::ShouldStop& shouldStop;
};

// Returning a count other than the one given makes curl abort. The chunk that crosses the limit is
// appended first, so that `Problem` can tell the cause from the body's length.
std::size_t OnData(char* data, std::size_t /*one*/, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    transfer.body.append(data, size);
    return transfer.body.size() > transfer.maxBytes ? 0 : size;
}

// A non-zero return makes curl abort the transfer.
int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->shouldStop() ? 1 : 0;
}

std::string Problem(CURL* request, CURLcode result, const Transfer& transfer) {
    // Tested before the result code, because breaking off at the limit also ends in a curl error,
    // whose text would hide the reason.
    if (transfer.body.size() > transfer.maxBytes) return fmt::format("the answer is over {} bytes", transfer.maxBytes);
    if (result != CURLE_OK) return curl_easy_strerror(result);
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and is reported.
    return status / 100 == 2 ? std::string() : fmt::format("status {}", status);
}

}  // namespace

HttpResponse HttpGet(const std::string& url, HttpLimits limits, const BackgroundJobs::ShouldStop& shouldStop) {
    // A local static is initialised once, even when several jobs arrive here together.
    static const bool kLibraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(kLibraryStarted ? curl_easy_init() : nullptr,
                                                                     curl_easy_cleanup);
    if (!handle) return {.error = "the web client did not start"};

    Transfer transfer{.maxBytes = limits.maxBytes, .shouldStop = shouldStop};
    CURL* request = handle.get();
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutMilliseconds));
    // Keeps curl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(request, CURLOPT_XFERINFODATA, &transfer);
    // curl calls the progress function only when this is off; without it a stop would go
    // unnoticed.
    curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);

    std::string error = Problem(request, curl_easy_perform(request), transfer);
    return {.body = std::move(transfer.body), .error = std::move(error)};
}

}  // namespace slurpkin
