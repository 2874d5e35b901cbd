#include "crosspromo/cache/VeltoNetworkContentProvider.h"

#include "base/BackgroundWork.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "crosspromo/network/VeltoNetworkService.h"
#include "data/config/ConfigurationRecords.h"
#include "engine/render/Texture.h"
#include "framework/core/Veltolog.h"
#include "native/NativeUtilitiesInitializer.h"
#include "native/Utils.h"
#include "platform/PerRun.h"
#include "platform/network/Network.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "toolkit/timing/UpdateRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <future>
#include <set>
#include <span>

namespace plumette {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTexturePrefix = "VeltoNetworkContent:";

struct Batch {
    std::vector<std::string> uris;
    Callback<> downloadCompleted;
};

struct State {
    std::deque<Batch> queue;
    std::optional<Batch> current;
    std::size_t requestCount = 0;
    std::size_t completedCount = 0;
    std::vector<std::shared_ptr<CachedDownloadRequest>> activeRequests;
    /// Requests of the current batch for an address that an earlier one of it is still asking for.
    std::vector<std::shared_ptr<CachedDownloadRequest>> repeats;
    std::vector<std::shared_ptr<CachedDownloadRequest>> completedDownloads;
    /// Escaped absolute address to file.
    std::map<std::string, fs::path, std::less<>> available;
    bool canSave = true;

    std::deque<std::vector<std::string>> cleanupQueue;
    bool processingCleanup = false;
    std::set<fs::path> keep;
    int keepListsReceived = 0;
    int participants = 0;

    /// The files that the cache has written, which alone its clean-up may delete; read at first use.
    std::optional<std::set<fs::path>> written;

    /// The ended batch's downloads that are still to be written, one after the other beside the frames,
    /// the files already written for it, and what follows once they all are.
    std::deque<std::shared_ptr<CachedDownloadRequest>> toWrite;
    std::set<fs::path> writtenForBatch;
    Callback<> afterWrites;
    /// The file being written, and the error that its writing ends with, empty when it succeeded.
    struct Writing {
        fs::path file;
        std::string uri;
        std::future<std::string> error;
    };
    std::optional<Writing> writing;
};

State& TheState() {
    return PerRun<State>();
}

fs::path Root() {
    return Utils::PersistentDataPath();
}

fs::path Folder() {
    return CachedDownloadRequest::FolderOf(Root());
}

/// Beside the cache's folder, where no address can name it: one path a line, relative to the folder.
fs::path WrittenListFile() {
    return Root() / "prod-written.txt";
}

void SaveWrittenList() {
    std::string text;
    for (const fs::path& file : *TheState().written)
        text += file.lexically_relative(Folder()).generic_string() + "\n";
    Files::Write(WrittenListFile(), text);
}

/// A list that could not be saved only keeps the next runs from deleting what they no longer need.
void TrySaveWrittenList() {
    try {
        SaveWrittenList();
    } catch (const std::exception& failure) {
        Veltolog::LogWarning(std::string("Can't save the list of cached files: ") + failure.what());
    }
}

/// Whether anything, a link too, lies at the path.
bool IsTaken(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Removes a file that the cache wrote, with the drafts that writes of it killed midway may have left;
/// whether none of them is left.
bool RemoveWithDraft(const fs::path& file) {
    std::error_code error;
    if (!fs::remove(file, error) && error)
        return false;
    return Files::RemoveDraft(file);
}

std::set<fs::path>& WrittenFiles() {
    std::optional<std::set<fs::path>>& written = TheState().written;
    if (written)
        return *written;
    written.emplace();
    const fs::path folder = Folder();
    // What a write killed midway left is neither the list nor a file of the cache, and goes before the cache
    // weighs or writes anything. A draft of a name that the cache never wrote is not its own, and stays.
    Files::RemoveDraft(WrittenListFile());
    const auto removeDrafts = [&] {
        for (const fs::path& file : *written)
            Files::RemoveDraft(file);
    };
    if (const auto text = Files::Read(WrittenListFile())) {
        std::vector<std::string> lines = Split(*text, "\n");
        if (lines.back().empty())
            lines.pop_back();
        // A damaged line, such as one of zeros, names no file of the cache: it is not taken for one, nor for
        // the folder, nor for anything outside.
        int damaged = 0;
        for (const std::string& line : lines) {
            const fs::path file = (folder / line).lexically_normal();
            if (!CachedDownloadRequest::IsLocalName(line))
                ++damaged;
            else if (CachedDownloadRequest::LiesPlainlyIn(file, folder))
                written->insert(file);
        }
        removeDrafts();
        if (damaged > 0) {
            Veltolog::LogWarning(WrittenListFile().string() + " is damaged: " + std::to_string(damaged) +
                                 " of its " + std::to_string(lines.size()) +
                                 " lines named no file of the cache, and were dropped from it");
            TrySaveWrittenList();
        }
        return *written;
    }
    // A cache kept before this list: only the cache ever wrote in its folder, so the files directly inside
    // are its own.
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(folder, error))) {
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (fs::is_regular_file(entry.symlink_status(error)))
                written->insert(entry.path().lexically_normal());
        }
    }
    removeDrafts();
    std::erase_if(*written, [](const fs::path& file) { return !IsTaken(file); });
    if (!written->empty())
        TrySaveWrittenList();
    return *written;
}

