/*
 * Checks the network without holding up the caller: `Ping` and `Probe` start a background job and
 * return an answer for the job to fill in later. A ping that fails or is told to stop ends without
 * giving one. Both kinds of ping wait in `Await`, which polls in short steps so that it notices
 * `shouldStop`.
 */
#include "platform/desktop/SystemNetwork.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <optional>

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>

#include "platform/desktop/FileDescriptor.h"
#include "platform/desktop/Http.h"

namespace slurpkin {
namespace {

using ShouldStop = BackgroundJobs::ShouldStop;

constexpr int kPingTimeoutMilliseconds = 5000;
constexpr int kPollMilliseconds = 50;
constexpr const char* kDnsPort = "53";
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

/// The socket's error code once it is ready; none when it does not get ready in time.
std::optional<int> Await(const FileDescriptor& socket, short event, const ShouldStop& shouldStop) {
    // At most 100 steps of 50 ms make up the 5000 ms, and a request to stop is seen within about
    // one step.
    for (int waited = 0; waited < kPingTimeoutMilliseconds && !shouldStop(); waited += kPollMilliseconds) {
        pollfd watched{.fd = socket.Get(), .events = event};
        if (poll(&watched, 1, kPollMilliseconds) <= 0) continue;
        int error = 0;
        socklen_t size = sizeof error;
        // A ready socket may have failed instead of connected; `SO_ERROR` tells which, with 0 for
        // success.
        return getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
    }
    return std::nullopt;
}

bool AnswersConnection(const addrinfo& address, const ShouldStop& shouldStop) {
    const FileDescriptor stream(socket(address.ai_family, SOCK_STREAM | kSocketFlags, 0));
    if (!stream) return false;
    std::optional<int> error = connect(stream.Get(), address.ai_addr, address.ai_addrlen) == 0 ? 0 : errno;
    // A non-blocking connect usually returns before the handshake is over, and the socket turns
    // writable once the outcome is known. A timeout leaves no value, which equals neither code
    // below.
    if (error == EINPROGRESS) error = Await(stream, POLLOUT, shouldStop);
    // A refusal comes from the host too.
    return error == 0 || error == ECONNREFUSED;
}

bool AnswersPing(const addrinfo& address, const ShouldStop& shouldStop) {
    const bool isV6 = address.ai_family == AF_INET6;
    const FileDescriptor icmp(
        socket(address.ai_family, SOCK_DGRAM | kSocketFlags, isV6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP}));
    // Systems may refuse such a socket to ordinary programs, so the TCP way steps in.
    if (!icmp) return AnswersConnection(address, shouldStop);
    // The kernel fills in the identifier and the checksum.
    std::array<unsigned char, sizeof(icmphdr)> echo{};
    echo[0] = isV6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO;
    return sendto(icmp.Get(), echo.data(), echo.size(), 0, address.ai_addr, address.ai_addrlen) > 0 &&
           Await(icmp, POLLIN, shouldStop) == 0;
}

}  // namespace

bool SystemNetwork::IsReachable() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // Running without loopback passes; the loopback interface has both bits and fails, as it
        // says nothing about a network.
        if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

Answer<int> SystemNetwork::Ping(const std::string& host) {
    Answer<int> answer;
    jobs.Start([answer, host](const ShouldStop& shouldStop) {
        const addrinfo hints{.ai_socktype = SOCK_STREAM};
        addrinfo* first = nullptr;
        if (getaddrinfo(host.c_str(), kDnsPort, &hints, &first) != 0) return;
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(first, freeaddrinfo);

        // Started after the lookup, so the time for resolving the name is not counted.
        const auto start = std::chrono::steady_clock::now();
        if (!AnswersPing(*address, shouldStop)) return;
        // Whole milliseconds, rounded down: 12.9 ms gives 12.
        answer.Give(static_cast<int>((std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1)));
    });
    return answer;
}

Answer<std::size_t> SystemNetwork::Probe(const std::string& url) {
    Answer<std::size_t> answer;
    jobs.Start([answer, url](const ShouldStop& shouldStop) {
        answer.Give(HttpGet(url, {.maxBytes = 1}, shouldStop).body.size());
    });
    return answer;
}

}  // namespace slurpkin
