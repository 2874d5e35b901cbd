#pragma once

#include "engine/render/Damage.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GpuObject.h"

#include <boost/describe/enum.hpp>

#include <chrono>
#include <functional>
#include <memory>

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(TextureFilter, Smooth, Nearest)
BOOST_DEFINE_ENUM_CLASS(TextureWrap, Clamp, Repeat)
/// How the GPU keeps the pixels. `Alpha8` keeps a quarter of the bytes and reads as white of that alpha,
/// for masks and other pictures of which a shader wants only the alpha. `Rgb24` and `Rgb565` are opaque;
/// `Rgb565` keeps half the bytes, for pictures whose colours the asset build has rounded to fit.
BOOST_DEFINE_ENUM_CLASS(TextureFormat, Rgba32, Alpha8, Rgb24, Rgb565)

/// A picture that shaders can read. It reaches the GPU when first drawn, and is premultiplied there.
///
/// `Resources::Load<Texture>("PATH")` gives the picture made from assets/art/PATH.svg.
class Texture {
public:
    using Decoder = std::function<std::optional<Image>()>;

    explicit Texture(Image image);
    virtual ~Texture();

    static std::shared_ptr<Texture> Create(Image image) {
        return std::make_shared<Texture>(std::move(image));
    }
    /// A PNG or JPEG from outside the game's assets; null if it cannot be read.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);
    /// A picture of known size that is decoded only when needed, on any thread, and not kept in main memory.
    static std::shared_ptr<Texture> Deferred(Decoder decode, IVec2 size, float pixelsPerUnit);
    /// A picture decoded already, which goes to the GPU without a copy kept in main memory. `again`
    /// decodes it anew if its pixels are asked for.
    static std::shared_ptr<Texture> Decoded(Image image, Decoder again);
    static std::shared_ptr<Texture> LoadResource(std::string_view path);

    static const std::shared_ptr<Texture>& White();
    static const std::shared_ptr<Texture>& Transparent();

    /// Every texture alive, in no order. Use them before anything can free them.
    static std::vector<const Texture*> Loaded();
    /// What its pixels take, in main memory and on the GPU, in bytes.
    virtual std::size_t MemorySize() const;

    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    IVec2 Size() const { return m_Size; }
    /// 2 for the doubled art of large screens.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    Vec2 WorldSize() const { return Vec2(m_Size) / m_PixelsPerUnit; }

    /// Stays valid until the pixels are next changed. A deferred picture keeps them in main memory from then
    /// on, beside the GPU's copy.
    virtual const Image& Pixels() const;
    /// The pixels, for a reader that needs them once: a deferred picture decodes them anew and keeps none,
    /// so that its GPU copy stays the only one and can still be let go.
    virtual Image CopyPixels() const;
    Color GetPixel(int x, int y) const { return Pixels().GetPixel(x, y); }
    /// Replaces the content; the size may change.
    virtual void SetPixels(Image image);
    /// Overwrites a part, which must lie inside the texture.
    void SetPixels(IVec2 origin, const Image& part);

    /// Starts to decode a deferred picture on another thread; `IsReady` tells when drawing it will not wait.
    void Preload() const;
    bool IsReady() const;
    /// Lets go of what `Preload` decoded, or is to decode, of a picture that is neither staged nor on the
    /// GPU, as when a reduced copy is read in its place: work not yet begun is dropped, and what was made
    /// is freed. It is decoded again if it is asked for after all.
    void ForgoDecodingAhead() const;
    /// Starts to decode a deferred picture, and lets `UploadStaged` bring it to the GPU a part at a time.
    /// `mayBeDrawnSmall` has its packed reduced copies decoded too, so that a first small draw need not
    /// wait for them; most pictures are never drawn small, and those copies would wait for nothing.
    void Stage(bool mayBeDrawnSmall = true) const;
    /// On the GPU whole, so that binding it costs nothing.
    bool IsResident() const;
    /// Brings about `bytes` of the staged pictures that have been decoded to the GPU, oldest first.
    static void UploadStaged(std::size_t bytes);
    /// Brings the staged pictures to the GPU, oldest first, for about `time`, waiting for their decoding
    /// meanwhile: for a frame that has nothing else to do.
    static void UploadStagedWithin(std::chrono::microseconds time);
    /// The staged pictures that are not yet on the GPU.
    static std::size_t StagedCount();
    /// Whether the decoding threads have nothing asked of them, running or waiting.
    static bool IsDecodingIdle();
    /// Runs `work` on the decoding threads, after the pictures asked for before it: for a reader of pictures
    /// from outside, whose decoding the frame must not wait for and whose result it takes in a later frame.
    /// It is background work until it ends, which a scripted run waits for before each frame.
    static void RunOnDecodingThread(std::function<void()> work);