/// The files that the cache wrote and that are still there, oldest first, with their sizes. A draft that a
/// killed write left and that could not be removed weighs with its file, which may be gone.
std::vector<std::pair<fs::path, std::int64_t>> WrittenOldestFirst() {
    std::vector<std::tuple<fs::file_time_type, fs::path, std::int64_t>> found;
    for (const fs::path& file : WrittenFiles()) {
        std::optional<fs::file_time_type> time;
        std::int64_t size = 0;
        std::error_code error;
        std::vector<fs::path> parts = Files::DraftsOf(file);
        parts.insert(parts.begin(), file);
        for (const fs::path& part : parts) {
            if (part != file && !fs::is_regular_file(fs::symlink_status(part, error)))
                continue;
            const auto bytes = fs::file_size(part, error);
            const auto written = error ? fs::file_time_type() : fs::last_write_time(part, error);
            if (error)
                continue;
            size += static_cast<std::int64_t>(bytes);
            time = std::max(time.value_or(written), written);
        }
        if (time)
            found.emplace_back(*time, file, size);
    }
    std::ranges::sort(found);
    std::vector<std::pair<fs::path, std::int64_t>> files;
    for (auto& [time, file, size] : found)
        files.emplace_back(std::move(file), size);
    return files;
}

/// Whether the file is being written beside the frames, which no clean-up may delete meanwhile.
bool IsBeingWritten(const fs::path& file) {
    const std::optional<State::Writing>& writing = TheState().writing;
    return writing && writing->file == file;
}

/// Deletes the oldest files that the cache wrote, bar those spared, until `enough` says so; whether it did.
bool GiveWayUntil(const std::function<bool()>& enough, const std::set<fs::path>& spared = {}) {
    if (enough())
        return true;
    State& state = TheState();
    bool done = false, changed = false;
    for (const auto& [file, size] : WrittenOldestFirst()) {
        if (spared.contains(file) || IsBeingWritten(file) ||
            !CachedDownloadRequest::LiesPlainlyIn(file, Folder()) || !RemoveWithDraft(file))
            continue;
        WrittenFiles().erase(file);
        changed = true;
        // What is gone has no picture to give in this run either.
        std::erase_if(state.available, [&](const auto& entry) { return entry.second == file; });
        if ((done = enough()))
            break;
    }
    if (changed)
        TrySaveWrittenList();
    return done;
}

/// Whether `bytes` more for `file` fit under the cap and above the least free space, once the oldest other
/// files that the cache wrote, bar the spared ones, have given way where they must.
bool MakeRoom(const fs::path& file, std::int64_t bytes, std::set<fs::path> spared) {
    spared.insert(file);
    // What would be left once the files that may give way are gone: the rest, and the room that they free.
    const auto fitsWith = [&](std::int64_t freed) {
        std::int64_t cached = 0;
        for (const auto& [other, size] : WrittenOldestFirst())
            cached += other == file ? 0 : size;
        return cached - freed + bytes <= VeltoNetworkContentProvider::kMostCacheBytes &&
               Utils::GetAvailableFreeSpace() + freed - bytes >=
                   VeltoNetworkContentProvider::LeastFreeSpaceAfterWrite();
    };
    // Nothing gives way for a file that would not fit even then.
    std::int64_t mayGiveWay = 0;
    for (const auto& [other, size] : WrittenOldestFirst()) {
        if (!spared.contains(other) && CachedDownloadRequest::LiesPlainlyIn(other, Folder()))
            mayGiveWay += size;
    }
    if (!fitsWith(mayGiveWay))
        return false;
    return GiveWayUntil([&] { return fitsWith(0); }, spared);
}

