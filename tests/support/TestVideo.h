#pragma once

#include "base/Files.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"

#include <fmt/format.h>

namespace plumette {

/// The levels of the test video's two sound tracks, in the seconds when they sound.
constexpr float kEnglishLevel = 0.2f, kFrenchLevel = 0.5f;

/// Lays movies/NAME.mp4 over the packed assets and answers its path. It is 64x32 at 30 frames a second, with
/// a white top and a bottom that is red and silent in even seconds, blue and sounding in odd ones. Its
/// tracks are "eng" and "fre".
inline std::filesystem::path AddTestVideo(const std::string& name, int seconds) {
    const TempFolder folder;
    const auto track = [](float level) {
        return fmt::format(R"(-f lavfi -i "aevalsrc='{0}*mod(floor(t),2)|{0}*mod(floor(t),2)':s=48000")",
                           level);
    };
    const std::string command = fmt::format(
        R"(ffmpeg -v error -f lavfi -i "color=red:64x32:30,drawbox=c=blue:t=fill:enable='mod(floor(n/30),2)',)"
        R"(drawbox=h=8:c=white:t=fill" {} {} -map 0 -map 1 -map 2 -t {} -g 20 -c:a alac )"
        "-metadata:s:a:0 language=eng -metadata:s:a:1 language=fre '{}'",
        track(kEnglishLevel), track(kFrenchLevel), seconds, (folder / "video.mp4").string());
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg could not make the test video");
    AddTestAsset("movies/" + name + ".mp4", Files::Read(folder / "video.mp4").value());
    return Resources::FindFile("movies", name, {".mp4"}).value();
}

} // namespace plumette
