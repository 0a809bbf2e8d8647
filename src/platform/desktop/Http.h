#pragma once

#include <cstddef>
#include <string>

#include "platform/desktop/BackgroundJobs.h"

namespace slurpkin {

struct HttpLimits {
    int timeoutMilliseconds = 5000;
    /// The transfer is broken off, with an error, once the body is longer.
    std::size_t maxBytes = 1 << 20;
};

struct HttpResponse {
    /// What arrived, also when there is an error.
    std::string body;
    /// Empty when the whole body arrived under a success status.
    std::string error;
};

/// A blocking GET of an http or https address. Certificates are verified, and no redirect leads from https to http.
HttpResponse HttpGet(const std::string& url, HttpLimits limits, const BackgroundJobs::ShouldStop& shouldStop);

}  // namespace slurpkin