/// A cached file held open: what a texture decodes from, which neither the cache's clean-up nor a newer
/// download of its address can take away.
class HeldFile {
public:
    static std::shared_ptr<const HeldFile> Open(const fs::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        return descriptor < 0 ? nullptr : std::shared_ptr<const HeldFile>(new HeldFile(descriptor));
    }
    HeldFile(const HeldFile&) = delete;
    ~HeldFile() { close(m_Descriptor); }

    /// The size that the picture's header claims, read forward once: a few kilobytes of a PNG, and of a
    /// JPEG the few bytes that lead from each segment to the next, up to its frame's header. Nothing when
    /// there is none, or the file cannot be read.
    std::optional<IVec2> PictureSize() const {
        return Image::ReadSize([this](std::size_t at, std::span<char> into) { return ReadAt(at, into); },
                               Size());
    }

    std::optional<std::string> ReadAll() const { return Read(Size()); }

private:
    explicit HeldFile(int descriptor) : m_Descriptor(descriptor) {}

    std::size_t Size() const {
        struct stat facts {};
        return fstat(m_Descriptor, &facts) == 0 ? static_cast<std::size_t>(facts.st_size) : 0;
    }

    /// Fills `into` from offset `at` on, and tells how many bytes it read: fewer only at the end, or where
    /// the file cannot be read.
    std::size_t ReadAt(std::size_t at, std::span<char> into) const {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t read =
                pread(m_Descriptor, into.data() + done, into.size() - done, static_cast<off_t>(at + done));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                break;
            done += static_cast<std::size_t>(read);
        }
        return done;
    }

    /// The first `count` bytes, or all there are; nothing when the file cannot be read.
    std::optional<std::string> Read(std::size_t count) const {
        std::string bytes(count, '\0');
        const std::size_t done = ReadAt(0, bytes);
        if (done < count && done < Size())
            return std::nullopt;
        bytes.resize(done);
        return bytes;
    }

    int m_Descriptor;
};

void StartNextBatch();

std::shared_ptr<CachedDownloadRequest> TakeActive(CachedDownloadRequest& request) {
    auto& active = TheState().activeRequests;
    const auto found = std::ranges::find(active, &request, &std::shared_ptr<CachedDownloadRequest>::get);
    if (found == active.end())
        return nullptr;
    auto taken = *found;
    active.erase(found);
    return taken;
}

void Unsubscribe(CachedDownloadRequest& request) {
    request.Completed.Clear();
    request.Failed.Clear();
}

void LogDebug(std::string_view type, TelemetryParameters parameters) {
    VeltoTelemetry::LogDebug(type, std::move(parameters));
}

/// Whether the storage lets the batch be written.
bool CheckStorage(CachedDownloadRequest& last) {
    State& state = TheState();
    if (state.canSave && Utils::GetAvailableFreeSpace() <= VeltoNetworkContentProvider::MIN_REQUIRED_SPACE) {
        state.canSave = false;
        Unsubscribe(last);
        LogDebug("VeltoNetworkHubImageDiskWriteFail",
                 {{"Error", "DiskFull"}, {"Filename", last.RemoteUri()}});
    }
    return state.canSave;
}

void EndBatch(const Callback<>& then) {
    State& state = TheState();
    state.completedDownloads.clear();
    const Callback<> callback = state.current ? state.current->downloadCompleted : Callback<>();
    callback();
    state.completedCount = 0;
    state.current.reset();
    StartNextBatch();
    then();
}

void PollWriting();

