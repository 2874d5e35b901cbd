#include "base/Files.h"

#include "base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <system_error>

namespace plumette::Files {
namespace {

namespace fs = std::filesystem;

/// How many names a draft may take, and how many damaged copies of one file may be kept.
constexpr int kDraftNames = 8;
constexpr int kMostSetAside = 9999;

std::mutex g_HookMutex;
FaultHook g_FaultHook;

void Check(bool succeeded, const fs::path& path) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), path.string());
}

bool HoldsNul(const fs::path& path) {
    return path.native().find('\0') != std::string::npos;
}

/// The system would take a path with a NUL in it for the shorter one before the NUL: another file, or the
/// folder that holds it.
void CheckPath(const fs::path& path) {
    if (HoldsNul(path)) {
        std::string shown = path.string();
        std::ranges::replace(shown, '\0', '?');
        throw std::system_error(EINVAL, std::generic_category(), shown);
    }
}

void Begin(Step step, const fs::path& path) {
    const std::scoped_lock lock(g_HookMutex);
    if (g_FaultHook && g_FaultHook(step, path))
        throw std::system_error(ENOSPC, std::generic_category(), path.string());
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : m_Path(path), m_Descriptor((CheckPath(path), open(path.c_str(), flags | O_CLOEXEC, 0666))) {
        Check(m_Descriptor >= 0, path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(m_Descriptor); }

    std::string ReadAll() {
        std::string bytes;
        char block[1 << 16];
        while (const ssize_t count = read(m_Descriptor, block, sizeof block)) {
            Check(count > 0 || errno == EINTR, m_Path);
            bytes.append(block, std::max<ssize_t>(count, 0));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        Begin(Step::Write, m_Path);
        while (!bytes.empty()) {
            const ssize_t count = write(m_Descriptor, bytes.data(), bytes.size());
            Check(count >= 0 || errno == EINTR, m_Path);
            bytes.remove_prefix(std::max<ssize_t>(count, 0));
        }
    }

    void Sync() {
        Begin(Step::Sync, m_Path);
        // Some file systems cannot sync a folder, and say so with EINVAL.
        Check(fsync(m_Descriptor) == 0 || errno == EINVAL, m_Path);
    }

private:
    fs::path m_Path;
    int m_Descriptor;
};

fs::path MakeFolderOf(const fs::path& file) {
    const fs::path folder = fs::absolute(file).parent_path();
    Begin(Step::MakeFolder, folder);
    fs::create_directories(folder);
    return folder;
}

/// Clears the draft's name of what lies there. What cannot be removed, such as a folder, would block the file
/// at every later write: in the game's own folders it is set aside as damaged, and kept. Throws when the name
/// stays taken.
void ClearDraft(const fs::path& draft, Obstacle obstacle) {
    if (unlink(draft.c_str()) == 0 || errno == ENOENT)
        return;
    if (obstacle == Obstacle::Leave)
        throw std::system_error(errno, std::generic_category(), draft.string());
    const fs::path aside = SetAside(draft);
    Log::Warning("{} could not be removed, so it is damaged and was set aside as {}", draft.string(),
                 aside.filename().string());
}

/// Says once in a process, for each draft's name that stays taken, that the writes go around it, rather
/// than at every write of the file.
void ReportGoneAround(const fs::path& draft, const fs::path& next, const std::system_error& failure) {
    static std::mutex mutex;
    static std::set<fs::path> reported;
    const std::scoped_lock lock(mutex);
    if (reported.insert(draft).second)
        Log::Warning("{} stays in the way ({}), so the file is written through {}", draft.string(),
                     failure.code().message(), next.filename().string());
}

} // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return !HoldsNul(file) && fs::is_regular_file(file, ignored);
}

