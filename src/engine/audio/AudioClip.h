#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plumette {

/// One reading of a clip. It is read on the mixer's thread, so it should never wait.
class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// Fills `samples` with interleaved frames and returns how many frames it wrote; 0 at the end.
    virtual size_t Read(std::span<float> samples) = 0;
    virtual void Seek(std::int64_t frame) = 0;
};

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound. A short file is decoded when first played and then kept; a long one is streamed.
class AudioClip {
public:
    struct Format {
        /// 1 or 2.
        int channels;
        int frequency;
        std::int64_t frames;
    };
    using StreamFactory = std::function<std::unique_ptr<AudioStream>()>;

    static AudioClipPtr LoadResource(std::string_view path);
    /// Null, with a warning, when the file holds no sound that can be played.
    static AudioClipPtr FromFile(const std::filesystem::path& file);
    static AudioClipPtr FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int frequency);

    /// A clip whose samples are made as it plays, such as a video's sound.
    AudioClip(std::string name, Format format, StreamFactory open);

    const std::string& Name() const { return m_Name; }
    int Channels() const { return m_Format.channels; }
    int Frequency() const { return m_Format.frequency; }
    /// The length in samples of one channel.
    std::int64_t Samples() const { return m_Format.frames; }
    /// In seconds.
    float Length() const { return static_cast<float>(double(Samples()) / Frequency()); }

    std::unique_ptr<AudioStream> Open();

    /// Frees the decoded samples once they have stopped playing. The next play decodes them again.
    void UnloadData() { m_Decoded.reset(); }

private:
    std::string m_Name;
    Format m_Format;
    StreamFactory m_Open;
    bool m_KeepsDecoded = false;
    std::shared_ptr<const std::vector<float>> m_Decoded;
};

} // namespace plumette
