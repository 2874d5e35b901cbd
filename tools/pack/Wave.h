#pragma once

#include "pack/Files.h"

namespace plumette::pack {

/// Interleaved samples at the one rate that every sound is built at.
class Wave {
public:
    static constexpr int kRate = 44100;

    explicit Wave(int channels) : m_Channels(channels) {}
    static Wave Load(const fs::path& file);

    /// Mixes in `other`, which has as many channels, from `seconds` on.
    void Add(const Wave& other, double seconds);

    /// Cuts the silence from both ends.
    void Trim();

    /// Makes a loop of `seconds` by mixing whatever rings on past its end into its start.
    void Fold(double seconds);

    /// Sets the loudness to `decibels` below full scale, or as near as leaves room for the peaks.
    void Level(double decibels);

    void SaveWav(const fs::path& file) const;
    void SaveOgg(const fs::path& file) const;

private:
    size_t Frames() const { return m_Samples.size() / m_Channels; }
    float Peak() const;
    double Loudness() const;
    void Save(const fs::path& file, int format) const;

    int m_Channels;
    std::vector<float> m_Samples;
};

} // namespace plumette::pack
