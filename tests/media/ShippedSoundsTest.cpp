/*
 * Checks the shipped audio assets against the code that plays them: decoded clips for level and
 * loop seams, voice line settings for recordings, and names in the sources for a matching asset.
 * The clip tests decode real resources through Decode, while the last test scans the text under
 * src with regular expressions. Tests that ask VOController load an empty scene first. Value
 * checks are EXPECTs, so one run can report several bad assets.
 */
#include "base/Files.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

#include <regex>

namespace plumette {
namespace {

// Samples() counts per channel, so a stereo clip of 48000 samples needs 96000 floats while Read
// must still return 48000. A short read fails the calling test.
std::vector<float> Decode(AudioClip& clip) {
    std::vector<float> samples(clip.Samples() * clip.Channels());
    EXPECT_EQ(clip.Open()->Read(samples), clip.Samples());
    return samples;
}

TEST(ShippedSounds, EveryClipIsAudibleAndLeavesRoomInTheMix) {
    const auto paths = Resources::List("audio", "Audio", ".ogg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto clip = AudioClip::LoadResource(path);
        ASSERT_TRUE(clip) << path;
        const float peak = std::ranges::max(Decode(*clip));
        EXPECT_TRUE(peak > 0.03f && peak < 0.8f) << path << " peaks at " << peak;
    }
}

TEST(ShippedSounds, TheMusicLoopsAreLongAndHaveNoSeam) {
    for (const char* name : {"MenuMusic", "NailDesignMusic", "LandingPage"}) {
        const auto clip = AudioClip::LoadResource(std::string("Audio/Music/Plumette_Nails_MUSIC_") + name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GE(clip->Length(), 45) << name;
        const std::vector<float> samples = Decode(*clip);
        // A tenth of a second counted in floats, not frames: at 44100 Hz that is 4410 floats, or
        // 50 ms of stereo.
        const std::span last = std::span(samples).last(clip->Frequency() / 10);
        // A loop jumps from the last frame to the first, so these must nearly agree. The index is
        // that of the last frame's first channel, 4408 of 4410 in stereo.
        EXPECT_NEAR(samples[0], last[last.size() - clip->Channels()], 0.01) << name << " clicks";
        EXPECT_GT(std::ranges::max(last), 0.005) << name << " falls silent";
    }
}

TEST(ShippedSounds, EveryVoiceLineHasItsRecordings) {
    LoadTestScene("[]");
    const auto paths = Resources::List("settings", "Voiceovers", ".yaml");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        EXPECT_TRUE(VOController::IsVOAvailable(std::filesystem::path(path).filename().string())) << path;
}

TEST(ShippedSounds, TheLineNamesOfTheCodeAreTheShippedLines) {
    LoadTestScene("[]");
    std::vector<std::string> shipped;
    for (const std::string& path : Resources::List("settings", "Voiceovers", ".yaml"))
        shipped.push_back(std::filesystem::path(path).filename().string());
    // ElementsAreArray compares in order, so VoiceOverData::All has to be kept sorted in the same
    // way.
    std::ranges::sort(shipped);
    EXPECT_THAT(shipped, testing::ElementsAreArray(VoiceOverData::All));
    for (const std::string_view name : VoiceOverData::All)
        EXPECT_TRUE(VOController::IsVOAvailable(name)) << name;
}

// A sound that is not found is silent, so nothing else would show a misspelt name.
TEST(ShippedSounds, EverySoundAndLineThatTheCodeNamesExists) {
    LoadTestScene("[]");
    const std::regex line(R"re(VOController::(?:Play\w*|IsVOAvailable)\(\s*"(\w+)")re");
    // A name that ends in an underscore is completed by a number, from 1.
    const std::regex sound(R"re("((?:Audio/SFX/|ZQVS_|Plumette_Nails_)\w+)")re");
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        const std::string code = entry.is_regular_file() ? Files::ReadOrThrow(entry.path()) : "";
        for (std::sregex_iterator match(code.begin(), code.end(), line), end; match != end; ++match)
            EXPECT_TRUE(VOController::IsVOAvailable(match->str(1))) << match->str(1) << " in " << entry;
        for (std::sregex_iterator match(code.begin(), code.end(), sound), end; match != end;
             ++match, ++sounds) {
            const std::string name = match->str(1) + (match->str(1).ends_with('_') ? "1" : "");
            EXPECT_TRUE(AudioManager::FindSFX(name) || AudioManager::FindMusic(name))
                << name << " in " << entry;
        }
    }
    // Guards against a pattern or folder that matches nothing, which would let the loops pass
    // without a check.
    EXPECT_GT(sounds, 0);
}

} // namespace
} // namespace plumette
