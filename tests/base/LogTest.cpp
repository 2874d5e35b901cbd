#include "base/Log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <sstream>
#include <string>
#include <thread>

namespace plumette {
namespace {

TEST(Log, TheQuietSinkPrintsEachDistinctWarningAndErrorOnceAndEveryException) {
    const Log::Sink previous = Log::SetSink(Log::QuietSink());
    testing::internal::CaptureStderr();
    Log::Message("Updated configuration");
    Log::Warning("Could not find the time server");
    Log::Error("Could not save");
    Log::Warning("Could not find the time server");
    Log::Warning("Another warning");
    Log::Error("Could not save");
    Log::Error("Could not load");
    Log::Write(LogLevel::Exception, "Empty reference at /Hub");
    Log::Write(LogLevel::Exception, "Empty reference at /Hub");
    Log::Flush();
    Log::SetSink(previous);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: Could not find the time server\n"
                                                      "error: Could not save\n"
                                                      "warning: Another warning\n"
                                                      "error: Could not load\n"
                                                      "exception: Empty reference at /Hub\n"
                                                      "exception: Empty reference at /Hub\n");
}

/// A pipe on standard error while this lives, whose reader holds it open and reads only when asked.
class PipeOnStandardError {
public:
    PipeOnStandardError() {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
        m_Reader = ends[0];
        m_Writer = ends[1];
        m_Saved = dup(STDERR_FILENO);
        dup2(m_Writer, STDERR_FILENO);
    }
    ~PipeOnStandardError() {
        if (m_Saved >= 0)
            static_cast<void>(Close());
        close(m_Reader);
    }
    PipeOnStandardError(const PipeOnStandardError&) = delete;
    PipeOnStandardError& operator=(const PipeOnStandardError&) = delete;

    /// Fills the pipe, and returns what it now holds. Standard error is then non-blocking if `nonBlocking`,
    /// as another holder of it may have made it.
    std::string Fill(bool nonBlocking) {
        const int flags = fcntl(m_Writer, F_GETFL);
        fcntl(m_Writer, F_SETFL, flags | O_NONBLOCK);
        std::string filler;
        const std::string page(4096, 'f');
        while (write(m_Writer, page.data(), page.size()) > 0)
            filler += page;
        if (!nonBlocking)
            fcntl(m_Writer, F_SETFL, flags);
        return filler;
    }

    /// Reads `size` bytes of what the pipe holds.
    std::string Read(std::size_t size) {
        std::string bytes(size, '\0');
        for (std::size_t done = 0; done < size;) {
            const ssize_t read = ::read(m_Reader, bytes.data() + done, size - done);
            if (read <= 0)
                throw std::runtime_error("The pipe ended early");
            done += static_cast<std::size_t>(read);
        }
        return bytes;
    }

    /// From now on reads all that comes, beside this thread, until `Close`.
    void StartReading() {
        m_Read = std::async(std::launch::async, [reader = m_Reader] {
            std::string bytes;
            char buffer[65536];
            for (ssize_t read; (read = ::read(reader, buffer, sizeof buffer)) != 0;) {
                if (read > 0)
                    bytes.append(buffer, static_cast<std::size_t>(read));
                else if (errno != EINTR)
                    break;
            }
            return bytes;
        });
    }

