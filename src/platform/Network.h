#pragma once

#include <cstddef>
#include <string>

#include "platform/Answer.h"

namespace slurpkin {

/// The device's means of finding out whether it is online. No call blocks.
class Network {
public:
    virtual ~Network() = default;

    /// Whether the device has a connection of any kind. It says nothing about what lies behind it.
    virtual bool IsReachable() const = 0;
    /// The round trip in milliseconds. A host that does not reply never gives an answer.
    virtual Answer<int> Ping(const std::string& host) = 0;
    /// How many bytes of the page arrived: 0 when the request failed. The request ends with its first few bytes, and
    /// always within some seconds.
    virtual Answer<std::size_t> Probe(const std::string& url) = 0;
};

}  // namespace slurpkin