    /// Lets go of the GPU's copy of a picture that can be read again and that has been neither drawn nor
    /// staged for `frames`: it is decoded anew when it is next staged or drawn. Returns the bytes freed.
    std::size_t ReleaseIfIdle(int frames) const;

    /// Empty unless the picture is deferred.
    Decoder GetDecoder() const;

    /// Makes this the texture of the active unit. `shrunk` says that it is drawn far below its size.
    void Bind(bool shrunk = false) const;

    /// Changes whenever the pixels may have changed; no two textures ever share a value.
    std::uint64_t Version() const { return m_Version; }
    /// Says that the pixels have changed other than through SetPixels, as when the GPU drew into them.
    void MarkChanged() const;
    /// The same, where only the pixels inside `box` changed, so that what shows the rest of the picture
    /// need not be drawn again.
    void MarkChanged(const PixelBox& box) const;
    /// Says that going from version `from` to the present one changed only the pixels inside `boxes`.
    void NoteChangedWithin(std::uint64_t from, std::span<const PixelBox> boxes) const;
    /// The pixels that may differ between the two versions, as far as the notes tell; nothing if they
    /// do not.
    std::optional<std::vector<PixelBox>> ChangedBetween(std::uint64_t from, std::uint64_t to) const;
    /// Takes note of reduced copies that have come in from another thread since the frame before, which
    /// changes the version; they are drawn from the next bind on. Called as a frame is gathered, so that
    /// a frame drawn whole and one drawn only where it changed see the same copies.
    void NoticeArrivals() const;

    std::string Name;
    TextureFilter Filter = TextureFilter::Smooth;
    TextureWrap Wrap = TextureWrap::Clamp;
    /// Takes effect at the next upload.
    TextureFormat Format = TextureFormat::Rgba32;
    /// Lets a picture that is drawn small use reduced copies of itself. Off for pixels that are data.
    bool AllowsMipmaps = false;
    /// The reduced copies that the asset build made, from half the size down, decoded when the picture is
    /// first drawn small. Without them they are made on another thread. Changing the pixels drops them.
    std::vector<Decoder> PackedMipmaps;
    /// For a reduced copy that stands in for the whole picture where that is always drawn small: how many
    /// halvings smaller it is. It is filtered as the whole picture would be, and so reads the same pixels.
    int SkippedLevels = 0;
    /// For a picture of the asset build, or a reduced copy of one, the resource path of the whole picture.
    std::string ResourcePath;

    /// For a picture of the asset build, the reduced copy `levels` halvings smaller that stands in for it
    /// (as `Resources::Load<Texture>("PATH.mipN")` gives it), or the smallest written if there are fewer;
    /// the whole picture for 0. Null for any other picture, and for one whose pixels have been changed.
    std::shared_ptr<Texture> ReducedCopy(int levels) const;

protected:
    explicit Texture(IVec2 size);

    /// Fills the bound GPU texture for the first time.
    virtual void Upload() const;
    /// `isPremultiplied` for pixels that an early decoding has already prepared.
    void UploadImage(Image image, bool isPremultiplied = false) const;

    IVec2 m_Size{};
    mutable Image m_Image;
    mutable GpuObject m_Gpu;

private:
    struct Source;
    struct Mipmaps;
    struct Change {
        std::uint64_t from = 0, to = 0;
        std::vector<PixelBox> boxes;
    };

    Image DecodeSource() const;
    void MakeGpuTexture() const;
    /// Uploads up to `bytes` more of a staged picture, at least a few rows, and takes what it used from
    /// `bytes`; true once the picture is all there.
    bool UploadPart(std::size_t& bytes) const;
    void FinishStaging() const;
    /// Starts to decode the oldest staged pictures, as many as may wait for the GPU at once.
    static void DecodeStaged();
    /// Whether reduced copies are on the GPU. Packed ones are uploaded at once; others are made on another
    /// thread, for a later frame.
    bool HasMipmaps() const;
    void UploadLevels(const std::vector<Image>& levels) const;

    float m_PixelsPerUnit = 1;
    std::unique_ptr<Source> m_Source;
    mutable std::unique_ptr<Mipmaps> m_Mipmaps;
    mutable bool m_HasMipmaps = false;
    /// Rows of a staged picture already on the GPU, while it is being uploaded; -1 when it is not staged.
    mutable int m_StagedRows = -1;
    mutable TextureFormat m_UploadedFormat = TextureFormat::Rgba32;
    mutable std::uint64_t m_Version = 0;
    /// The latest notes of changes in part, oldest first.
    mutable std::vector<Change> m_Changes;
    /// When it was last drawn, staged or brought to the GPU, in frames.
    mutable int m_LastUsedFrame = 0;
};

} // namespace plumette