    /// Puts standard error back, and returns what was read since `StartReading`.
    std::string Close() {
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
        close(m_Writer);
        m_Saved = -1;
        return m_Read.valid() ? m_Read.get() : std::string();
    }

private:
    int m_Reader = -1;
    int m_Writer = -1;
    int m_Saved = -1;
    std::future<std::string> m_Read;
};

std::string NumberedLine(int number) {
    return fmt::format("line {:05} {}", number, std::string(90, '.'));
}

// An output that takes nothing, as a pipe that no one reads, is no reason to wait: lines that it does not
// take are dropped, and once it takes lines again it is told how many were.
TEST(Log, LinesThatTheOutputDoesNotTakeAreDroppedWithoutWaitingAndCounted) {
    PipeOnStandardError output;
    const std::string filler = output.Fill(false);
    // Far more than the log keeps waiting to go.
    constexpr int kLines = 20000;
    std::promise<void> logged;
    std::thread logging([&] {
        for (int line = 0; line < kLines; ++line)
            Log::PrintLine(NumberedLine(line));
        logged.set_value();
    });
    EXPECT_EQ(logged.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready)
        << "the log waited for an output that takes nothing";
    output.StartReading();
    logging.join();
    // Once the lines that were kept have gone out, there is room again.
    Log::Flush();
    Log::PrintLine("after");
    Log::PrintLine("again");
    Log::Flush();
    const std::string said = output.Close();

    ASSERT_TRUE(said.starts_with(filler)) << "the pipe lost what it held";
    // The writer may take its first line before the queue fills or only after, so what was dropped may come
    // in more than one run. Each line that went must be whole and in order, and each run of lines dropped
    // counted just before the next line that went.
    std::string expected = filler;
    int next = 0, taken = 0, gaps = 0;
    bool inOrder = true;
    const auto dropped = [&](int upTo) {
        if (upTo > next) {
            expected += fmt::format(
                "warning: {} lines of the log were dropped, as the output did not take them\n", upTo - next);
            ++gaps;
        }
    };
    std::istringstream lines(said.substr(filler.size()));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("line "))
            continue;
        const int number = std::atoi(line.c_str() + 5);
        inOrder = inOrder && number >= next;
        dropped(number);
        expected += NumberedLine(number) + "\n";
        next = number + 1;
        ++taken;
    }
    dropped(kLines);
    expected += "after\nagain\n";
    EXPECT_GT(taken, 0);
    EXPECT_GT(gaps, 0) << "no line was dropped";
    EXPECT_TRUE(inOrder) << "the lines went out of order";
    EXPECT_TRUE(said == expected) << taken << " lines went out, with " << gaps
                                  << " runs of lines dropped between them; the log said, after its filler:\n"
                                  << said.substr(filler.size(), 2000) << "\n...\n"
                                  << said.substr(said.size() - std::min<std::size_t>(said.size(), 400));
}

// Another holder of standard error, such as the shell of a terminal, may have made it non-blocking; a line
// that does not fit into the room that it has then still goes out whole, and not only its beginning.
TEST(Log, ALineGoesOutWholeAlsoWhereTheOutputIsNonBlocking) {
    PipeOnStandardError output;
    const std::string filler = output.Fill(true);
    // The room of two pages, where a write puts the beginning of a longer line, and refuses the rest.
    const std::string room = output.Read(8192);
    const std::string line(200'000, 'x');
    Log::PrintLine(line);
    output.StartReading();
    Log::PrintLine("after");
    Log::Flush();
    const std::string said = output.Close();
    const std::string expected = filler.substr(room.size()) + line + "\nafter\n";
    EXPECT_TRUE(said == expected) << "of " << expected.size() << " bytes, " << said.size() << " came, with "
                                  << std::ranges::count(said, 'x') << " of the line's " << line.size()
                                  << " bytes, and the end: "
                                  << said.substr(said.size() - std::min<std::size_t>(said.size(), 200));
}

// The game's tests start games in copies of their process, which may have logged before: the copy has no
// writer of its own yet, nor a thread that holds the log's lock.
TEST(Log, AProcessCopiedAfterLinesWentOutLogsOnItsOwn) {
    PipeOnStandardError output;
    output.StartReading();
    Log::PrintLine("in the original");
    Log::Flush();
    const pid_t copy = fork();
    if (copy == 0) {
        Log::PrintLine("in the copy");
        Log::Flush();
        _exit(0);
    }
    int status = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    pid_t ended = 0;
    while ((ended = waitpid(copy, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ended, copy) << "the copy did not end within a minute";
    if (ended == 0) {
        kill(copy, SIGKILL);
        waitpid(copy, &status, 0);
    }
    EXPECT_EQ(output.Close(), "in the original\nin the copy\n");
}

} // namespace
} // namespace plumette
