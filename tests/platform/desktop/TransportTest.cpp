/*
 * Exercises fetching over real sockets and files, with a small web server on this machine in place
 * of the internet. An address becomes a source, the configuration fetches from it, and the values
 * can be read once they are activated. Answers arrive on their own time, so the tests poll them up
 * to a deadline. The bad cases each spoil one thing, so that a failure has one cause. Probes of
 * live and dead hosts are checked at the end.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "platform/Services.h"
#include "platform/TempFolder.h"
#include "platform/builtin/JsonRemoteConfig.h"
#include "platform/builtin/LocalNetwork.h"
#include "platform/desktop/AddressedSource.h"
#include "platform/desktop/SystemNetwork.h"

namespace slurpkin {
namespace {

using namespace std::chrono_literals;

// One value of each kind; the list is there to show that it reads as empty text.
constexpr const char* kValues = R"({"text": "1,2", "number": 2.5, "switch": true, "list": [1]})";

/// Long enough for the deepest file under the sanitizers on a busy machine.
constexpr auto kPatience = 30s;

// Returns `never` when the deadline passes. Callers pass a value that their check rejects, so a
// hanging answer fails the test instead of blocking it.
template <class T>
T Await(const Answer<T>& answer, T never) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!answer.IsDone() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    return answer.ValueOr(never);
}

/// Runs a server on a free port of this machine for as long as it lives.
class Loopback {
public:
    Loopback(httplib::Server& server, const std::string& scheme) : server(server) {
        Serve("/values", kValues);
        Serve("/page", "<html>");
        // The padding is harmless to JSON, so it is the size of over a mebibyte that must get this
        // refused.
        Serve("/huge", kValues + std::string(1 << 20, ' '));
        // Holds its request until shutdown, so the client's timeout has to end the wait.
        server.Get("/slow", [this](const auto&, httplib::Response& response) {
            while (!closing) std::this_thread::sleep_for(5ms);
            response.set_content(kValues, "text/plain");
        });
        // The body is valid, so the status 500 alone must make the fetch fail.
        server.Get("/broken", [](const auto&, httplib::Response& response) {
            response.status = 500;
            response.set_content(kValues, "text/plain");
        });
        server.Get("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/values"); });
        // Binding comes before the thread starts, because the address needs the port the system
        // picked.
        url = scheme + "://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Loopback() {
        // Set before the stop, or a handler in "/slow" would keep its thread busy and the server
        // could not finish.
        closing = true;
        server.stop();
    }

    std::string url;

private:
    void Serve(const char* path, const std::string& body) {
        server.Get(path,
                   [body](const auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    }

    httplib::Server& server;
    std::atomic<bool> closing = false;
    // Declared last and so destroyed first: the thread is joined while the members and the server
    // it uses still exist.
    std::jthread thread;
};

/// A server whose certificate is for the right address, but signed by itself.
std::unique_ptr<httplib::SSLServer> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer equals the subject, so no authority vouches for the certificate.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead, so its dates are no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class TransportTest : public testing::Test {
protected:
    // A proxy of the developer's machine must not see these requests.
    TransportTest() { setenv("no_proxy", "127.0.0.1", 1); }

    // Must come before `plain`, which keeps a reference to it and stops it on destruction.
    httplib::Server server;
    Loopback plain{server, "http"};
    LocalNetwork network;
    Provided<Network> providedNetwork{network};
    TempFolder folder;
};

TEST_F(TransportTest, FetchedValuesAreReadOnceActivated) {
    folder.Write("remote.json", kValues);
    for (const std::string& address : {plain.url + "/values", plain.url + "/moved", folder.File("remote.json")}) {
        AddressedSource source(address);
        JsonRemoteConfig config(source);
        ASSERT_EQ(Await(config.Fetch({}), FetchStatus::Pending), FetchStatus::Success) << address;
        // Fetched values stay hidden until Activate, so the text is still empty here.
        EXPECT_EQ(config.GetString("text"), "");
        EXPECT_TRUE(Await(config.Activate(), false));
        EXPECT_EQ(config.GetString("text"), "1,2");
        EXPECT_EQ(config.GetString("number"), "2.5");
        // A true switch reads as "1", not as "true".
        EXPECT_EQ(config.GetString("switch"), "1");
        EXPECT_EQ(config.GetString("list"), "");
    }
}

TEST_F(TransportTest, AnyBadAnswerIsAFailedFetch) {
    const auto untrustedServer = SelfSignedServer();
    ASSERT_TRUE(untrustedServer->is_valid());
    const Loopback untrusted(*untrustedServer, "https");
    folder.Write("huge.json", kValues + std::string(1 << 20, ' '));
    // Well-formed and, at 800,000 bytes, smaller than the huge file: the depth of nesting is what
    // must be refused here, without exhausting the stack.
    folder.Write("deep.json", std::string(400'000, '[') + std::string(400'000, ']'));

    for (const std::string& address :
         {plain.url + "/missing", plain.url + "/broken", plain.url + "/slow", plain.url + "/huge", plain.url + "/page",
          untrusted.url + "/values", folder.File("missing.json"), folder.File("huge.json"), folder.File("deep.json")}) {
        AddressedSource source(address, {.timeoutMilliseconds = 500});
        JsonRemoteConfig config(source);
        EXPECT_EQ(Await(config.Fetch({}), FetchStatus::Pending), FetchStatus::Failure) << address;
        // After a failed fetch there is nothing to activate; `true` as the fallback makes an
        // unfinished answer fail as well.
        EXPECT_FALSE(Await(config.Activate(), true)) << address;
    }
}

TEST_F(TransportTest, ProbesTellALiveHostFromADeadOne) {
    SystemNetwork real;
    EXPECT_GE(Await(real.Ping("127.0.0.1"), -1), 0);
    EXPECT_GT(Await<std::size_t>(real.Probe(plain.url + "/huge"), 0), 0U);
    // Nothing is expected to listen on port 1. The fallback of 1 tells an answer of zero bytes
    // from no answer at all.
    EXPECT_EQ(Await<std::size_t>(real.Probe("http://127.0.0.1:1/"), 1), 0U);
    folder.Write("secret", "text");
    // The file exists and has content, so zero shows that the probe does not read local files.
    EXPECT_EQ(Await<std::size_t>(real.Probe("file://" + folder.File("secret")), 1), 0U);
}

}  // namespace
}  // namespace slurpkin