/// Starts to write the next download of the ended batch that can be, on a thread of its own, so that the
/// frame never waits for a whole body to reach the disk; once none is left, ends the batch.
void WriteNext() {
    State& state = TheState();
    while (!state.toWrite.empty()) {
        const std::shared_ptr<CachedDownloadRequest> download = std::move(state.toWrite.front());
        state.toWrite.pop_front();
        std::optional<std::string> bytes = download->TakeDownloadedBytes();
        if (!bytes || bytes->empty()) {
            Veltolog::LogError("Can't save " + download->LocalUri().string());
            state.available.erase(download->RemoteUri());
            continue;
        }
        const fs::path& file = download->LocalUri();
        // Writing goes through a draft beside the file, which must be no link either.
        const fs::path draft = fs::path(file) += ".tmp";
        if (!CachedDownloadRequest::LiesPlainlyIn(file, Folder()) ||
            !CachedDownloadRequest::LiesPlainlyIn(draft, Folder())) {
            Veltolog::LogError("Can't save " + file.string() + ": a link is in the way");
            state.available.erase(download->RemoteUri());
            continue;
        }
        // The batch's own files stay, and the game keeps the room that it needs.
        if (!MakeRoom(file.lexically_normal(), std::ssize(*bytes), state.writtenForBatch)) {
            Veltolog::LogWarning("No room to save " + file.string());
            state.available.erase(download->RemoteUri());
            continue;
        }
        state.writtenForBatch.insert(file.lexically_normal());
        try {
            // Listed before it exists, so that no file of the cache is ever left off the list.
            if (WrittenFiles().insert(file.lexically_normal()).second)
                SaveWrittenList();
        } catch (const std::exception& error) {
            Veltolog::LogError("Can't save " + download->LocalUri().string() + ": " + error.what());
            state.available.erase(download->RemoteUri());
            continue;
        }
        // The thread frees the bytes once they are on the disk. A scripted run waits for it before each
        // frame, as for the decoding threads.
        BackgroundWork::Begin();
        state.writing =
            State::Writing{file.lexically_normal(), download->RemoteUri(),
                           std::async(std::launch::async, [file, bytes = std::move(*bytes)]() mutable {
                               const struct Ending {
                                   ~Ending() { BackgroundWork::End(); }
                               } ending;
                               std::string error;
                               try {
                                   Files::Write(file, bytes);
                               } catch (const std::exception& failure) {
                                   error = failure.what();
                               }
                               std::string().swap(bytes);
                               return error;
                           })};
        UpdateRunner::UpdateCallback.Add(&PollWriting);
        return;
    }
    state.writtenForBatch.clear();
    EndBatch(std::exchange(state.afterWrites, {}));
}

void PollWriting() {
    State& state = TheState();
    // A headless frame takes no time, and waits a while for the disk as it does for an answer.
    const std::chrono::milliseconds patience(Network::WaitPerFrameMilliseconds());
    if (state.writing && state.writing->error.wait_for(patience) != std::future_status::ready)
        return;
    UpdateRunner::UpdateCallback.Remove(&PollWriting);
    if (!state.writing)
        return;
    State::Writing written = std::move(*std::exchange(state.writing, std::nullopt));
    if (const std::string error = written.error.get(); !error.empty()) {
        Veltolog::LogError("Can't save " + written.file.string() + ": " + error);
        state.available.erase(written.uri);
    }
    WriteNext();
}

/// Ends the batch once its last request has ended, `then` after it: at once when there is nothing to write,
/// else once its downloads are on the disk, in a later frame.
void CheckBatch(CachedDownloadRequest& last, const Callback<>& then) {
    State& state = TheState();
    if (state.completedCount != state.requestCount)
        return then();
    if (CheckStorage(last)) {
        state.toWrite.assign(state.completedDownloads.begin(), state.completedDownloads.end());
        state.afterWrites = then;
        WriteNext();
        return;
    }
    // Nothing was written, so these addresses have no picture to give.
    for (const auto& download : state.completedDownloads)
        state.available.erase(download->RemoteUri());
    EndBatch(then);
}

void OnRequestCompleted(CachedDownloadRequest& request);
void OnRequestFailed(CachedDownloadRequest& request);

void Send(const std::shared_ptr<CachedDownloadRequest>& request) {
    request->Completed.Add(&OnRequestCompleted);
    request->Failed.Add(&OnRequestFailed);
    TheState().activeRequests.push_back(request);
    request->Send();
}

/// Whether the request waits for one before it in its batch, for the same address.
bool WaitsAsARepeat(const std::shared_ptr<CachedDownloadRequest>& request) {
    State& state = TheState();
    const auto sameAddress = [&](const auto& other) { return other->RemoteUri() == request->RemoteUri(); };
    if (std::ranges::none_of(state.activeRequests, sameAddress) &&
        std::ranges::none_of(state.repeats, sameAddress))
        return false;
    state.repeats.push_back(request);
    return true;
}

/// A batch may name an address more than once. Its repeats end as the first request for it did, without
/// asking the server again, one after the other.
void EndRepeatsOf(const CachedDownloadRequest& first, bool completed) {
    auto& repeats = TheState().repeats;
    const auto next = std::ranges::find_if(
        repeats, [&](const auto& repeat) { return repeat->RemoteUri() == first.RemoteUri(); });
    if (next == repeats.end())
        return;
    const auto request = *next;
    repeats.erase(next);
    request->Completed.Add(&OnRequestCompleted);
    request->Failed.Add(&OnRequestFailed);
    TheState().activeRequests.push_back(request);
    request->EndAs(first, completed);
}

