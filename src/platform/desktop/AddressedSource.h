#pragma once

#include "platform/RemoteSource.h"
#include "platform/desktop/BackgroundJobs.h"
#include "platform/desktop/Http.h"

namespace slurpkin {

/// Reads a document from an http(s) address or from a file, off the main thread and within limits.
class AddressedSource final : public RemoteSource {
public:
    explicit AddressedSource(std::string address, HttpLimits limits = {})
        : address(std::move(address)), limits(limits) {}

    void Read(Deliver deliver) override;

private:
    std::string address;
    HttpLimits limits;
    BackgroundJobs jobs;
};

}  // namespace slurpkin
