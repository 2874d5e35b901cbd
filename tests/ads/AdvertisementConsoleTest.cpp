/*
 * Runs the advertisement console through its static logging calls and its window template. A test
 * turns on the static `m_DrawConsole`, creates the window, logs messages and steps frames, then
 * reads the rows under `Content`. The helpers all go through `m_Console`, so they work only once a
 * test has instantiated the template. The tests cover the switch, level colours, filtering,
 * clearing, the line limit and a console that has no row to copy.
 */
#include "ads/console/AdvertisementConsole.h"
#include "engine/canvas/AnchoredRect.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "support/TestPlatform.h"
#include "ui/buttons/VUIButton.h"
#include "ui/elements/VUIImage.h"
#include "ui/text/VUIText.h"
#include "ui/toggles/VUIToggleButton.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using Level = AdvertisementLogLevel;

class AdvertisementConsoleWindow : public testing::Test {
protected:
    // The switch that a test turns on is the developer's, which nothing turns off again.
    ~AdvertisementConsoleWindow() override { AdvertisementConsole::m_DrawConsole = false; }

    /// The rows on show, as "LEVEL text".
    std::vector<std::string> Shown() const {
        // The level filter hides rows by deactivating them, so inactive children are skipped. Each
        // active row must carry a `VUIText`, as the result is used unchecked.
        std::vector<std::string> shown;
        for (const auto& row : Content().Children())
            if (row->IsActive())
                shown.push_back(row->GetComponent<VUIText>()->Text());
        return shown;
    }
    SceneObject& Content() const { return *m_Console->Find("Window/Log/Viewport/Content"); }
    void Choose(std::string_view level) {
        // Submits the toggle directly, then steps so that the window has had a frame to react
        // before the rows are read. `Clear` sits under the same parent but is a `VUIButton`, so it
        // cannot be chosen here.
        m_Console->Find("Window/Levels/" + std::string(level))->GetComponent<VUIToggleButton>()->OnSubmit();
        StepFrames();
    }

    TestPlatform m_Platform;
    LogCapture m_Log;
    Ref<SceneObject> m_Console;
};

TEST_F(AdvertisementConsoleWindow, KeepsNothingUntilADeveloperSwitchesItOn) {
    AdvertisementConsole::Load();
    AdvertisementConsole::LogServiceResponse(Level::ERROR, "no fill");
    AdvertisementConsole::LogMessage("dropped", Level::INFO);
    EXPECT_TRUE(AdvertisementConsole::Events().empty());
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(AdvertisementConsoleWindow, ShowsEachLevelInItsColourFiltersAndClears) {
    Screen::SetSize({1920, 1080});
    LoadTestScene("");
    AdvertisementConsole::m_DrawConsole = true;
    m_Console = Templates::Instantiate("Debug/AdvertisementConsole");
    // Two SUCCESS messages lie at the two ends, so the filter must pick rows that are not
    // neighbours. The first element names `std::pair`, which fixes the type for the braced ones
    // after it.
    for (const auto& [text, level] : {std::pair("loaded", Level::SUCCESS),
                                      {"asked", Level::INFO},
                                      {"slow", Level::WARNING},
                                      {"failed", Level::ERROR},
                                      {"shown", Level::SUCCESS}})
        AdvertisementConsole::LogMessage(text, level);
    StepFrames(2);
    EXPECT_THAT(Shown(), testing::ElementsAre("loaded", "asked", "slow", "failed", "shown"));
    const auto colourOf = [this](int row) {
        return Content().Child(row).GetComponent<VUIText>()->GetColor();
    };
    // Rows follow the order of logging: 1 is INFO, 0 SUCCESS, 3 ERROR and 2 WARNING. Only white is
    // pinned exactly; the others compare channels, so their shades may change.
    EXPECT_EQ(colourOf(1), Color::White());
    EXPECT_GT(colourOf(0).g, colourOf(0).r);
    EXPECT_GT(colourOf(3).r, colourOf(3).g);
    EXPECT_GT(colourOf(2).g, colourOf(2).b);

    // The window takes the share of the screen that every console window has: 100 pixels from the top.
    const Rect area = m_Console->Find("Window")->GetComponent<canvas::AnchoredRect>()->WorldArea();
    const Rect screen = m_Console->GetComponent<canvas::AnchoredRect>()->WorldArea();
    EXPECT_NEAR(area.width / screen.width, 1 / 1.3f, 0.01f);
    EXPECT_NEAR((screen.Max().y - area.Max().y) / screen.height, 100 / 1080.0f, 0.01f);
    // Over it lies one pixel of black at 0.7, shared by every console window.
    const auto& background = m_Console->Find("Window")->GetComponent<VUIImage>()->GetSprite()->texture;
    ASSERT_EQ(background, GUIWindow::Background());
    EXPECT_EQ(background->Size(), IVec2(1, 1));
    // An alpha of 0.7 is 178.5 of 255, which rounds to 179.
    EXPECT_EQ(Color32(background->GetPixel(0, 0)), Color32(0, 0, 0, 179));

    Choose("SUCCESS");
    EXPECT_THAT(Shown(), testing::ElementsAre("loaded", "shown"));
    // An INFO line that arrives under the SUCCESS filter is kept but stays hidden, so choosing
    // `All` gives 5 + 1 = 6 rows.
    AdvertisementConsole::LogMessage("late", Level::INFO);
    StepFrames();
    EXPECT_THAT(Shown(), testing::ElementsAre("loaded", "shown"));
    Choose("All");
    EXPECT_EQ(Shown().size(), 6u);

    m_Console->Find("Window/Levels/Clear")->GetComponent<VUIButton>()->OnSubmit();
    StepFrames(2);
    EXPECT_TRUE(AdvertisementConsole::Events().empty());
    // Counts children rather than shown rows, so a row that was merely hidden would fail this.
    EXPECT_EQ(Content().ChildCount(), 0);
}

TEST_F(AdvertisementConsoleWindow, StartsAfreshPastTwoHundredLines) {
    LoadTestScene("");
    AdvertisementConsole::m_DrawConsole = true;
    m_Console = Templates::Instantiate("Debug/AdvertisementConsole");
    for (int i = 0; i < 200; ++i)
        AdvertisementConsole::LogMessage("line", Level::INFO);
    StepFrames(2);
    EXPECT_EQ(Content().ChildCount(), 200);
    AdvertisementConsole::LogMessage("one too many", Level::INFO);
    StepFrames(2);
    EXPECT_EQ(Content().ChildCount(), 0);
    EXPECT_TRUE(AdvertisementConsole::Events().empty());
}

TEST_F(AdvertisementConsoleWindow, SaysWhenItCannotMakeARow) {
    // This console is a bare component without the template's children, so it has nothing to make
    // a row from. `m_Console` stays null here, which rules out `Shown` and `Choose`.
    LoadTestScene("- {name: Console, components: {AdvertisementConsole: {}}}");
    AdvertisementConsole::m_DrawConsole = true;
    AdvertisementConsole::LogMessage("lost", Level::INFO);
    StepFrames();
    EXPECT_TRUE(m_Log.Contains("Problem instantiating console logs"));
}

} // namespace
} // namespace plumette
