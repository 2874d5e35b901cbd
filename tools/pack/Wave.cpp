/*
 * Holds a sound in memory as floats and does the arithmetic on it: mixing, trimming, looping and
 * levelling, with libsndfile for reading and writing. Samples of all channels lie side by side in
 * one array, so each cut or offset has to be a multiple of the channel count, or left and right
 * would change places. Level rests on two measurements, the loudness as heard and the highest
 * peak, and Trim on the peak alone.
 */
#include "pack/Wave.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace plumette::pack {
namespace {

/// Leaves room for the encoder's overshoot and for other sounds in the mix.
constexpr double kHighestPeakDecibels = -4;
// Counted from the sound's own peak, not from full scale.
constexpr double kSilenceDecibels = -54;

// Each 20 dB is a factor of ten: -20 gives 0.1 and -54 about 0.002.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

size_t ToFrames(double seconds) {
    return size_t(std::lround(std::max(0.0, seconds) * Wave::kRate));
}

/// A second-order filter.
struct Biquad {
    // The coefficients are divided by A0 already, so that one is left out. Z1 and Z2 carry over
    // from sample to sample, so each channel needs a filter of its own.
    double B0, B1, B2, A1, A2;
    double Z1 = 0, Z2 = 0;

    double operator()(double input) {
        const double output = B0 * input + Z1;
        // Z1 takes the old Z2, so it has to be worked out before Z2 changes.
        Z1 = B1 * input - A1 * output + Z2;
        Z2 = B2 * input - A2 * output;
        return output;
    }
};

} // namespace

Wave Wave::Load(const fs::path& file) {
    SndfileHandle input(file.c_str());
    // A wave does not store its rate. A file at another rate would play at the wrong speed and
    // pitch, so it is refused.
    if (input.error() || input.samplerate() != kRate)
        throw std::runtime_error("cannot read " + file.string());
    Wave wave(input.channels());
    wave.m_Samples.resize(input.frames() * input.channels());
    input.readf(wave.m_Samples.data(), input.frames());
    return wave;
}

void Wave::Add(const Wave& other, double seconds) {
    const size_t start = ToFrames(seconds) * m_Channels;
    // Grows the wave if `other` ends later, and never shortens it. The new samples start at zero.
    m_Samples.resize(std::max(m_Samples.size(), start + other.m_Samples.size()));
    for (size_t i = 0; i < other.m_Samples.size(); ++i)
        m_Samples[start + i] += other.m_Samples[i];
}

void Wave::Trim() {
    // The comparison is strict, so in a sound that is all zeros nothing is audible and Trim leaves
    // it empty.
    const auto audible = [floor = Peak() * Amplitude(kSilenceDecibels)](float s) {
        return std::abs(s) > floor;
    };
    const size_t tail = std::find_if(m_Samples.rbegin(), m_Samples.rend(), audible) - m_Samples.rbegin();
    // Dividing and multiplying rounds down to whole frames: 5 silent samples at the end of a
    // stereo sound remove 4.
    m_Samples.resize(m_Samples.size() - tail / m_Channels * m_Channels);
    const size_t head = std::ranges::find_if(m_Samples, audible) - m_Samples.begin();
    m_Samples.erase(m_Samples.begin(), m_Samples.begin() + head / m_Channels * m_Channels);

    // Fades the last 5 ms, or the whole of a shorter sound, down to exactly zero, so that the cut
    // does not click.
    const size_t fade = std::min(m_Samples.size(), ToFrames(0.005) * m_Channels);
    for (size_t i = 0; i < fade; ++i)
        m_Samples[m_Samples.size() - 1 - i] *= float(i) / fade;
}

void Wave::Fold(double seconds) {
    // At least one frame, which keeps the remainder below from dividing by zero. For a loop of 2
    // s, a wave of 2.5 s has its last 0.5 s added to the first 0.5 s; a shorter wave is filled up
    // with silence.
    std::vector<float> loop(std::max<size_t>(1, ToFrames(seconds)) * m_Channels);
    for (size_t i = 0; i < m_Samples.size(); ++i)
        loop[i % loop.size()] += m_Samples[i];
    m_Samples = std::move(loop);
}

void Wave::Level(double decibels) {
    const float peak = Peak();
    // Also catches an empty wave. Neither the division by the peak nor the logarithm in Loudness
    // would work on silence.
    if (peak == 0)
        throw std::runtime_error("the sound is silent");
    // The smaller gain wins. From a loudness of -30 to -24 takes a gain of about 2, but with a
    // peak of 0.5 the limit is 0.63 / 0.5 = 1.26, so the sound stays quieter than asked.
    const double gain = std::min(Amplitude(decibels - Loudness()), Amplitude(kHighestPeakDecibels) / peak);
    for (float& sample : m_Samples)
        sample = float(sample * gain);
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : m_Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The K-weighted, gated mean of ITU-R BS.1770, with blocks short enough for a click and the channels
// averaged, so that a mono sound played on both sides compares with a stereo one.
double Wave::Loudness() const {
    const size_t block = ToFrames(0.1);
    // Rounded up, so that a sound shorter than one block still has one. The last block is divided
    // by its full length, as if silence filled it.
    std::vector<double> powers((Frames() + block - 1) / block);
    for (int channel = 0; channel < m_Channels; ++channel) {
        // These coefficients hold for the rate kRate only.
        Biquad shelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
        Biquad highPass{1, -2, 1, -1.98916967, 0.98919904};
        for (size_t frame = 0; frame < Frames(); ++frame) {
            const double sample = highPass(shelf(m_Samples[frame * m_Channels + channel]));
            powers[frame / block] += sample * sample / double(block * m_Channels);
        }
    }
    const auto mean = [&] { return std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size(); };
    // Drops the blocks more than 10 dB below the mean, so pauses do not make a sound count as
    // quieter. The gate is worked out once, before anything is erased, and the loudest block
    // always stays.
    std::erase_if(powers, [gate = mean() / 10](double power) { return power < gate; });
    return 10 * std::log10(mean());
}

void Wave::SaveWav(const fs::path& file) const {
    Save(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

void Wave::SaveOgg(const fs::path& file) const {
    Save(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

void Wave::Save(const fs::path& file, int format) const {
    fs::create_directories(file.parent_path());
    SndfileHandle output(file.c_str(), SFM_WRITE, format, m_Channels, kRate);
    double quality = 0.6;
    // Has to be set before the first write. It matters to Vorbis and not to the float WAV.
    output.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The Vorbis encoder takes stack space in proportion to what it is handed at once.
    constexpr size_t kFramesAtOnce = 4096;
    for (size_t frame = 0; frame < Frames(); frame += kFramesAtOnce) {
        // 10000 frames go out as 4096, 4096 and 1808.
        const auto count = sf_count_t(std::min(kFramesAtOnce, Frames() - frame));
        if (output.writef(&m_Samples[frame * m_Channels], count) != count)
            throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace plumette::pack
