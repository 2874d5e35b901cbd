#include "engine/render/Texture.h"

#include "base/Log.h"

#include <GLES3/gl3.h>

#include <future>
#include <mutex>
#include <thread>
#include <unordered_set>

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

/// The alpha alone, one byte a pixel, in the rows of the image.
std::vector<std::uint8_t> AlphaOf(const Image& image) {
    std::vector<std::uint8_t> alpha;
    alpha.reserve(image.Pixels().size());
    for (const Color32& pixel : image.Pixels())
        alpha.push_back(pixel.a);
    return alpha;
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

/// Runs `work` on a thread of its own, which nobody waits for but the result's reader. A picture may live
/// until the process ends, as what the asset catalogue lends out does, and one that is freed while it
/// decodes must not hold up the game's thread; so the thread owns what it uses, and ends by itself.
template <class Work>
std::future<std::invoke_result_t<Work>> DecodeAside(Work work) {
    std::packaged_task<std::invoke_result_t<Work>()> task(std::move(work));
    std::future<std::invoke_result_t<Work>> result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

} // namespace

struct Texture::Source {
    Decoder decode;
    std::future<std::optional<Image>> decoding;
};

Texture::Texture(Image image) : m_Size(image.Size()), m_Image(std::move(image)) {
    Register(this);
}

Texture::Texture(IVec2 size) : m_Size(size) {
    Register(this);
}

Texture::~Texture() {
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
        const std::size_t level = texels * (m_UploadedFormat == TextureFormat::Alpha8 ? 1 : 4);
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

void Texture::SetPixels(Image image) {
    m_Source.reset();
    m_Size = image.Size();
    m_Image = std::move(image);
    m_Gpu = {};
}

void Texture::SetPixels(IVec2 origin, const Image& part) {
    if (glm::any(glm::lessThan(origin, IVec2(0))) || glm::any(glm::greaterThan(origin + part.Size(), m_Size)))
        throw std::out_of_range("The pixels lie outside the texture " + Name);
    Pixels();
    m_Source.reset();
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x)
            m_Image.At(origin.x + x, origin.y + y) = part.At(x, y);
    if (!m_Gpu)
        return;

    glBindTexture(GL_TEXTURE_2D, m_Gpu.Id());
    if (m_UploadedFormat == TextureFormat::Alpha8) {
        const std::vector<std::uint8_t> alpha = AlphaOf(part);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, part.Width(), part.Height(), GL_RED,
                        GL_UNSIGNED_BYTE, alpha.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        Image premultiplied = part;
        Premultiply(premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, part.Width(), part.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, premultiplied.Pixels().data());
    }
    m_HasMipmaps = false;
}

void Texture::Preload() const {
    if (m_Source && !m_Gpu && m_Image.IsEmpty() && !m_Source->decoding.valid())
        m_Source->decoding = DecodeAside([decode = m_Source->decode] {
            std::optional<Image> image = decode();
            if (image)
                Premultiply(*image);
            return image;
        });
}

bool Texture::IsReady() const {
    if (!m_Source || m_Gpu || !m_Image.IsEmpty())
        return true;
    return m_Source->decoding.valid() &&
           m_Source->decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
    if (m_Gpu && m_UploadedFormat != Format)
        m_Gpu = {};
    if (m_Gpu) {
        glBindTexture(GL_TEXTURE_2D, m_Gpu.Id());
    } else {
        GLuint id = 0;
        glGenTextures(1, &id);
        m_Gpu = GpuObject(id, [](GLuint old) { glDeleteTextures(1, &old); });
        glBindTexture(GL_TEXTURE_2D, id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestMipmap);
        m_HasMipmaps = false;
        Upload();
    }

    // Mipmaps double the cost of a pixel in software, so only what is drawn small gets them.
    const bool useMipmaps = shrunk && AllowsMipmaps && Filter == TextureFilter::Smooth;
    if (useMipmaps && !std::exchange(m_HasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);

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
    } else if (m_Source->decoding.valid()) {
        std::optional<Image> image = m_Source->decoding.get();
        if (!image)
            Log::Error("Cannot read the picture {}", Name);
        UploadImage(image ? std::move(*image) : Image(m_Size.x, m_Size.y), true);
    } else {
        UploadImage(DecodeSource());
    }
}

void Texture::UploadImage(Image image, bool isPremultiplied) const {
    if (image.IsEmpty())
        image = Image(1, 1);
    m_UploadedFormat = Format;
    if (Format == TextureFormat::Alpha8) {
        // Every channel reads the one byte, which is white premultiplied by that alpha.
        const std::vector<std::uint8_t> alpha = AlphaOf(image);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.Width(), image.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     alpha.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        return;
    }
    if (!isPremultiplied)
        Premultiply(image);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Pixels().data());
}

} // namespace plumette
