/*
 * Holds ScreenPresenter to the reference of plain glBlitFramebuffer calls. A noise screen is put
 * into two render textures that stand for the window, once by each way, and the two are read back
 * and compared pixel by pixel. A second test draws an ordinary picture before and after
 * presenting, so that GL state left changed shows in the result. The helpers leave their
 * framebuffers bound, so whatever is to be drawn into must be bound again just before the draw.
 */
#include "engine/render/Damage.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/ScreenPresenter.h"
#include "support/PixelTest.h"

#include <GLES3/gl3.h>

#include <random>

namespace plumette {
namespace {

using Presenting = PixelTest;

/// A screen of noise, every channel of every pixel its own, so that any pixel read from the wrong place or
/// mixed in other proportions shows.
std::shared_ptr<RenderTexture> NoiseScreen(IVec2 size, unsigned seed) {
    // A given seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    Image image(size.x, size.y);
    for (Color32& pixel : image.Pixels())
        pixel = Color32(random() & 0xFF, random() & 0xFF, random() & 0xFF, 255);
    const auto picture = Texture::Create(std::move(image));
    // Picture and screen have the same size, so nearest sampling carries each noise pixel over
    // unmixed.
    picture->Filter = TextureFilter::Nearest;
    auto screen = RenderTexture::Create(size.x, size.y);
    Graphics::Blit(*picture, *screen);
    return screen;
}

GLint FramebufferOf(const RenderTexture& texture) {
    // The id is read from the current binding, so the texture is bound first and stays bound after
    // the return.
    texture.BindAsTarget();
    GLint id = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &id);
    return id;
}

/// What the window showed when the screen was blitted into it.
void Blit(const RenderTexture& screen, const RenderTexture& window, const PixelBox& place,
          std::span<const PixelBox> within) {
    const GLint into = FramebufferOf(window);
    // This makes the screen the source, after which only the draw side is turned to the window.
    // FramebufferOf has to come earlier, since it binds the window as the target.
    screen.BindAsTarget();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    // A scissor box also clips glBlitFramebuffer and would cut the reference picture.
    glDisable(GL_SCISSOR_TEST);
    // No boxes means the whole screen, stretched into `place`. Filtering is linear only if the
    // sizes differ, as for 1024 by 768 shown at 960 by 720.
    if (within.empty()) {
        glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), place.min.x, place.min.y, place.max.x,
                          place.max.y, GL_COLOR_BUFFER_BIT,
                          place.Size() == screen.Size() ? GL_NEAREST : GL_LINEAR);
    }
    // Boxes keep their coordinates and take no account of `place`, so they suit only a screen
    // shown unscaled at the origin.
    for (const PixelBox& box : within) {
        glBlitFramebuffer(box.min.x, box.min.y, box.max.x, box.max.y, box.min.x, box.min.y, box.max.x,
                          box.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
}

/// Those where a channel differs by more than `tolerance`.
long long DifferingPixels(const Image& a, const Image& b, int tolerance = 0) {
    const auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    long long differing = 0;
    // Both images need the same number of pixels, as `b` is indexed by the count of `a`.
    for (size_t i = 0; i < a.Pixels().size(); ++i) {
        const Color32 p = a.Pixels()[i], q = b.Pixels()[i];
        // The negated bool adds 0 or 1, so a pixel counts once however many of its channels are
        // off.
        differing += !(near(p.r, q.r) && near(p.g, q.g) && near(p.b, q.b) && near(p.a, q.a));
    }
    return differing;
}

TEST_F(Presenting, TheWindowShowsThePixelsThatABlitOfTheScreenShowed) {
    struct Case {
        const char* name;
        IVec2 screen, window;
        PixelBox place;
        std::vector<PixelBox> changed;
        /// Where the scale is no simple ratio, software GL rounds a few filter weights the other way.
        int tolerance = 0;
    };
    const std::vector<Case> cases = {
        {"unscaled", {1024, 768}, {1024, 768}, {{0, 0}, {1024, 768}}, {}},
        {"letterboxed, enlarged", {1024, 768}, {1280, 720}, {{160, 0}, {1120, 720}}, {}},
        {"letterboxed, enlarged more", {1024, 768}, {1920, 1080}, {{240, 0}, {1680, 1080}}, {}},
        {"odd sizes", {641, 479}, {1023, 767}, {{1, 3}, {1022, 764}}, {}, 1},
        {"shrunk", {1024, 768}, {800, 600}, {{0, 0}, {800, 600}}, {}},
        {"changed boxes",
         {1024, 768},
         {1024, 768},
         {{0, 0}, {1024, 768}},
         {{{0, 0}, {1, 1}}, {{100, 37}, {413, 300}}, {{1000, 700}, {1024, 768}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Boxes change a window that showed another screen before.
        const auto before = NoiseScreen(test.screen, 1), screen = NoiseScreen(test.screen, 2);
        const auto shown = RenderTexture::Create(test.window.x, test.window.y);
        const auto blitted = RenderTexture::Create(test.window.x, test.window.y);
        // Both windows start alike, so that pixels outside the boxes, which neither way should
        // touch, take part in the comparison too.
        for (const auto& window : {shown, blitted}) {
            Graphics::Clear(*window, Color::Black());
            if (!test.changed.empty())
                Blit(*before, *window, test.place, {});
        }

        const Image untouched = shown->ReadPixels();
        Blit(*screen, *blitted, test.place, test.changed);
        ScreenPresenter presenter;
        ASSERT_TRUE(presenter.IsAvailable());
        // Draw is not told its target, and the blit above has bound other framebuffers since.
        shown->BindAsTarget();
        presenter.Draw(*screen, test.place, test.changed);

        const Image expected = blitted->ReadPixels(), got = shown->ReadPixels();
        EXPECT_EQ(DifferingPixels(expected, got, test.tolerance), 0);
        // Or a copy left out would pass.
        EXPECT_GT(DifferingPixels(untouched, got), 0);
    }
}

TEST_F(Presenting, LeavesNoStateBehindThatChangesTheNextDrawing) {
    // A smooth picture drawn four times its size after the window was shown unscaled, with sharp sampling.
    Image checks(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            checks.At(x, y) = (x + y) % 2 ? Color32(255, 255, 255) : Color32(0, 0, 0);
    const auto picture = Texture::Create(std::move(checks));
    const auto draw = [&] {
        const auto target = RenderTexture::Create(16, 16);
        Graphics::Blit(*picture, *target);
        return target->ReadPixels();
    };
    // Taken before the presenter exists, as the measure for the same drawing afterwards.
    const Image alone = draw();

    const auto screen = NoiseScreen({64, 48}, 3), window = RenderTexture::Create(64, 48);
    window->BindAsTarget();
    ScreenPresenter presenter;
    presenter.Draw(*screen, {{0, 0}, {64, 48}});
    presenter.Draw(*screen, {{0, 0}, {64, 48}}, std::vector<PixelBox>{{{2, 2}, {10, 10}}});
    EXPECT_EQ(draw(), alone);
    // Starts as true, so the check passes only if GL itself reports the scissor test as off.
    GLboolean scissored = GL_TRUE;
    glGetBooleanv(GL_SCISSOR_TEST, &scissored);
    EXPECT_FALSE(scissored);
}

} // namespace
} // namespace plumette
