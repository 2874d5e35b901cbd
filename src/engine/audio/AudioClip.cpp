/*
 * Turns sound files and sample arrays into clips, and clips into streams that the mixer reads. A
 * clip holds a factory, so each Open gives a stream with a position of its own. Files of at most
 * three seconds are decoded whole on the first Open and then served from shared memory; longer
 * ones are read from disk while they play.
 */
#include "engine/audio/AudioClip.h"

#include "base/Log.h"
#include "engine/assets/Resources.h"

#include <sndfile.hh>

#include <algorithm>

namespace plumette {
namespace {

constexpr float kLongestDecodedSeconds = 3;

class MemoryStream final : public AudioStream {
public:
    MemoryStream(std::shared_ptr<const std::vector<float>> samples, int channels)
        : m_Samples(std::move(samples)), m_Channels(channels) {}

    size_t Read(std::span<float> samples) override {
        // Only whole frames are copied: with room for 7 floats in stereo, 7 / 2 gives 3 frames, so
        // 6 floats. m_Next never passes the size, so the subtraction cannot wrap.
        const size_t frames = std::min(samples.size(), m_Samples->size() - m_Next) / m_Channels;
        std::copy_n(m_Samples->data() + m_Next, frames * m_Channels, samples.data());
        m_Next += frames * m_Channels;
        return frames;
    }

    void Seek(std::int64_t frame) override {
        m_Next = std::min<size_t>(frame * m_Channels, m_Samples->size());
    }

private:
    std::shared_ptr<const std::vector<float>> m_Samples;
    size_t m_Channels;
    size_t m_Next = 0;
};

/// A file that has gone missing or is damaged simply ends.
class FileStream final : public AudioStream {
public:
    FileStream(const std::filesystem::path& file, int channels)
        : m_File(file.c_str()), m_Channels(channels) {}

    size_t Read(std::span<float> samples) override {
        // The file is opened anew for each stream and may have changed since its header was read.
        // readf writes as many floats per frame as the file has channels, so a mismatch could
        // write past the span.
        if (m_File.channels() != m_Channels)
            return 0;
        return std::max<sf_count_t>(0, m_File.readf(samples.data(), samples.size() / m_Channels));
    }

    void Seek(std::int64_t frame) override { m_File.seek(frame, SEEK_SET); }

private:
    SndfileHandle m_File;
    int m_Channels;
};

} // namespace

AudioClip::AudioClip(std::string name, Format format, StreamFactory open)
    : m_Name(std::move(name)), m_Format(format), m_Open(std::move(open)) {}

AudioClipPtr AudioClip::LoadResource(std::string_view path) {
    const auto file = Resources::FindFile("audio", path, {".ogg", ".wav"});
    return file ? FromFile(*file) : nullptr;
}

AudioClipPtr AudioClip::FromFile(const std::filesystem::path& file) {
    const SndfileHandle header(file.c_str());
    // A cut-off Ogg file reports the largest count as its length.
    if (header.error() || header.channels() > 2 || header.frames() <= 0 || header.frames() == SF_COUNT_MAX) {
        Log::Warning("Cannot play the sound file {}", file.string());
        return nullptr;
    }
    const Format format{header.channels(), header.samplerate(), header.frames()};
    auto clip = std::make_shared<AudioClip>(file.stem().string(), format, [file, format] {
        return std::make_unique<FileStream>(file, format.channels);
    });
    clip->m_KeepsDecoded = clip->Length() <= kLongestDecodedSeconds;
    return clip;
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int frequency) {
    const Format format{channels, frequency, std::ssize(interleaved) / channels};
    const auto samples = std::make_shared<const std::vector<float>>(std::move(interleaved));
    return std::make_shared<AudioClip>(std::move(name), format, [samples, channels] {
        return std::make_unique<MemoryStream>(samples, channels);
    });
}

std::unique_ptr<AudioStream> AudioClip::Open() {
    if (!m_KeepsDecoded)
        return m_Open();
    if (!m_Decoded) {
        std::vector<float> samples(Samples() * Channels());
        // Keeps just the frames that were really decoded. A file that ends early gives a shorter
        // buffer, without a silent tail.
        samples.resize(m_Open()->Read(samples) * Channels());
        m_Decoded = std::make_shared<const std::vector<float>>(std::move(samples));
    }
    // The stream shares the buffer, so UnloadData does not pull it away from one that still plays.
    return std::make_unique<MemoryStream>(m_Decoded, Channels());
}

} // namespace plumette
