#pragma once

#include "platform/Network.h"
#include "platform/desktop/BackgroundJobs.h"

namespace slurpkin {

/// Probes that really go out. A ping is an ICMP echo where the system allows a program to send one, and else the time
/// that a TCP connection to the host's DNS port takes.
class SystemNetwork final : public Network {
public:
    bool IsReachable() const override;
    Answer<int> Ping(const std::string& host) override;
    Answer<std::size_t> Probe(const std::string& url) override;

private:
    BackgroundJobs jobs;
};

}  // namespace slurpkin