void OnRequestCompleted(CachedDownloadRequest& request) {
    State& state = TheState();
    const auto keep = TakeActive(request);
    Unsubscribe(request);
    state.available.insert_or_assign(request.RemoteUri(), request.LocalUri());
    if (request.DownloadedBytes() && keep)
        state.completedDownloads.push_back(keep);
    ++state.completedCount;
    // The request that ends a batch is told of after the batch's end, which may come in a later frame.
    const auto told = request.weak_from_this().lock();
    CheckBatch(request, [told, &request] {
        CachedDownloadRequest& ended = told ? *told : request;
        VeltoNetworkContentProvider::DownloadCompleted(ended);
        EndRepeatsOf(ended, true);
    });
}

void OnRequestFailed(CachedDownloadRequest& request) {
    State& state = TheState();
    const auto keep = TakeActive(request);
    ++state.completedCount;
    const auto told = request.weak_from_this().lock();
    CheckBatch(request, [told, &request] {
        CachedDownloadRequest& ended = told ? *told : request;
        Unsubscribe(ended);
        LogDebug("VeltoNetworkHubImageDownloadFailed",
                 {{"Error", ended.Error()},
                  {"ErrorCode", FormatText("{0}", ended.ResponseCode())},
                  {"Filename", ended.RemoteUri()}});
        VeltoNetworkContentProvider::DownloadFailed(ended);
        EndRepeatsOf(ended, false);
    });
}

void StartNextBatch() {
    State& state = TheState();
    if (state.current || state.queue.empty())
        return;
    state.current = std::move(state.queue.front());
    state.queue.pop_front();
    state.requestCount = state.current->uris.size();
    state.completedCount = 0;
    // A request that is answered from its file, or fails at once, may end this batch and start the next
    // inside this loop.
    const std::vector<std::string> uris = state.current->uris;
    if (uris.empty()) {
        const Callback<> callback = state.current->downloadCompleted;
        state.current.reset();
        callback();
        StartNextBatch();
        return;
    }
    for (const std::string& uri : uris) {
        const auto request = std::make_shared<CachedDownloadRequest>(uri);
        if (!WaitsAsARepeat(request))
            Send(request);
    }
}

void RunCleanup() {
    const VeltoNetworkConfiguration* configuration = VeltoNetworkService::Configuration();
    if (!configuration)
        return;
    const auto local = CachedDownloadRequest::LocalPathOf(configuration->BaseURI(), Root());
    if (!local)
        return;
    // Only files that the cache wrote itself, and only inside its own folder, whatever the address says.
    const fs::path folder = local->parent_path().lexically_normal();
    const std::set<fs::path>& keep = TheState().keep;
    std::set<fs::path>& written = WrittenFiles();
    bool changed = false;
    for (auto file = written.begin(); file != written.end();) {
        if (file->parent_path() != folder || keep.contains(*file) || IsBeingWritten(*file)) {
            ++file;
            continue;
        }
        // A link in the way is left alone, and so is a file that will not go; the first is no file of ours.
        if (CachedDownloadRequest::LiesPlainlyIn(*file, Folder()) && !RemoveWithDraft(*file)) {
            ++file;
            continue;
        }
        file = written.erase(file);
        changed = true;
    }
    if (changed)
        TrySaveWrittenList();
}

void ProcessCleanupQueue() {
    State& state = TheState();
    if (state.processingCleanup)
        return;
    state.processingCleanup = true;
    const fs::path root = Root();
    while (!state.cleanupQueue.empty()) {
        const std::vector<std::string> uris = std::move(state.cleanupQueue.front());
        state.cleanupQueue.pop_front();
        for (const std::string& uri : uris) {
            if (const auto local = CachedDownloadRequest::LocalPathOf(uri, root))
                state.keep.insert(local->lexically_normal());
        }
        if (++state.keepListsReceived >= state.participants) {
            RunCleanup();
            break;
        }
    }
    state.processingCleanup = false;
}

} // namespace

void VeltoNetworkContentProvider::Download(const std::vector<std::string>& uris, Callback<> callback,
                                           bool queueCleanup) {
    TheState().queue.push_back({uris, std::move(callback)});
    if (queueCleanup)
        QueueCachedAssetsCleanup(uris);
    StartNextBatch();
}

