#pragma once

#include "platform/Network.h"

namespace slurpkin {

/// A network that ends inside the process: while it is `online`, every probe is answered at once.
class LocalNetwork final : public Network {
public:
    explicit LocalNetwork(bool online = true) : online(online) {}

    bool IsReachable() const override { return online; }
    Answer<int> Ping(const std::string&) override { return online ? Answer<int>::Given(0) : Answer<int>(); }
    Answer<std::size_t> Probe(const std::string&) override {
        return Answer<std::size_t>::Given(online ? kPageBytes : 0);
    }

    bool online;

private:
    static constexpr std::size_t kPageBytes = 2;
};

}  // namespace slurpkin
