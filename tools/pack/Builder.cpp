/*
 * Brings a folder of built assets in line with a list of tasks, doing again just the work whose
 * recipe is new or whose files are gone. Build checks and makes the folders, then BuildRun
 * compares recipe digests with the manifest of the last run and leaves the rest to worker threads.
 * These make results in scratch folders, directly or by way of a cache entry named by the digest,
 * and copy them into the output. What gets recorded on the way decides which files are stale and
 * what the next run may skip, so both are settled after the workers have ended.
 */
#include "pack/Builder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace plumette::pack {
namespace {

// The leading dot matters: FilesBelow passes over such names, so RemoveStale does not delete the
// manifest.
constexpr auto kManifestName = ".manifest";

/// The files that each task made, by the digest of its recipe.
using Manifest = std::map<std::string, std::vector<fs::path>>;

// Gives 40 hexadecimal digits, which can serve as a file name and hold no space, as the manifest's
// line format needs. The string from GLib is copied and then freed with its own function.
std::string Digest(std::string_view text) {
    gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(text.data()),
                                             text.size());
    std::string digest = hex;
    g_free(hex);
    return digest;
}

Manifest ReadManifest(const fs::path& file) {
    Manifest manifest;
    std::istringstream lines(fs::exists(file) ? ReadFile(file) : "");
    // The key ends at the first space and the path takes the rest of the line, so paths may
    // contain spaces. A task with three outputs has three lines with the same key. A missing or
    // empty file gives an empty manifest, and then every task is run.
    for (std::string key, output; std::getline(lines, key, ' ') && std::getline(lines, output);)
        manifest[key].emplace_back(output);
    return manifest;
}

// Rewrites the file in place. The build's lock is held on this same file, and replacing it by a
// rename would let another build lock the new one.
void WriteManifest(const fs::path& file, const Manifest& manifest) {
    std::string text;
    for (const auto& [key, outputs] : manifest) {
        for (const fs::path& output : outputs)
            text += fmt::format("{} {}\n", key, output.string());
    }
    WriteFile(file, text);
}

/// Keeps other builds away from a folder or cache entry while it lives.
class FileLock {
public:
    // Creates the file if need be, so that the first build of a folder has something to lock.
    // Close-on-exec keeps programs started by a task from inheriting the descriptor and holding
    // the lock longer.
    explicit FileLock(const fs::path& file) : m_File(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_File < 0)
            throw std::runtime_error("cannot write " + file.string());
        // Waits until the holder lets go. The lock belongs to this one opening of the file, so it
        // also keeps out other threads of the same process; closing the file releases it.
        flock(m_File, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { close(m_File); }

private:
    int m_File;
};

/// Copies a task's results into the output. Each file appears whole, since a game may be running.
std::vector<fs::path> Install(const fs::path& results, const fs::path& output) {
    std::vector<fs::path> files = FilesBelow(results);
    for (const fs::path& file : files) {
        const fs::path target = output / file;
        // The thread's number keeps two workers with the same target apart, as in
        // "a.png.123.partial". Being in the target's own folder, it can be renamed over it in one
        // step. One left by a run that was cut short has no maker and is removed as stale.
        const fs::path partial = WithSuffix(target, fmt::format(".{}.partial", gettid()));
        fs::create_directories(target.parent_path());
        fs::copy_file(results / file, partial, fs::copy_options::overwrite_existing);
        fs::rename(partial, target);
    }
    return files;
}

/// One run of the build.
class BuildRun {
public:
    explicit BuildRun(const BuildOptions& options) : m_Options(options) {}

    int Run(const std::vector<Task>& tasks) {
        const fs::path manifestFile = m_Options.Output / kManifestName;
        const FileLock lock(manifestFile);
        const Manifest previous = ReadManifest(manifestFile);
        for (const Task& task : tasks) {
            std::string key = Digest(task.Recipe);
            const auto built = previous.find(key);
            // Contents are not compared: an output that was edited by hand but still exists counts
            // as built.
            if (built != previous.end() && AllExist(built->second))
                Record(task, key, built->second);
            else
                m_Pending.push_back({&task, std::move(key)});
        }

        if (!m_Pending.empty()) {
            // If this run is cut short, no later one may trust files that it has begun to replace.
            WriteManifest(manifestFile, m_Manifest);
            // Leaving this block joins the threads, so the code after it can read the makers and
            // the manifest without the lock.
            std::vector<std::jthread> workers;
            for (unsigned i = 0; i < m_Options.Jobs; ++i)
                workers.emplace_back([this] { Work(); });
        }
        RemoveStale();
        // After pending work the file holds just the tasks that were up to date at the start, so
        // it is written again even if nothing has changed since the last run.
        if (!m_Pending.empty() || m_Manifest != previous)
            WriteManifest(manifestFile, m_Manifest);
        return m_Failures;
    }

private:
    struct Pending {
        const Task* Step;
        std::string Key;
    };

