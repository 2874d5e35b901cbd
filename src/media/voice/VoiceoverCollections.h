#pragma once

// The voice-over resources that group other lines.

#include "media/voice/VoiceoverResource.h"

namespace plumette {

/// A list of lines, of which one is in play. A copy shares the lines but keeps its own place.
class VoiceoverResourceCollection : public VoiceoverResource {
public:
    static void Describe(Fields<VoiceoverResourceCollection>& fields);

    /// Null when none is in play.
    virtual VoiceoverResourcePtr Current() const = 0;
    virtual void SetCurrent(const VoiceoverResourcePtr& line) = 0;
    AudioClipPtr GetAudioClip() override;
    void Reset() override;

    std::vector<VoiceoverResourcePtr> Voiceovers;

protected:
    bool HasSameSettings(const VoiceoverResource& other) const override;
};

/// Plays one of its lines, chosen anew each time.
class RandomVoiceover : public VoiceoverResourceCollection {
public:
    /// What a disable duration holds back: the whole set, or only the line that played.
    enum class eDisableMode { ALL, INDIVIDUAL };
    BOOST_DESCRIBE_NESTED_ENUM(eDisableMode, ALL, INDIVIDUAL)
    /// EXHAUSTIVE plays every line before any repeats. Only PREVIOUS_INCLUDED may play one twice in a row.
    enum class eRandomMode { EXHAUSTIVE, PREVIOUS_EXCLUDED, PREVIOUS_INCLUDED };
    BOOST_DESCRIBE_NESTED_ENUM(eRandomMode, EXHAUSTIVE, PREVIOUS_EXCLUDED, PREVIOUS_INCLUDED)

    static void Describe(Fields<RandomVoiceover>& fields);

    VoiceoverResourcePtr Current() const override { return m_CurrentVoiceover; }
    void SetCurrent(const VoiceoverResourcePtr& line) override { m_CurrentVoiceover = line; }
    VoiceoverResourcePtr GetPreviousVoiceover() const { return m_PreviousVoiceover; }
    /// Draws the next line and makes it the current one.
    VoiceoverResourcePtr GetNextVoiceover();

    AudioClipPtr GetAudioClip() override;
    void Reset() override;
    void OnStarted() override;
    void OnEnded() override;

    eDisableMode DisableMode = eDisableMode::ALL;
    eRandomMode RandomMode = eRandomMode::EXHAUSTIVE;

protected:
    bool HasSameSettings(const VoiceoverResource& other) const override;

private:
    VoiceoverResourcePtr m_CurrentVoiceover;
    VoiceoverResourcePtr m_PreviousVoiceover;
    std::vector<VoiceoverResourcePtr> m_RandomPool;
};

/// Plays its lines in order.
class VoiceoverSequence : public VoiceoverResourceCollection {
public:
    static void Describe(Fields<VoiceoverSequence>& fields);

    VoiceoverResourcePtr Current() const override { return At(m_CurrentIndex); }
    VoiceoverResourcePtr First() const { return At(0); }
    VoiceoverResourcePtr Last() const { return At(std::ssize(Voiceovers) - 1); }
    bool IsCurrentFirst() const { return m_CurrentIndex == 0; }
    bool IsCurrentLast() const { return m_CurrentIndex + 1 >= std::ssize(Voiceovers); }

    /// Moves to the first line equal to `line`; nothing changes when there is none.
    void SetCurrent(const VoiceoverResourcePtr& line) override;

    // Neither moves the sequence on.
    VoiceoverResourcePtr GetNextVoiceover() const {
        return GetNextItem(Voiceovers, m_CurrentIndex, IsLooping);
    }
    VoiceoverResourcePtr GetPreviousVoiceover() const {
        return GetPreviousItem(Voiceovers, m_CurrentIndex, IsLooping);
    }
    void Advance() { ++m_CurrentIndex; }
    void Reset() override;

    /// The item after `index`; with looping the last one is followed by the first. Nothing when `index` lies
    /// past the end.
    template <class T>
    static T GetNextItem(const std::vector<T>& list, int index, bool isLooping) {
        const int count = static_cast<int>(list.size());
        if (count == 0 || index >= count)
            return T{};
        const int next = isLooping ? (index + 1) % count : index + 1;
        return next >= 0 && next < count ? list[next] : T{};
    }

    /// The item before `index`; with looping the first one is preceded by the last. Nothing when `index` lies
    /// before the start.
    template <class T>
    static T GetPreviousItem(const std::vector<T>& list, int index, bool isLooping) {
        const int count = static_cast<int>(list.size());
        if (count == 0 || index < 0)
            return T{};
        const int previous = index - 1 < 0 && isLooping ? count - 1 : index - 1;
        return previous >= 0 && previous < count ? list[previous] : T{};
    }

    /// Joins the ends for GetNextVoiceover and GetPreviousVoiceover. The scheduler stops after the last line.
    bool IsLooping = false;

protected:
    bool HasSameSettings(const VoiceoverResource& other) const override;

private:
    VoiceoverResourcePtr At(std::ptrdiff_t index) const;

    int m_CurrentIndex = 0;
};

} // namespace plumette
