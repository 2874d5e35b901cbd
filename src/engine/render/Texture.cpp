#include "engine/render/Texture.h"

#include "base/BackgroundWork.h"
#include "base/Log.h"
#include "engine/scene/Time.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_set>

#include <unistd.h>

namespace plumette {
namespace {

/// Further levels would mix neighbours in an atlas, whose padding is four pixels.
constexpr int kDeepestMipmap = 2;

void Premultiply(Image& image) {
    for (Color32& pixel : image.Pixels()) {
        if (pixel.a == 255)
            continue;
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
}

/// Textures are made and freed on any thread.
struct Registry {
    std::mutex mutex;
    std::unordered_set<const Texture*> textures;
};

Registry& LiveTextures() {
    static Registry registry;
    return registry;
}

void Register(const Texture* texture) {
    Registry& live = LiveTextures();
    const std::scoped_lock lock(live.mutex);
    live.textures.insert(texture);
}

/// Work for the decoding threads, which runs once: on one of them, or on the game's thread if that needs the
/// result before any of them has come to it.
struct DecodeJob {
    explicit DecodeJob(std::function<void()> work) : work(std::move(work)) {}

    void Run() {
        if (!taken.exchange(true))
            std::exchange(work, nullptr)();
    }
    /// Drops the work if nobody has started it; once started, it runs on and its result goes unread.
    void Cancel() {
        if (!taken.exchange(true))
            work = nullptr;
    }

    std::atomic<bool> taken = false;
    std::function<void()> work;
};

/// The future result of a decoding, read as a `std::future` is, which the reader does itself rather than
/// wait while the job is still queued.
template <class T>
struct Decoding {
    Decoding() = default;
    Decoding(std::future<T> future) : result(std::move(future)) {}

    bool valid() const { return result.valid(); }
    template <class Rep, class Period>
    std::future_status wait_for(std::chrono::duration<Rep, Period> time) const {
        return result.wait_for(time);
    }
    template <class Clock, class Duration>
    std::future_status wait_until(std::chrono::time_point<Clock, Duration> time) const {
        return result.wait_until(time);
    }
    T get() {
        if (job)
            std::exchange(job, nullptr)->Run();
        return result.get();
    }

    std::future<T> result;
    std::shared_ptr<DecodeJob> job;
};

/// A few threads that decode pictures in the order they were asked for. A screen asks for many at once, and
/// a thread for each would take every core from the game's thread as the screen is staged. The threads live
/// until the process ends, as a picture may: what the asset catalogue lends out does.
class DecodeQueue {
public:
    static constexpr int kThreads = 3;

    /// A process forked from one that decoded has the queue but none of its threads, and a lock or a
    /// signal of the queue's may wait there for good on threads that are not in it: it makes its own. The
    /// old one stays, as it cannot be taken apart safely.
    static DecodeQueue& Get() {
        static std::mutex making;
        static DecodeQueue* queue = nullptr;
        static pid_t owner = 0;
        const std::scoped_lock lock(making);
        if (const pid_t process = getpid(); !queue || owner != process) {
            queue = new DecodeQueue;
            owner = process;
        }
        return *queue;
    }

    void Push(std::shared_ptr<DecodeJob> job) {
        {
            const std::scoped_lock lock(m_Mutex);
            m_Jobs.push_back(std::move(job));
        }
        m_Arrived.notify_one();
    }

    bool IsIdle() {
        const std::scoped_lock lock(m_Mutex);
        return m_Jobs.empty() && m_Busy == 0;
    }

private:
    DecodeQueue() {
        for (int i = 0; i < kThreads; ++i)
            std::thread([this] { Serve(); }).detach();
    }

    void Serve() {
        for (;;) {
            std::shared_ptr<DecodeJob> job;
            {
                std::unique_lock lock(m_Mutex);
                m_Arrived.wait(lock, [this] { return !m_Jobs.empty(); });
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
                ++m_Busy;
            }
            job->Run();
            const std::scoped_lock lock(m_Mutex);
            --m_Busy;
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Arrived;
    std::deque<std::shared_ptr<DecodeJob>> m_Jobs;
    int m_Busy = 0;
};

/// Runs `work` on a decoding thread, which nobody waits for but the result's reader; one that is freed
/// while it decodes must not hold up the game's thread, so the job owns what it uses.
template <class Work>
Decoding<std::invoke_result_t<Work>> DecodeAside(Work work) {
    using Result = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    Decoding<Result> result(task->get_future());
    result.job = std::make_shared<DecodeJob>([task] { (*task)(); });
    DecodeQueue::Get().Push(result.job);
    return result;
}

/// The reduced copies that the asset build made of a picture of `size`, premultiplied; none when one of them
/// cannot be read or has not the size it should.
std::vector<Image> DecodeLevels(const std::vector<Texture::Decoder>& decoders, IVec2 size) {
    std::vector<Image> levels;
    for (const Texture::Decoder& decode : decoders) {
        std::optional<Image> level = decode();
        size = glm::max(size / 2, IVec2(1));
        if (!level || level->Size() != size)
            return {};
        Premultiply(*level);
        levels.push_back(std::move(*level));
    }
    return levels;
}

/// The arguments that GL takes for pixels laid out as a format keeps them.
struct Layout {
    GLenum internal = GL_RGBA8, format = GL_RGBA, type = GL_UNSIGNED_BYTE;
};

Layout LayoutOf(TextureFormat format) {
    switch (format) {
    case TextureFormat::Rgba32: return {};
    case TextureFormat::Alpha8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case TextureFormat::Rgb24: return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE};
    case TextureFormat::Rgb565: return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    }
    return {};
}

/// The bytes that `format` keeps of a pixel as GL takes it.
std::size_t PackedBytesPerPixel(TextureFormat format) {
    switch (format) {
    case TextureFormat::Rgba32: return 4;
    case TextureFormat::Alpha8: return 1;
    case TextureFormat::Rgb24: return 3;
    case TextureFormat::Rgb565: return 2;
    }
    return 4;
}

/// Premultiplied pixels laid out as `format` keeps them, which must be a format of fewer than four bytes.
/// Colours in 16 bits are taken as the asset build rounded them, which loses nothing more.
std::vector<std::uint8_t> Pack(TextureFormat format, std::span<const Color32> pixels) {
    std::vector<std::uint8_t> bytes(pixels.size() * PackedBytesPerPixel(format));
    std::uint8_t* out = bytes.data();
    if (format == TextureFormat::Alpha8) {
        for (const Color32& pixel : pixels)
            *out++ = pixel.a;
    } else if (format == TextureFormat::Rgb24) {
        for (const Color32& pixel : pixels) {
            *out++ = pixel.r;
            *out++ = pixel.g;
            *out++ = pixel.b;
        }
    } else if (format == TextureFormat::Rgb565) {
        for (const Color32& pixel : pixels) {
            const auto packed =
                static_cast<std::uint16_t>((pixel.r >> 3) << 11 | (pixel.g >> 2) << 5 | pixel.b >> 3);
            std::memcpy(out, &packed, sizeof packed);
            out += sizeof packed;
        }
    }
    return bytes;
}

/// Writes `size` pixels from `origin` into level `level` of the bound texture, laid out as `format` keeps
/// them.
void WritePacked(TextureFormat format, int level, IVec2 origin, IVec2 size, const void* data) {
    const Layout layout = LayoutOf(format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, origin.x, origin.y, size.x, size.y, layout.format, layout.type,
                    data);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Writes premultiplied pixels, `size` of them from `origin`, into level `level` of the bound texture.
void WritePixels(TextureFormat format, int level, IVec2 origin, IVec2 size, std::span<const Color32> pixels) {
    if (format == TextureFormat::Rgba32)
        WritePacked(format, level, origin, size, pixels.data());
    else
        WritePacked(format, level, origin, size, Pack(format, pixels).data());
}

/// A picture decoded for the GPU, premultiplied. Where its format keeps fewer bytes a pixel, the thread that
/// decoded it has packed it as GL takes it, so that the upload is a plain copy.
struct Prepared {
    Image image;
    IVec2 size{};
    TextureFormat format = TextureFormat::Rgba32;
    std::vector<std::uint8_t> packed;

    static Prepared Of(Image premultiplied, TextureFormat format) {
        Prepared prepared{.size = premultiplied.Size(), .format = format};
        if (format == TextureFormat::Rgba32 || premultiplied.IsEmpty())
            prepared.image = std::move(premultiplied);
        else
            prepared.packed = Pack(format, premultiplied.Pixels());
        return prepared;
    }
    bool IsEmpty() const { return image.IsEmpty() && packed.empty(); }
    /// Whether its bytes are laid out as `wanted` keeps them.
    bool Fits(TextureFormat wanted) const { return image.IsEmpty() ? format == wanted : true; }
    /// Writes `rows` of its rows from `firstRow` into level 0 of the bound texture, as `wanted` keeps them.
    void WriteRows(TextureFormat wanted, int firstRow, int rows) const {
        const auto width = static_cast<std::size_t>(size.x);
        const auto first = static_cast<std::size_t>(firstRow) * width;
        if (packed.empty())
            WritePixels(wanted, 0, {0, firstRow}, {size.x, rows},
                        image.Pixels().subspan(first, static_cast<std::size_t>(rows) * width));
        else
            WritePacked(format, 0, {0, firstRow}, {size.x, rows},
                        packed.data() + first * PackedBytesPerPixel(format));
    }
};

/// Makes level `level` of the bound texture, of this size, with undefined pixels.
void Allocate(TextureFormat format, int level, IVec2 size) {
    const Layout layout = LayoutOf(format);
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(layout.internal), size.x, size.y, 0, layout.format,
                 layout.type, nullptr);
}

/// What a pixel takes on the GPU. Software GL widens 8-bit colour to four bytes.
std::size_t BytesPerPixel(TextureFormat format) {
    return format == TextureFormat::Alpha8 ? 1 : format == TextureFormat::Rgb565 ? 2 : 4;
}

/// Each pixel the mean of the four below it, as the GPU would make the next level of premultiplied pixels.
Image HalfSize(const Image& image) {
    Image half(std::max(image.Width() / 2, 1), std::max(image.Height() / 2, 1));
    const auto clampX = [&](int x) { return std::min(x, image.Width() - 1); };
    const auto clampY = [&](int y) { return std::min(y, image.Height() - 1); };
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const Color32 pixels[] = {
                image.At(clampX(2 * x), clampY(2 * y)), image.At(clampX(2 * x + 1), clampY(2 * y)),
                image.At(clampX(2 * x), clampY(2 * y + 1)), image.At(clampX(2 * x + 1), clampY(2 * y + 1))};
            const auto mean = [&](std::uint8_t Color32::*channel) {
                int sum = 2;
                for (const Color32& pixel : pixels)
                    sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

/// What goes to the GPU of a deferred picture of `size`: what `decoding` made early, if it is laid out as
/// `format` keeps it, or else what `decode` reads now. Clear where it cannot be read.
Prepared ForUpload(Decoding<std::optional<Prepared>>& decoding, const Texture::Decoder& decode, IVec2 size,
                   TextureFormat format, std::string_view name) {
    std::optional<Prepared> prepared;
    bool failed = false;
    if (decoding.valid()) {
        prepared = decoding.get();
        failed = !prepared;
    }
    if (!failed && (!prepared || !prepared->Fits(format))) {
        prepared.reset();
        if (std::optional<Image> image = decode()) {
            Premultiply(*image);
            prepared = Prepared::Of(std::move(*image), format);
        }
    }
    if (!prepared) {
        Log::Error("Cannot read the picture {}", name);
        prepared = Prepared::Of(Image(size.x, size.y), format);
    }
    if (prepared->IsEmpty())
        prepared = Prepared::Of(Image(1, 1), format);
    return std::move(*prepared);
}

/// The textures that wait for `UploadStaged`, oldest first. Only the game's thread uses it.
std::vector<const Texture*>& Staged() {
    static auto* staged = new std::vector<const Texture*>;
    return *staged;
}

} // namespace

struct Texture::Source {
    Decoder decode;
    Decoding<std::optional<Prepared>> decoding;
    /// A staged picture between its decoding and the end of its upload.
    std::optional<Prepared> decoded;
    /// Its packed reduced copies, decoded as it was staged, until it is first drawn.
    Decoding<std::vector<Image>> levels;
    /// Staging asked for them, to come with the picture's decoding.
    bool wantsLevels = false;
};

/// The reduced copies of a picture, made on another thread: level 1 first, premultiplied.
struct Texture::Mipmaps {
    Decoding<std::vector<Image>> levels;
    /// The picture could not be read again, and stays as sharp as it is.
    bool failed = false;
    /// The levels are ready, as seen when a frame was gathered.
    bool arrived = false;
};

void Texture::NoticeArrivals() const {
    if (m_Mipmaps && !m_Mipmaps->arrived && !m_Mipmaps->failed &&
        m_Mipmaps->levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        m_Mipmaps->arrived = true;
        MarkChanged();
    }
}

Texture::Texture(Image image)
    : m_Size(image.Size()), m_Image(std::move(image)), m_LastUsedFrame(Time::FrameCount()) {
    Register(this);
    MarkChanged();
}

Texture::Texture(IVec2 size) : m_Size(size), m_LastUsedFrame(Time::FrameCount()) {
    Register(this);
    MarkChanged();
}

void Texture::MarkChanged() const {
    static std::atomic<std::uint64_t> changes = 0;
    m_Version = ++changes;
}

void Texture::MarkChanged(const PixelBox& box) const {
    const std::uint64_t from = m_Version;
    MarkChanged();
    NoteChangedWithin(from, std::span(&box, 1));
}

void Texture::NoteChangedWithin(std::uint64_t from, std::span<const PixelBox> boxes) const {
    // A frame or two back is as far as anyone compares.
    constexpr size_t kMostNotes = 4;
    if (m_Changes.size() == kMostNotes)
        m_Changes.erase(m_Changes.begin());
    m_Changes.push_back({from, Version(), {boxes.begin(), boxes.end()}});
}

std::optional<std::vector<PixelBox>> Texture::ChangedBetween(std::uint64_t from, std::uint64_t to) const {
    std::vector<PixelBox> changed;
    // Each note ends where the one after it begins, back from the newest.
    for (auto note = m_Changes.rbegin(); to != from; ++note) {
        note = std::find_if(note, m_Changes.rend(), [&](const Change& each) { return each.to == to; });
        if (note == m_Changes.rend())
            return std::nullopt;
        changed.insert(changed.end(), note->boxes.begin(), note->boxes.end());
        to = note->from;
        if (to == from)
            break;
    }
    return changed;
}

Texture::~Texture() {
    if (m_StagedRows >= 0)
        std::erase(Staged(), this);
    Registry& live = LiveTextures();
    const std::scoped_lock lock(live.mutex);
    live.textures.erase(this);
}

std::vector<const Texture*> Texture::Loaded() {
    Registry& live = LiveTextures();
    const std::scoped_lock lock(live.mutex);
    return {live.textures.begin(), live.textures.end()};
}

std::size_t Texture::MemorySize() const {
    std::size_t bytes = m_Image.Pixels().size() * sizeof(Color32);
    if (m_Gpu) {
        const std::size_t texels = static_cast<std::size_t>(m_Size.x) * static_cast<std::size_t>(m_Size.y);
        const std::size_t level = texels * BytesPerPixel(m_UploadedFormat);
        // The reduced copies add a third.
        bytes += m_HasMipmaps ? level * 4 / 3 : level;
    }
    return bytes;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    std::optional<Image> image = Image::Load(file);
    if (!image)
        return nullptr;
    auto texture = Create(std::move(*image));
    texture->Name = file.stem();
    texture->AllowsMipmaps = true;
    return texture;
}

std::shared_ptr<Texture> Texture::Deferred(Decoder decode, IVec2 size, float pixelsPerUnit) {
    auto texture = Create(Image());
    texture->m_Size = size;
    texture->m_PixelsPerUnit = pixelsPerUnit;
    texture->m_Source = std::make_unique<Source>(Source{std::move(decode)});
    return texture;
}

std::shared_ptr<Texture> Texture::Decoded(Image image, Decoder again) {
    auto texture = Deferred(std::move(again), image.Size(), 1);
    Premultiply(image);
    std::promise<std::optional<Prepared>> decoded;
    decoded.set_value(Prepared::Of(std::move(image), TextureFormat::Rgba32));
    texture->m_Source->decoding = decoded.get_future();
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto texture = Create(Image(1, 1, Color::White()));
    return texture;
}

const std::shared_ptr<Texture>& Texture::Transparent() {
    static const auto texture = Create(Image(1, 1));
    return texture;
}

const Image& Texture::Pixels() const {
    if (m_Source && m_Image.IsEmpty()) {
        // What an early decoding made is premultiplied for the GPU; these pixels are not.
        if (m_Source->decoding.valid())
            m_Source->decoding.get();
        m_Image = DecodeSource();
    }
    return m_Image;
}

Image Texture::CopyPixels() const {
    return m_Source && m_Image.IsEmpty() ? DecodeSource() : Pixels();
}

void Texture::SetPixels(Image image) {
    FinishStaging();
    m_Source.reset();
    m_Mipmaps.reset();
    PackedMipmaps.clear();
    m_HasMipmaps = false;
    m_Size = image.Size();
    m_Image = std::move(image);
    m_Gpu = {};
    MarkChanged();
}

void Texture::SetPixels(IVec2 origin, const Image& part) {
    if (glm::any(glm::lessThan(origin, IVec2(0))) || glm::any(glm::greaterThan(origin + part.Size(), m_Size)))
        throw std::out_of_range("The pixels lie outside the texture " + Name);
    Pixels();
    FinishStaging();
    m_Source.reset();
    PackedMipmaps.clear();
    MarkChanged({origin, origin + part.Size()});
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x)
            m_Image.At(origin.x + x, origin.y + y) = part.At(x, y);
    if (!m_Gpu)
        return;

    glBindTexture(GL_TEXTURE_2D, m_Gpu.Id());
    Image premultiplied = part;
    Premultiply(premultiplied);
    WritePixels(m_UploadedFormat, 0, origin, part.Size(), premultiplied.Pixels());
    m_Mipmaps.reset();
    m_HasMipmaps = false;
}

void Texture::Preload() const {
    if (!m_Source || IsResident() || !m_Image.IsEmpty() || m_Source->decoding.valid() || m_Source->decoded)
        return;
    // The reduced copies that staging asked for come with the picture, on the same thread.
    std::promise<std::vector<Image>> levels;
    std::vector<Decoder> decoders;
    if (std::exchange(m_Source->wantsLevels, false) && !m_HasMipmaps && !m_Source->levels.valid()) {
        m_Source->levels = levels.get_future();
        decoders = PackedMipmaps;
    }
    m_Source->decoding = DecodeAside([decode = m_Source->decode, decoders = std::move(decoders),
                                      levels = std::move(levels), size = m_Size, format = Format]() mutable {
        std::optional<Image> image = decode();
        std::optional<Prepared> prepared;
        if (image) {
            Premultiply(*image);
            prepared = Prepared::Of(std::move(*image), format);
        }
        if (!decoders.empty())
            levels.set_value(DecodeLevels(decoders, size));
        return prepared;
    });
}

void Texture::ForgoDecodingAhead() const {
    if (!m_Source || m_StagedRows >= 0 || m_Gpu)
        return;
    // Its reduced copies, if staging asked for them, come from the same work.
    if (m_Source->decoding.job)
        m_Source->decoding.job->Cancel();
    m_Source->decoding = {};
    m_Source->levels = {};
    m_Source->wantsLevels = false;
}

bool Texture::IsReady() const {
    if (!m_Source || m_Gpu || !m_Image.IsEmpty() || m_Source->decoded)
        return true;
    return m_Source->decoding.valid() &&
           m_Source->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::Stage(bool mayBeDrawnSmall) const {
    m_LastUsedFrame = Time::FrameCount();
    // A screen that is waiting to open may draw it small as it does, and then its reduced copies are
    // decoded already: with the picture, or on their own if that is on the GPU.
    if (mayBeDrawnSmall && m_Source && !PackedMipmaps.empty() && AllowsMipmaps &&
        Filter == TextureFilter::Smooth && !m_HasMipmaps && !m_Source->levels.valid()) {
        if (m_Source->decoding.valid() || m_Source->decoded || IsResident())
            m_Source->levels = DecodeAside(
                [decoders = PackedMipmaps, size = m_Size] { return DecodeLevels(decoders, size); });
        else
            m_Source->wantsLevels = true;
    }
    if (m_StagedRows >= 0 || IsResident() || !m_Source || !m_Image.IsEmpty())
        return;
    m_StagedRows = 0;
    Staged().push_back(this);
    DecodeStaged();
}

void Texture::DecodeStaged() {
    // Each decoded picture waits in main memory for its turn to upload: a screen's worth decoded at once
    // would add its whole size to the game's peak.
    constexpr std::size_t kMostWaitingBytes = 16 << 20;
    std::size_t waiting = 0;
    for (const Texture* texture : Staged()) {
        const Source& source = *texture->m_Source;
        const bool started = source.decoding.valid() || source.decoded;
        if (!started && waiting >= kMostWaitingBytes)
            return;
        if (!started)
            texture->Preload();
        waiting +=
            static_cast<std::size_t>(texture->m_Size.x) * static_cast<std::size_t>(texture->m_Size.y) * 4;
    }
}

bool Texture::IsResident() const {
    return m_Gpu && m_UploadedFormat == Format && m_StagedRows < 0;
}

void Texture::UploadStaged(std::size_t bytes) {
    std::erase_if(Staged(), [&](const Texture* texture) {
        return bytes > 0 && texture->IsReady() && texture->UploadPart(bytes);
    });
    DecodeStaged();
}

void Texture::UploadStagedWithin(std::chrono::microseconds time) {
    // A part at a time, so that the time is kept to within what a part takes.
    constexpr std::size_t kPartBytes = 1 << 20;
    const auto end = std::chrono::steady_clock::now() + time;
    while (!Staged().empty() && std::chrono::steady_clock::now() < end) {
        const Texture& texture = *Staged().front();
        const Source& source = *texture.m_Source;
        if (!source.decoded) {
            texture.Preload();
            if (!source.decoding.valid() || source.decoding.wait_until(end) != std::future_status::ready)
                break;
        }
        std::size_t bytes = kPartBytes;
        if (texture.UploadPart(bytes))
            Staged().erase(Staged().begin());
        DecodeStaged();
    }
}

bool Texture::IsDecodingIdle() {
    return DecodeQueue::Get().IsIdle();
}

void Texture::RunOnDecodingThread(std::function<void()> work) {
    BackgroundWork::Begin();
    DecodeQueue::Get().Push(std::make_shared<DecodeJob>([work = std::move(work)] {
        const struct Ending {
            ~Ending() { BackgroundWork::End(); }
        } ending;
        work();
    }));
}

std::size_t Texture::StagedCount() {
    return Staged().size();
}

void Texture::MakeGpuTexture() const {
    GLuint id = 0;
    glGenTextures(1, &id);
    m_Gpu = GpuObject(id, [](GLuint old) { glDeleteTextures(1, &old); });
    glBindTexture(GL_TEXTURE_2D, id);
    // Software GL sizes a texture's storage by these as its first level arrives: with the default filter
    // it would keep room for reduced copies that most pictures never get, a third more again.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_HasMipmaps = false;
    m_Mipmaps.reset();
    m_UploadedFormat = Format;
    if (Format == TextureFormat::Alpha8) {
        // Every channel reads the one byte, which is white premultiplied by that alpha.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

bool Texture::UploadPart(std::size_t& bytes) const {
    Source& source = *m_Source;
    if (!source.decoded)
        source.decoded = ForUpload(source.decoding, source.decode, m_Size, Format, Name);
    const Prepared& image = *source.decoded;
    if (!m_Gpu || m_UploadedFormat != Format) {
        MakeGpuTexture();
        Allocate(Format, 0, image.size);
        m_StagedRows = 0;
    } else {
        glBindTexture(GL_TEXTURE_2D, m_Gpu.Id());
    }
    const std::size_t rowBytes = static_cast<std::size_t>(image.size.x) * 4;
    constexpr std::size_t kFewestRows = 16;
    const auto left = static_cast<std::size_t>(image.size.y - m_StagedRows);
    const std::size_t rows = std::min(std::max(bytes / rowBytes, kFewestRows), left);
    image.WriteRows(Format, m_StagedRows, static_cast<int>(rows));
    m_StagedRows += static_cast<int>(rows);
    bytes -= std::min(bytes, rows * rowBytes);
    if (m_StagedRows < image.size.y)
        return false;
    m_StagedRows = -1;
    m_LastUsedFrame = Time::FrameCount();
    source.decoded.reset();
    return true;
}

void Texture::FinishStaging() const {
    if (m_StagedRows < 0)
        return;
    std::erase(Staged(), this);
    for (std::size_t all = std::numeric_limits<std::size_t>::max(); !UploadPart(all);)
        all = std::numeric_limits<std::size_t>::max();
}

bool Texture::HasMipmaps() const {
    if (m_HasMipmaps)
        return true;
    if (!PackedMipmaps.empty() && !m_Mipmaps) {
        // Decoded as the picture was staged, or now, which is quick at a quarter of the pixels and less. They
        // are not kept: most pictures are never drawn small. Waiting keeps what is drawn the same from frame
        // to frame.
        std::vector<Image> levels;
        if (m_Source && m_Source->levels.valid()) {
            try {
                levels = m_Source->levels.get();
            } catch (const std::future_error&) {
                // The picture's decoding failed before it came to them.
            }
        }
        if (levels.empty())
            levels = DecodeLevels(PackedMipmaps, m_Size);
        if (!levels.empty()) {
            UploadLevels(levels);
            return true;
        }
        Log::Error("The reduced copies of the picture {} cannot be read or do not match it", Name);
    }
    if (!m_Mipmaps) {
        // Pixels in main memory are copied, as the game may change them; a deferred picture decodes again.
        Decoder decode = m_Source && m_Image.IsEmpty() ? m_Source->decode : nullptr;
        std::optional<Image> copy = decode ? std::nullopt : std::optional(m_Image);
        m_Mipmaps = std::make_unique<Mipmaps>();
        m_Mipmaps->levels = DecodeAside([decode = std::move(decode), copy = std::move(copy)] {
            std::optional<Image> image = decode ? decode() : copy;
            if (!image || image->IsEmpty())
                return std::vector<Image>();
            Premultiply(*image);
            std::vector<Image> levels;
            for (int level = 1; level <= kDeepestMipmap && std::max(image->Width(), image->Height()) > 1;
                 ++level)
                image = levels.emplace_back(HalfSize(*image));
            return levels;
        });
    }
    if (m_Mipmaps->failed || !m_Mipmaps->arrived)
        return false;
    const std::vector<Image> levels = m_Mipmaps->levels.get();
    if (levels.empty()) {
        m_Mipmaps->failed = true;
        return false;
    }
    m_Mipmaps.reset();
    UploadLevels(levels);
    return true;
}

void Texture::UploadLevels(const std::vector<Image>& levels) const {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Image& level = levels[i];
        Allocate(m_UploadedFormat, static_cast<int>(i + 1), level.Size());
        WritePixels(m_UploadedFormat, static_cast<int>(i + 1), {0, 0}, level.Size(), level.Pixels());
    }
    m_HasMipmaps = true;
}

std::size_t Texture::ReleaseIfIdle(int frames) const {
    // Only a picture that can be read again, whole on the GPU, and with nothing of it on the way there.
    if (!m_Source || !m_Image.IsEmpty() || !IsResident() || m_Source->decoding.valid() || m_Source->decoded ||
        Time::FrameCount() - m_LastUsedFrame < frames)
        return 0;
    const std::size_t bytes = MemorySize();
    m_Gpu = {};
    m_HasMipmaps = false;
    m_Mipmaps.reset();
    m_Source->levels = {};
    m_Source->wantsLevels = false;
    return bytes;
}

Texture::Decoder Texture::GetDecoder() const {
    return m_Source ? m_Source->decode : nullptr;
}

Image Texture::DecodeSource() const {
    std::optional<Image> image = m_Source->decode();
    if (image)
        return std::move(*image);
    Log::Error("Cannot read the picture {}", Name);
    return Image(m_Size.x, m_Size.y);
}

void Texture::Bind(bool shrunk) const {
    m_LastUsedFrame = Time::FrameCount();
    FinishStaging();
    if (m_Gpu && m_UploadedFormat != Format)
        m_Gpu = {};
    if (m_Gpu) {
        glBindTexture(GL_TEXTURE_2D, m_Gpu.Id());
    } else {
        MakeGpuTexture();
        Upload();
    }

    // Mipmaps double the cost of a pixel in software, so only what is drawn small gets them. Until its
    // reduced copies arrive from another thread, a picture is drawn from its full size.
    const bool useMipmaps = shrunk && AllowsMipmaps && Filter == TextureFilter::Smooth && HasMipmaps();
    // Those decoded ahead are not kept for a picture that is first drawn large: it may never be drawn small.
    if (!shrunk && m_Source) {
        m_Source->levels = {};
        m_Source->wantsLevels = false;
    }

    const GLint filter = Filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = Wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, useMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::Upload() const {
    if (!m_Source || !m_Image.IsEmpty()) {
        UploadImage(m_Image);
        return;
    }
    const Prepared prepared = ForUpload(m_Source->decoding, m_Source->decode, m_Size, Format, Name);
    Allocate(Format, 0, prepared.size);
    prepared.WriteRows(Format, 0, prepared.size.y);
}

void Texture::UploadImage(Image image, bool isPremultiplied) const {
    if (image.IsEmpty())
        image = Image(1, 1);
    if (!isPremultiplied)
        Premultiply(image);
    Allocate(Format, 0, image.Size());
    WritePixels(Format, 0, {0, 0}, image.Size(), image.Pixels());
}

} // namespace plumette
