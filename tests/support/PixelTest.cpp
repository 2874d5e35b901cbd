/*
 * Draws frames into the off-screen window and turns the captured pixels into values that tests can
 * match and print. Positions count from the image's centre, and colours are compared by their
 * largest difference in one channel, alpha included.
 */
#include "support/PixelTest.h"

namespace plumette {
namespace {

int Distance(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P2(IsNear, color, tolerance,
           fmt::format("is within {} of {}", tolerance, testing::PrintToString(color))) {
    return Distance(arg, color) <= tolerance;
}

} // namespace

PixelTest::~PixelTest() {
    // The log is a member, so it still exists here, and it has also caught errors from a derived
    // fixture's destructor.
    EXPECT_THAT(m_Log.errors, testing::IsEmpty());
}

Image PixelTest::Shot() {
    StepFrames();
    return Screen::Capture();
}

Color32 PixelAt(const Image& image, IVec2 fromCentre) {
    return image.GetPixel(image.Width() / 2 + fromCentre.x, image.Height() / 2 + fromCentre.y);
}

Rect CoveredArea(const Image& image, Color32 background) {
    // The maximum is exclusive: in a 1024x768 image a lone pixel at (612, 334) gives (612, 334) to
    // (613, 335), so a 1x1 box at (100, -50). It stays 0 only when no pixel differs.
    IVec2 min = image.Size(), max(0);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (Distance(image.At(x, y), background) > 2) {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x + 1, y + 1});
            }
        }
    }
    return max.x == 0 ? Rect{} : Rect::FromMinMax(min - image.Size() / 2, max - image.Size() / 2);
}

testing::Matcher<Color32> IsColor(std::string_view color, int tolerance) {
    // Without the quotes YAML would read the # as the start of a comment.
    return IsNear(Color32(ReadAs<Color>(DataNode::Parse(fmt::format("'{}'", color)))), tolerance);
}

void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("{}x{} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

void PrintTo(const Image& image, std::ostream* out) {
    *out << fmt::format("an image of {}x{}", image.Width(), image.Height());
}

} // namespace plumette
