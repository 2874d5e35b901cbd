#pragma once

#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {

/// A test with an off-screen window, so that cameras really draw. Any logged error fails it.
///
///     EXPECT_THAT(PixelAt(Shot(), {100, -50}), IsColor("#FF0000"));
class PixelTest : public testing::Test {
protected:
    explicit PixelTest(IVec2 size = {1024, 768}) : m_Window({.size = size, .offscreen = true}) {}
    ~PixelTest() override;

    /// Runs a frame and returns the screen.
    static Image Shot();

    Window m_Window;
    LogCapture m_Log;
};

/// The pixel this far from the centre: a world point, when a unit is a pixel and the camera is at the origin.
Color32 PixelAt(const Image& image, IVec2 fromCentre);

/// The box around the pixels that differ from `background`, measured from the centre.
Rect CoveredArea(const Image& image, Color32 background);

/// Matches a pixel with "#RRGGBB" or "#RRGGBBAA", give or take `tolerance` in each channel.
testing::Matcher<Color32> IsColor(std::string_view color, int tolerance = 2);

void PrintTo(Color32 color, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Image& image, std::ostream* out);

} // namespace plumette
