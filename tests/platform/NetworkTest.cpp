/*
 * Runs HTTP requests and UDP lookups and exchanges against servers on this machine and checks what
 * comes back. A request is built, given its headers, limits or callbacks, and sent; the test then
 * steps frames until it is done, since progress shows only through stepping. What the server did
 * is judged from counters that its handlers raise on the server's own threads, which is why those
 * are atomic. The redirect, memory and UDP tests depend on the order of their steps, as later
 * checks count on what earlier ones left behind.
 */
#include "platform/network/Network.h"
#include "base/Text.h"
#include "platform/network/Udp.h"
#include "platform/network/WebRequest.h"
#include "support/LocalServer.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <future>

namespace plumette {
namespace {

using httplib::Request;
using httplib::Response;

// The request must not be done straight after Send, even for an empty address, so a caller has
// time to react before the outcome shows. Returning the same pointer lets a test chain Body or
// Error onto the call.
std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
    request->Send();
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
    return request;
}

class WebRequests : public testing::Test {
protected:
    WebRequests() {
        // The answer joins the method, the X-Tag header and the body, so one string shows that all
        // three arrived: a PUT tagged 7 with body "x" gives "PUT7x". A missing header adds
        // nothing.
        const auto echo = [this](const Request& request, Response& response) {
            ++m_Hits;
            response.set_header("Server", "local");
            response.set_content(request.method + request.get_header_value("X-Tag") + request.body,
                                 "text/plain");
        };
        m_Server->Get("/echo", echo).Put("/echo", echo).Post("/echo", echo);
    }

    // Declared before the server, so it is destroyed after it: the echo handler writes to it
    // through the captured fixture.
    std::atomic<int> m_Hits = 0;
    LocalServer m_Server;
    TestPlatform m_Platform;
};

TEST_F(WebRequests, CarryMethodHeadersAndBinaryBodies) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a" and the test would lose its binary part.
    const std::string bytes("a\0\xff", 3);
    const auto put = WebRequest::Put(m_Server.Url("/echo"), bytes);
    put->SetRequestHeader("X-Tag", "7");
    // A line break in a value would begin a header line of its own, so it is refused. The refusal
    // leaves the earlier value in place: the answer below still carries the 7.
    EXPECT_THROW(put->SetRequestHeader("X-Tag", "7\r\nEvil: 1"), std::invalid_argument);
    EXPECT_EQ(Finish(put)->Body(), "PUT7" + bytes);
    // The server sends "Server" and the test asks for "server", as header names are compared
    // without regard to case.
    EXPECT_EQ(put->GetResponseHeader("server"), "local");
    EXPECT_EQ(put->Error(), "");
    EXPECT_EQ(Finish(WebRequest::Post(m_Server.Url("/echo"), ""))->Body(), "POST");
}