std::optional<std::string> Read(const fs::path& file) {
    try {
        return Exists(file) ? std::optional(ReadOrThrow(file)) : std::nullopt;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::string ReadOrThrow(const fs::path& file) {
    Begin(Step::Read, file);
    return OpenFile(file, O_RDONLY).ReadAll();
}

void Write(const fs::path& file, std::string_view bytes, Obstacle obstacle) {
    CheckPath(file);
    const fs::path folder = MakeFolderOf(file);
    // A few fixed names, so that what a killed run left behind is reused and never piles up. The draft is the
    // game's own: whatever lies at its name, such as a link, is removed or dealt with as `obstacle` says,
    // never written through. What still stays there, as an immutable file does, is gone around.
    const std::vector<fs::path> drafts = DraftsOf(file);
    fs::path draft;
    try {
        for (auto name = drafts.begin(); draft.empty(); ++name) {
            Begin(Step::Create, *name);
            try {
                ClearDraft(*name, obstacle);
                draft = *name;
            } catch (const std::system_error& failure) {
                if (name + 1 == drafts.end())
                    throw;
                ReportGoneAround(*name, name[1], failure);
            }
        }
        OpenFile output(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        output.WriteAll(bytes);
        output.Sync();
        Begin(Step::Rename, file);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        if (!draft.empty())
            unlink(draft.c_str());
        throw;
    }
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Copy(const fs::path& from, const fs::path& to) {
    Write(to, ReadOrThrow(from));
}

void Append(const fs::path& file, std::string_view bytes) {
    CheckPath(file);
    MakeFolderOf(file);
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

void Remove(const fs::path& path) {
    CheckPath(path);
    Begin(Step::Remove, path);
    fs::remove_all(path);
}

bool RemoveDraft(const fs::path& file, Obstacle obstacle) {
    try {
        CheckPath(file);
    } catch (const std::system_error& failure) {
        Log::Warning("The drafts of a name that holds a NUL cannot be cleared: {}", failure.what());
        return false;
    }
    bool cleared = true;
    for (const fs::path& draft : DraftsOf(file)) {
        std::error_code absent;
        const fs::file_status status = fs::symlink_status(draft, absent);
        // In a folder of the user's, only a file or a link can be the game's draft.
        const bool isOwn =
            obstacle == Obstacle::SetAside || fs::is_regular_file(status) || fs::is_symlink(status);
        if (!fs::exists(status) || !isOwn)
            continue;
        try {
            Begin(Step::Remove, draft);
            ClearDraft(draft, obstacle);
        } catch (const std::system_error& failure) {
            Log::Warning("The draft {} could not be cleared: {}", draft.string(), failure.what());
            cleared = false;
        }
    }
    return cleared;
}

std::vector<fs::path> DraftsOf(const fs::path& file) {
    std::vector<fs::path> drafts{fs::path(file) += ".tmp"};
    for (int number = 2; number <= kDraftNames; ++number)
        drafts.push_back(fs::path(file) += ".tmp" + std::to_string(number));
    return drafts;
}

std::optional<fs::path> DraftFor(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0)
        return std::nullopt;
    const fs::path file = path.parent_path() / name.substr(0, at);
    return std::ranges::count(DraftsOf(file), path) ? std::optional(file) : std::nullopt;
}

fs::path SetAside(const fs::path& path) {
    CheckPath(path);
    // Else the name would be the folder's, or nothing's.
    if (const fs::path name = path.filename(); name.empty() || name == "." || name == "..")
        throw std::system_error(EINVAL, std::generic_category(), path.string());
    fs::path aside = path.string() + ".damaged";
    std::error_code absent;
    for (int number = 2; fs::exists(fs::symlink_status(aside, absent)); ++number) {
        if (number > kMostSetAside)
            throw std::system_error(EEXIST, std::generic_category(), path.string());
        aside = path.string() + ".damaged" + std::to_string(number);
    }
    Begin(Step::Rename, path);
    fs::rename(path, aside);
    return aside;
}

void SetFaultHook(FaultHook hook) {
    const std::scoped_lock lock(g_HookMutex);
    g_FaultHook = std::move(hook);
}

} // namespace plumette::Files