    bool AllExist(const std::vector<fs::path>& files) const {
        return std::ranges::all_of(files,
                                   [&](const auto& file) { return fs::exists(m_Options.Output / file); });
    }

    void Work() {
        // The atomic counter gives each index to one worker. The list no longer grows by now, so
        // references into it hold.
        for (size_t i = m_Next++; i < m_Pending.size(); i = m_Next++) {
            const auto& [task, key] = m_Pending[i];
            try {
                // An exception that left the thread would end the whole program, so it is caught
                // for each task and the loop goes on.
                Record(*task, key, task->Cached ? MakeThroughCache(*task, key, i) : MakeDirectly(*task));
            } catch (const std::exception& error) {
                Fail(*task, error.what());
            }
        }
    }

    std::vector<fs::path> MakeDirectly(const Task& task) const {
        const ScratchFolder results(m_Options.Cache);
        task.Make(results.Path());
        return Install(results.Path(), m_Options.Output);
    }

    std::vector<fs::path> MakeThroughCache(const Task& task, const std::string& key, size_t index) const {
        const fs::path entry = m_Options.Cache / key;
        // A build in another checkout may be making this very entry: wait for it instead of racing it.
        const FileLock lock(m_Options.Cache / (key.substr(0, 2) + ".lock"));
        // Looked up under the lock, as another build may have just finished it. An entry appears
        // by a rename from the same folder, so one that exists is complete. The lock is shared by
        // keys with the same first two digits: "3f" and so on, at most 256 files.
        if (!fs::exists(entry)) {
            fmt::print("assets {}/{}: {}\n", index + 1, m_Pending.size(), task.Label);
            std::fflush(stdout);
            const ScratchFolder results(m_Options.Cache);
            task.Make(results.Path());
            fs::rename(results.Path(), entry);
        }
        return Install(entry, m_Options.Output);
    }

    void Record(const Task& task, const std::string& key, const std::vector<fs::path>& outputs) {
        const std::scoped_lock lock(m_Mutex);
        for (const fs::path& output : outputs) {
            // The first task to name a path keeps it. A second one fails, and neither stays in the
            // manifest, so both are run again next time.
            const auto [maker, isFirst] = m_Makers.try_emplace(output, Pending{&task, key});
            if (!isFirst) {
                Fail(task,
                     fmt::format("{} is also made from {}", output.string(), maker->second.Step->Label));
                // Either may have written last.
                m_Manifest.erase(maker->second.Key);
                return;
            }
        }
        m_Manifest[key] = outputs;
    }

    void Fail(const Task& task, std::string_view reason) {
        fmt::print(stderr, "{}: error: {}\n", task.Label, reason);
        // Atomic, because workers get here both with the mutex, from Record, and without it, from
        // Work.
        ++m_Failures;
    }

    // Files that a failed task made in an earlier run go too, unless another task has recorded
    // them.
    void RemoveStale() const {
        for (const fs::path& file : FilesBelow(m_Options.Output)) {
            if (m_Makers.contains(file))
                continue;
            fs::remove(m_Options.Output / file);
            // After "a/b/c.png" this tries "a/b" and then "a", stopping at the first that still
            // holds something. The empty path ends the climb, so the output folder itself stays.
            for (fs::path folder = file.parent_path();
                 !folder.empty() && fs::is_empty(m_Options.Output / folder); folder = folder.parent_path())
                fs::remove(m_Options.Output / folder);
        }
    }

    const BuildOptions& m_Options;
    std::vector<Pending> m_Pending;
    std::atomic<size_t> m_Next = 0;
    std::atomic<int> m_Failures = 0;
    std::mutex m_Mutex;
    Manifest m_Manifest;
    std::map<fs::path, Pending> m_Makers;
};

} // namespace

Task WriteTask(const fs::path& file, const std::string& contents) {
    // The contents are part of the recipe, so that a changed text gives another digest and the
    // file is written again.
    return {file, fmt::format("write {}\n{}", file.string(), contents),
            [file, contents](const fs::path& output) { WriteFile(output / file, contents); }, false};
}

int Build(const std::vector<Task>& tasks, const BuildOptions& options) {
    // Stale files get deleted, so a mistyped folder must not be taken over.
    if (fs::exists(options.Output) && !fs::is_empty(options.Output) &&
        !fs::exists(options.Output / kManifestName))
        throw std::runtime_error(options.Output.string() + " holds files that this tool did not make");
    // Both must exist before the run, which opens its lock files inside them.
    fs::create_directories(options.Output);
    fs::create_directories(options.Cache);
    return BuildRun(options).Run(tasks);
}

} // namespace plumette::pack
