// The backdrops of the designs, as packed.

#include "engine/assets/Resources.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

/// The home button's round face, 128 units across, 78 from the top and the left of the screen.
constexpr float kHomeRadius = 64, kHomeInset = 78;
/// How much of a 1792-unit backdrop lies left of the screen: none at 21:9, all the extra at 4:3.
constexpr float kWidestInset = (1792 - 1024) / 2.0f;

/// The pixels of a near-white motif under the home button, at any width of screen. The wash and the
/// pattern of a backdrop are tinted; its discs and clouds are white.
int WhiteUnderHome(const Image& backdrop) {
    const float scale = static_cast<float>(backdrop.Width()) / 1792;
    int count = 0;
    for (int y = 0; y < backdrop.Height(); ++y) {
        for (int x = 0; x < backdrop.Width(); ++x) {
            // Units from the backdrop's top left.
            const Vec2 at(static_cast<float>(x) / scale,
                          static_cast<float>(backdrop.Height() - 1 - y) / scale);
            const Vec2 nearest(std::clamp(at.x, kHomeInset, kWidestInset + kHomeInset), kHomeInset);
            const Color32 pixel = backdrop.At(x, y);
            count += glm::distance(at, nearest) <= kHomeRadius && pixel.r >= 250 && pixel.g >= 250 &&
                     pixel.b >= 250;
        }
    }
    return count;
}

// The picnic of the second club design had a strawberry peeking from behind the button.
TEST(Backdrops, LeaveTheHomeButtonOnPlainGround) {
    for (const char* name : {"Backgrounds/Background9", "Backgrounds/Background9@2x"}) {
        const auto file = Resources::FindFile("art", name, {".png"});
        ASSERT_TRUE(file) << name;
        EXPECT_EQ(WhiteUnderHome(Image::Load(*file).value()), 0) << name;
    }
}

} // namespace
} // namespace plumette