std::int64_t VeltoNetworkContentProvider::LeastFreeSpaceAfterWrite() {
    const std::int64_t launch = FrameworkSettings::GetOrDefault<NativeUtilitiesSettings>()->RequiredFreeSpace;
    return std::max<std::int64_t>(launch, 0) + kSpareSpace;
}

void VeltoNetworkContentProvider::Open() {
    WrittenFiles();
}

void VeltoNetworkContentProvider::GiveWay(std::int64_t bytes) {
    GiveWayUntil([bytes] { return Utils::GetAvailableFreeSpace() >= bytes; });
}

void VeltoNetworkContentProvider::RequiresCachedAssetCleanup() {
    ++TheState().participants;
}

void VeltoNetworkContentProvider::QueueCachedAssetsCleanup(const std::vector<std::string>& uris) {
    TheState().cleanupQueue.push_back(uris);
    ProcessCleanupQueue();
}

std::shared_ptr<Texture> VeltoNetworkContentProvider::GetTextureForUri(std::string_view assetName) {
    if (assetName.empty())
        return nullptr;
    const auto uri = CachedDownloadRequest::AbsoluteUri(URIExtensions::BuildAssetURI(assetName));
    if (!uri)
        return nullptr;
    const auto local = GetLocalPath(*uri);
    return local ? LoadTexture(*local) : nullptr;
}

std::shared_ptr<Texture> VeltoNetworkContentProvider::GetTextureForRemoteURI(std::string_view uri) {
    const auto absolute = CachedDownloadRequest::AbsoluteUri(uri);
    const auto local = absolute ? GetLocalPath(*absolute) : std::nullopt;
    if (!local) {
        Veltolog::LogError(uri);
        return nullptr;
    }
    return LoadTexture(*local);
}

std::optional<fs::path> VeltoNetworkContentProvider::GetLocalPath(std::string_view uri) {
    const auto absolute = CachedDownloadRequest::AbsoluteUri(uri);
    if (!absolute)
        return std::nullopt;
    const auto& available = TheState().available;
    const auto found = available.find(*absolute);
    return found == available.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<Texture> VeltoNetworkContentProvider::LoadTexture(const fs::path& filePath) {
    // The file is held open, so that the cache's clean-up cannot take its bytes away, and is read and
    // decoded on the decoding threads: the frame that asks for a batch's pictures reads no more of each
    // than the header that gives its size.
    const std::shared_ptr<const HeldFile> held = Files::Exists(filePath) ? HeldFile::Open(filePath) : nullptr;
    const std::optional<IVec2> size = held ? held->PictureSize() : std::nullopt;
    // A cache kept before its pictures were bounded may hold one that is far too large to decode. One that
    // its header promised and that does not decode after all is drawn clear.
    auto texture = size && CachedDownloadRequest::FitsAsPicture(*size)
                       ? Texture::Deferred(
                             [held]() -> std::optional<Image> {
                                 try {
                                     return Image::Decode(held->ReadAll().value_or("")).value_or(Image());
                                 } catch (const std::bad_alloc&) {
                                     return Image();
                                 }
                             },
                             *size, 1)
                       : Texture::Create(Image());
    texture->Name = std::string(kTexturePrefix) + filePath.filename().string();
    texture->Wrap = TextureWrap::Clamp;
    texture->AllowsMipmaps = false;
    // Masks, whether by their name or by their folder's, are read for their alpha alone. Other pictures keep
    // their colours and their alpha as decoded.
    if (ToLower(filePath.generic_string()).find("mask") != std::string::npos)
        texture->Format = TextureFormat::Alpha8;
    texture->Preload();
    return texture;
}

bool VeltoNetworkContentProvider::IsCachedTexture(const Texture& texture) {
    return texture.Name.starts_with(kTexturePrefix);
}

int VeltoNetworkContentProvider::TextureCount() {
    return static_cast<int>(TheState().available.size());
}

int VeltoNetworkContentProvider::ActiveRequestsCount() {
    return static_cast<int>(TheState().activeRequests.size());
}

namespace URIExtensions {

std::string BuildAssetURI(std::string_view assetName) {
    const VeltoNetworkConfiguration* configuration = VeltoNetworkService::Configuration();
    if (!VeltoNetworkService::Get() || !configuration)
        return "";
    return FormatText(configuration->BaseURI(), assetName);
}

void BuildAssetURI(const ConfigURIs* config, std::vector<std::string>& uris) {
    if (!config || !VeltoNetworkService::Get())
        return;
    for (const auto& creative : config->Creatives)
        uris.push_back(BuildAssetURI(creative.URI));
}

} // namespace URIExtensions
} // namespace plumette