bool IsNetworkLibraryLoaded() {
    // RTLD_NOLOAD only looks: it gives a handle if the library is already in the process and null
    // if not. Without it, the question itself would load the library and spoil the answer. A
    // handle counts as one more use, hence the dlclose.
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

// It pulls in two dozen libraries, which a start that sends nothing yet has no use for. Once loaded, it stays
// for the rest of the process, so this looks at a process of its own: the program again, with this test
// alone.
TEST_F(WebRequests, LoadTheNetworkLibraryOnlyWhenTheFirstIsSent) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // In this style the child starts the program afresh instead of forking this process as it
    // stands, where an earlier test may have loaded the library already. The flag is shared by the
    // whole program, so its old value is put back at the end.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through stderr, which the pattern is matched against. Its three findings
    // are taken in order: before sending, the answer, and after. It leaves by _Exit, without
    // running destructors.
    EXPECT_EXIT(
        {
            const auto request = WebRequest::Get(m_Server.Url("/echo"));
            const bool before = IsNetworkLibraryLoaded();
            const std::string answer = Finish(request)->Body();
            fmt::print(stderr, "loaded before: {}, answer: {}, loaded after: {}\n", before, answer,
                       IsNetworkLibraryLoaded());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "loaded before: false, answer: GET, loaded after: true");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(WebRequests, OutliveTheirSender) {
    std::string answer;
    auto request = WebRequest::Get(m_Server.Url("/echo"));
    // The callback writes to a local by reference, so the test has to wait for it before
    // returning. It reads the body from its argument because the test's own pointer is gone by
    // then.
    request->Completed.Add([&](WebRequest& done) { answer = done.Body(); });
    request->Send();
    request.reset();
    EXPECT_TRUE(StepUntil([&] { return answer == "GET"; }));
}

TEST_F(WebRequests, TellHttpErrorsFromNetworkErrors) {
    // The redirect leads from an allowed scheme to a local file, so the check on the scheme has to
    // hold for later hops as well as for the address first asked for.
    m_Server->Get("/file",
                  [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
    // A 404 is still an answer from a server, so it counts as an HTTP error with a code and not as
    // a network error.
    const auto missing = Finish(WebRequest::Get(m_Server.Url("/missing")));
    EXPECT_TRUE(missing->IsHttpError());
    EXPECT_FALSE(missing->IsNetworkError());
    EXPECT_EQ(missing->ResponseCode(), 404);

    // None of these may yield an answer: no address, no host, a file, a port where nothing is
    // expected to listen, a host beyond this machine, and a redirect to a file. Even the malformed
    // ones go through Finish, so they must fail in a later step and not throw from Get or Send.
    for (const std::string& url :
         std::vector<std::string>{"", "/query?a=1", "https:///live/login", "file://localhost/etc/passwd",
                                  "http://127.0.0.1:1/", "http://example.com/", m_Server.Url("/file")}) {
        const auto request = Finish(WebRequest::Get(url));
        EXPECT_TRUE(request->IsNetworkError() && !request->IsHttpError()) << url;
        EXPECT_NE(request->Error(), "") << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
}

TEST_F(WebRequests, FollowAFewRedirectsToHostsThatTheyMayContactAndSayOnceWhenOneLoops) {
    std::atomic<int> loops = 0;
    // Another address of this machine, which a headless run must not reach even though it answers.
    const std::string elsewhere = Replace(m_Server.Url("/echo"), "127.0.0.1", "0.0.0.0");
    m_Server
        ->Get("/moved",
              [&](const Request&, Response& response) { response.set_redirect(m_Server.Url("/echo")); })
        .Post("/seeOther", [](const Request&, Response& response) { response.set_redirect("/echo", 303); })
        .Post("/kept", [](const Request&, Response& response) { response.set_redirect("/echo", 307); })
        .Get("/loop",
             [&](const Request&, Response& response) {
                 ++loops;
                 response.set_redirect("/loop");
             })
        .Get("/away", [&](const Request&, Response& response) { response.set_redirect(elsewhere); });
    // Starts before the first request, so that it holds whatever the loop makes the program log.
    LogCapture log;

    // The method follows the status code. A 303 turns the POST into a GET and drops its body,
    // giving "GET"; a 307 repeats both, giving "POSTx".
    EXPECT_EQ(Finish(WebRequest::Get(m_Server.Url("/moved")))->Body(), "GET");
    EXPECT_EQ(Finish(WebRequest::Post(m_Server.Url("/seeOther"), "x"))->Body(), "GET");
    EXPECT_EQ(Finish(WebRequest::Post(m_Server.Url("/kept"), "x"))->Body(), "POSTx");
    EXPECT_EQ(m_Hits, 3);

    // The loop is asked for twice on purpose: the second request has to fail too, yet without
    // reaching the server or adding a line to the log.
    for (const std::string path : {"/loop", "/loop", "/away"}) {
        const auto request = Finish(WebRequest::Get(m_Server.Url(path)));
        EXPECT_TRUE(request->IsNetworkError()) << path;
        EXPECT_EQ(request->Body(), "") << path;
    }
    // An address that looped is not asked again in the run.
    EXPECT_EQ(loops, 1 + WebRequest::kMostRedirects);
    // The other address leads to the same echo handler, so a fetch through it would have raised
    // the count from 3 to 4.
    EXPECT_EQ(m_Hits, 3) << "nothing was fetched from " << elsewhere;
    EXPECT_EQ(
        std::ranges::count_if(log.lines, [](const std::string& line) { return Contains(line, "redirects"); }),
        1);
}

TEST_F(WebRequests, RefuseAnAnswerOverTheLimit) {
    const auto request = WebRequest::Get(m_Server.Url("/echo"));
    // The answer would be "GET", three bytes, so a limit of two is the closest that it exceeds.
    request->maxBodyBytes = 2;
    EXPECT_TRUE(Finish(request)->IsNetworkError());
}

// Loopback hands over a large answer faster than a frame could copy it; the frames share it out, and each
// answer still arrives whole.
TEST_F(WebRequests, TakeInLargeAnswersAFramesShareAtATime) {
    std::string large(20 << 20, '\0');
    // Byte i is taken from bits 24 to 31 of the product, so neighbours differ: byte 1 is 0x9E and
    // byte 2 is 0x3C. A piece that is lost, repeated or out of place would then show in the
    // comparison, which a uniform filling would hide.
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 2654435761u >> 24);
    m_Server->Get("/large", [&](const Request&, Response& response) {
        response.set_content(large, "application/octet-stream");
    });

    const std::array requests{WebRequest::Get(m_Server.Url("/large")),
                              WebRequest::Get(m_Server.Url("/large"))};
    // Both are sent before the first step, so that they compete for the same frames and the limit
    // is tested on their sum.
    for (const auto& request : requests)
        request->Send();
    std::size_t taken = 0, mostInAFrame = 0;
    EXPECT_TRUE(StepUntil(
        [&] {
            // The growth since the last look is what the step in between took in. If the sum goes
            // from 3 MiB to 5 MiB, that step took 2 MiB, and the largest such growth is kept.
            const std::size_t now = requests[0]->DownloadedBytes() + requests[1]->DownloadedBytes();
            mostInAFrame = std::max(mostInAFrame, now - taken);
            taken = now;
            return requests[0]->IsDone() && requests[1]->IsDone();
        },
        60));
    for (const auto& request : requests) {
        EXPECT_EQ(request->Error(), "");
        // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 20 MiB.
        EXPECT_TRUE(request->Body() == large);
    }
    // A piece of up to 16 KiB that the network library hands over at once is taken whole.
    EXPECT_LE(mostInAFrame, WebRequest::kMostBytesPerFrame + (16 << 10));
}

#if defined(__SANITIZE_THREAD__)
constexpr double kShadowed = 4;
#else
constexpr double kShadowed = 1;
#endif

/// The memory that the process holds now, in MiB.
double ResidentMiB() {
    std::size_t pages = 0, resident = 0;
    // The file counts in pages, the total size first and the resident part second. With pages of
    // 4096 bytes, 2560 resident pages make 10 MiB.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// A server may announce far more than it sends, or send it slowly: an answer holds what has come.
TEST_F(WebRequests, HoldAboutWhatHasComeOfAnAnswerNotWhatItAnnounces) {
    constexpr std::size_t kAnnounced = 60 << 20;
    const std::string sent(2 << 20, 'x');
    std::promise<void> release;
    // A shared future can be copied into the provider of each answer, so that a single promise
    // releases them all.
    const std::shared_future<void> released = release.get_future().share();
    m_Server->Get("/announced", [&](const Request& request, Response& response) {
        const std::size_t count = std::stoul(request.get_param_value("bytes"));
        response.set_content_provider(
            kAnnounced, "application/octet-stream",
            [&sent, released, count](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // The first call sends the bytes asked for. The next one comes with a larger
                // offset and holds the connection open, so the client sees an answer that has
                // stalled; returning false then ends it short of the announced length.
                if (offset == 0)
                    return sink.write(sent.data(), count);
                released.wait();
                return false;
            });
    });
    // The network library's own memory, which the first request brings in.
    ASSERT_EQ(Finish(WebRequest::Get(m_Server.Url("/echo")))->Body(), "GET");
    // A failed ASSERT returns from the test at once, so the promise is set in a destructor, which
    // runs on that way out too.
    const struct Release {
        std::promise<void>& promise;
        ~Release() { promise.set_value(); }
    } ending{release};

    for (const std::size_t count : {std::size_t{4} << 10, sent.size()}) {
        SCOPED_TRACE(count);
        const double before = ResidentMiB();
        std::vector<std::shared_ptr<WebRequest>> requests;
        for (int i = 0; i < 4; ++i) {
            requests.push_back(WebRequest::Get(m_Server.Url("/announced?bytes=" + std::to_string(count))));
            requests.back()->Send();
        }
        // Memory is compared only once all four hold exactly what was sent; an earlier reading
        // could miss bytes still on their way.
        ASSERT_TRUE(StepUntil([&] {
            return std::ranges::all_of(
                requests, [&](const auto& request) { return request->DownloadedBytes() == count; });
        }));
        // Once ended, nothing more is made ready for them; their bytes are still held.
        for (const auto& request : requests)
            request->Abort();
        ASSERT_TRUE(StepUntil([&] {
            return std::ranges::all_of(requests, [](const auto& request) { return request->IsDone(); });
        }));
        const double grown = ResidentMiB() - before;
        std::cout << "4 answers that announce 60 MiB and send " << count << " bytes: held " << grown
                  << " MiB more\n";
        // What came, as much again made ready ahead of it, and what the process's other threads take. The
        // thread sanitizer keeps a shadow of what is written, which its pages made ready have none of.
        EXPECT_LT(grown, 4 * 2 * static_cast<double>(count) / (1 << 20) * kShadowed + 8);
        EXPECT_TRUE(std::ranges::all_of(
            requests, [&](const auto& request) { return request->DownloadedBytes() == count; }));
    }
}

TEST_F(WebRequests, EndOnTimeOutAbortAndLossOfTheNetwork) {
    std::promise<void> release;
    // The handler holds its answer back until the release at the end, so whatever ends these
    // requests comes from the client's side.
    m_Server->Get("/slow",
                  [released = release.get_future().share()](const Request&, Response&) { released.wait(); });

    const auto timed = WebRequest::Get(m_Server.Url("/slow"));
    timed->timeoutSeconds = 0.1f;
    EXPECT_EQ(Finish(timed)->Error(), "Request timeout");

    const auto aborted = WebRequest::Get(m_Server.Url("/slow"));
    const auto cut = WebRequest::Get(m_Server.Url("/slow"));
    aborted->Send();
    cut->Send();
    aborted->Abort();
    EXPECT_TRUE(StepUntil([&] { return aborted->IsDone(); }));
    // Aborting one request leaves the other running, so its end below can only be put down to the
    // loss of the network.
    EXPECT_FALSE(cut->IsDone());
    Network::SetOnline(false);
    EXPECT_TRUE(StepUntil([&] { return cut->IsDone(); }, 0.1f));
    EXPECT_TRUE(aborted->IsNetworkError() && cut->IsNetworkError());

    // A request begun while offline fails as well, and the untouched count shows that it did not
    // get as far as the server.
    EXPECT_TRUE(Finish(WebRequest::Get(m_Server.Url("/echo")))->IsNetworkError());
    EXPECT_EQ(m_Hits, 0);
    release.set_value();
}

TEST_F(WebRequests, TrustAnUnknownCertificateOnlyThroughTheirOwnCheck) {
    LocalServer secure(LocalServer::Scheme::Https);
    secure->Get("/", [](const Request&, Response& response) { response.set_content("hello", "text/plain"); });
    const auto pinned = [](std::string url, std::string key) {
        const auto request = WebRequest::Get(url);
        // The check receives the certificate in DER form and decides by its public key alone. The
        // key is captured by value, so the check does not depend on this function's arguments.
        request->validateCertificate = [key](std::string_view der) {
            return CertificatePublicKey(der) == key;
        };
        return Finish(request);
    };

    EXPECT_EQ(pinned(secure.Url("/"), secure.PublicKey())->Body(), "hello");
    EXPECT_TRUE(pinned(secure.Url("/"), "30")->IsNetworkError());
    // Other tests reach this server without a check, but a request that carries one must not
    // succeed where the expected key is not shown.
    EXPECT_TRUE(pinned(m_Server.Url("/echo"), secure.PublicKey())->IsNetworkError());
    // With no check set, the usual rules for certificates apply, and this one is unknown to them.
    EXPECT_TRUE(Finish(WebRequest::Get(secure.Url("/")))->IsNetworkError());
}

TEST(Udp, LooksUpAHostAndExchangesADatagram) {
    TestPlatform platform;
    std::vector<std::string> addresses;
    const auto lookUp = Udp::LookUpHost("localhost", [&](auto found) { addresses = found; });
    bool cancelledAnswered = false;
    // The returned handle is dropped at the end of this statement, which cancels the lookup; the
    // first one is kept in a variable and so gets its answer.
    std::ignore = Udp::LookUpHost("localhost", [&](auto) { cancelledAnswered = true; });
    ASSERT_TRUE(StepUntil([&] { return !addresses.empty(); }));
    EXPECT_THAT(addresses, testing::Contains("127.0.0.1"));

    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    // The port stays zero, so that bind picks a free one; getsockname then writes it into the same
    // structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server, generic, size), 0);
    getsockname(server, generic, &size);
    const int port = ntohs(address.sin_port);

    std::vector<std::optional<std::string>> replies;
    const auto note = [&](std::optional<std::string> reply) { replies.push_back(reply); };
    const auto answered = Udp::Exchange("127.0.0.1", port, "ping", note);
    char received[8]{};
    // This blocks the test's thread, so the exchange has to send its datagram without a frame
    // being stepped. The call also overwrites the address with the sender's, which is where the
    // reply goes; the server's port was read before that.
    recvfrom(server, received, sizeof received - 1, 0, generic, &size);
    EXPECT_STREQ(received, "ping");
    sendto(server, "pong", 4, 0, generic, size);
    close(server);
    // The socket is closed by now, so nothing listens on the port and the exchange ends with no
    // value instead of a text.
    const auto refused = Udp::Exchange("127.0.0.1", port, "ping", note);

    ASSERT_TRUE(StepUntil([&] { return replies.size() == 2; }));
    // The two exchanges run side by side, so either may report first.
    EXPECT_THAT(replies, testing::UnorderedElementsAre("pong", std::nullopt));
    EXPECT_FALSE(cancelledAnswered);
}

} // namespace
} // namespace plumette
