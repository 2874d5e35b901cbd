#include "base/Log.h"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

// Standard error may be a pipe that stays open and that no one reads, and a write into it then blocks for
// good. So a thread that logs does not write: it queues the line, and a writer thread of the log's own takes
// the lines from the queue and writes them with ordinary blocking writes. The writer alone waits for the
// output; the queue's lock is never held across a write. A line that finds the queue full is dropped and
// counted, and the count is said just before the next line that goes out.
//
// Writing in place without blocking would need O_NONBLOCK, which belongs to the open file that standard error
// shares with its other holders, such as the shell of a terminal; and a pipe takes only up to PIPE_BUF bytes
// whole, so a longer line would go out in part. Here a line goes whole or not at all: the writer goes on with
// it until the output took all of it or refused it, and where another holder made the output non-blocking, it
// waits for room with poll(), leaving the flags as they are.
//
// The writer is never joined. At the program's end the lines still queued are given a moment to go out, but
// not while the output has no room (Flush), and the process then ends with the writer wherever it is.
namespace plumette::Log {
namespace {

/// What the queue holds at most, so that an output that takes nothing costs no more memory than this. A
/// single longer line still goes when the queue is empty.
constexpr std::size_t kQueueBytes = 256 * 1024;

/// How long a flush waits for an output that has no room for more.
constexpr auto kFlushWithoutRoom = std::chrono::milliseconds(100);
/// How long a flush waits in all, for an output that takes lines but slowly.
constexpr auto kLongestFlush = std::chrono::seconds(2);

struct Line {
    std::string text;
    /// Lines dropped since the line queued before this one.
    std::size_t droppedBefore = 0;
};

/// The lines on their way to standard error.
struct Output {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Line> queue;
    std::size_t queuedBytes = 0;
    std::size_t droppedSinceLastLine = 0;
    /// Lines queued, and lines that the writer has written or dropped, since the process began.
    std::uint64_t queued = 0;
    std::uint64_t done = 0;
    bool hasWriter = false;
};

struct State {
    std::recursive_mutex mutex;
    Sink sink;
    Output output;
};

State& TheLog();

// A process copied from one with threads has no writer, and the lock of the log or of its queue may have been
// held by a thread that the copy does not have: the original holds both locks while it is copied, and the
// copy starts afresh with the queue empty, whose lines the original writes. The copy makes its locks anew
// rather than let them go: the log's lock knows its holder by a thread id that the copy's thread does not
// have, and would refuse, and the queue's condition may count waiters that the copy does not have.
void BeforeCopy() {
    TheLog().mutex.lock();
    TheLog().output.mutex.lock();
}

void AfterCopyInOriginal() {
    TheLog().output.mutex.unlock();
    TheLog().mutex.unlock();
}

void AfterCopyInCopy() {
    State& log = TheLog();
    new (&log.mutex) std::recursive_mutex;
    Output& output = log.output;
    new (&output.mutex) std::mutex;
    new (&output.changed) std::condition_variable;
    output.queue.clear();
    output.queuedBytes = output.droppedSinceLastLine = 0;
    output.queued = output.done = 0;
    output.hasWriter = false;
}

// Never destroyed, so that other objects can still log while the program ends.
State& TheLog() {
    static auto* state = [] {
        auto* made = new State;
        pthread_atfork(BeforeCopy, AfterCopyInOriginal, AfterCopyInCopy);
        return made;
    }();
    return *state;
}

/// Writes all of `text` on standard error, waiting for room where the output is non-blocking; false if the
/// output refused it, as a terminal that has closed or a full disk does. The caller's errno is kept.
bool WriteWhole(std::string_view text) {
    const int callersError = errno;
    while (!text.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd room{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
            poll(&room, 1, -1);
        } else if (written == 0 || errno != EINTR) {
            break;
        }
    }
    errno = callersError;
    return text.empty();
}

std::string DroppedNote(std::size_t dropped) {
    return dropped == 1
               ? "warning: 1 line of the log was dropped, as the output did not take it\n"
               : fmt::format("warning: {} lines of the log were dropped, as the output did not take them\n",
                             dropped);
}

[[noreturn]] void WriteQueuedLines() {
    Output& output = TheLog().output;
    std::unique_lock lock(output.mutex);
    // Lines that the output refused since it last took one.
    std::size_t refused = 0;
    for (;;) {
        output.changed.wait(lock, [&] { return !output.queue.empty(); });
        Line line = std::move(output.queue.front());
        output.queue.pop_front();
        output.queuedBytes -= line.text.size();
        const std::size_t dropped = refused + line.droppedBefore;
        lock.unlock();
        const bool written = WriteWhole(dropped == 0 ? line.text : DroppedNote(dropped) + line.text);
        lock.lock();
        refused = written ? 0 : dropped + 1;
        ++output.done;
        output.changed.notify_all();
    }
}

/// Whether a write on standard error would end soon: it has room, or it fails.
bool OutputTakes() {
    const int callersError = errno;
    pollfd room{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
    const bool takes = poll(&room, 1, 0) != 0;
    errno = callersError;
    return takes;
}

void FlushAtExit() {
    Flush();
}

/// Queues `text`, which ends in a newline, for the writer, or drops it if the queue is full.
void WriteOut(std::string text) {
    Output& output = TheLog().output;
    std::unique_lock lock(output.mutex);
    if (!output.hasWriter) {
        try {
            std::thread(WriteQueuedLines).detach();
            output.hasWriter = true;
            static const bool flushesAtExit = std::atexit(FlushAtExit) == 0;
            static_cast<void>(flushesAtExit);
        } catch (const std::system_error&) {
            // No thread can be started now: rather than lose the line, it is written here. The next line
            // tries again.
            lock.unlock();
            WriteWhole(text);
            return;
        }
    }
    if (!output.queue.empty() && output.queuedBytes + text.size() > kQueueBytes) {
        ++output.droppedSinceLastLine;
        return;
    }
    output.queuedBytes += text.size();
    output.queue.push_back({std::move(text), std::exchange(output.droppedSinceLastLine, 0)});
    ++output.queued;
    output.changed.notify_all();
}

void Print(LogLevel level, std::string_view text) {
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};
    WriteOut(fmt::format("{}{}\n", kPrefixes.at(static_cast<std::size_t>(level)), text));
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    std::scoped_lock lock(TheLog().mutex);
    if (TheLog().sink)
        TheLog().sink(level, text);
    else
        Print(level, text);
}

void PrintLine(std::string_view line) {
    std::scoped_lock lock(TheLog().mutex);
    WriteOut(fmt::format("{}\n", line));
}

void Flush() {
    Output& output = TheLog().output;
    const auto start = std::chrono::steady_clock::now();
    auto lastRoom = start;
    std::unique_lock lock(output.mutex);
    const std::uint64_t written = output.queued;
    while (output.done < written) {
        const auto now = std::chrono::steady_clock::now();
        if (OutputTakes())
            lastRoom = now;
        if (now - lastRoom > kFlushWithoutRoom || now - start > kLongestFlush)
            return;
        output.changed.wait_for(lock, std::chrono::milliseconds(10));
    }
}

Sink SetSink(Sink sink) {
    std::scoped_lock lock(TheLog().mutex);
    return std::exchange(TheLog().sink, std::move(sink));
}

Sink QuietSink() {
    // A sink runs under the log's lock, so the set needs none of its own.
    return [said = std::unordered_set<std::string>{}](LogLevel level, std::string_view text) mutable {
        const bool repeatable = level == LogLevel::Warning || level == LogLevel::Error;
        if (level == LogLevel::Message || (repeatable && !said.emplace(text).second))
            return;
        Print(level, text);
    };
}

} // namespace plumette::Log
