// The developers' tools, which players never reach: each is switched on here by hand, in the running game,
// and opened.

#include "ads/console/AdvertisementConsole.h"
#include "drive/Driver.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "framework/pause/PauseManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/model/HandController.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/progression/FtuxService.h"
#include "game/scene/debug/DebugTools.h"
#include "game/scene/debug/DeveloperDiagnostics.h"
#include "platform/storage/Folders.h"
#include "support/TempFolder.h"
#include "support/TestScene.h"
#include "ui/text/VUIText.h"

#include <gmock/gmock.h>

#include <sstream>

namespace plumette {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The share of a screenshot's sampled pixels whose red, green and blue plainly differ.
float ColouredShare(const Image& shot) {
    // Looks at one pixel in sixteen each way and compares its strongest channel with its weakest.
    // A pixel of 200, 190, 185 differs by 15 and counts as coloured; one of 128, 128, 120 differs
    // by 8 and does not. The image must have at least one pixel, as the share is divided by the
    // number sampled.
    int coloured = 0, sampled = 0;
    for (int y = 0; y < shot.Height(); y += 16) {
        for (int x = 0; x < shot.Width(); x += 16, ++sampled) {
            const Color32 p = shot.At(x, y);
            coloured += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 12;
        }
    }
    return static_cast<float>(coloured) / static_cast<float>(sampled);
}

class DeveloperTools : public testing::Test {
protected:
    DeveloperTools() { m_Driver.WaitView("MAIN_MENU"); }

    static std::string Text(const SceneObject& object, const std::string& path) {
        return object.Find(path)->GetComponent<VUIText>()->Text();
    }

    // Declared before the driver, which is given its path and so must be built after it.
    TempFolder m_Folder;
    Driver m_Driver{{.outDir = m_Folder.Path()}};
};

TEST_F(DeveloperTools, TheHotSpotOpensTheDebugMenuOnThreeQuickTaps) {
    EXPECT_FALSE(Scenes::FindObject("DebugHotSpot"));
    // An object that is not active yet keeps its hot spot, which would otherwise remove it.
    const Ref<SceneObject> spot = SceneObject::Create("DeveloperHotSpot");
    // Must come before the component is added, for the reason above. The test then plays the
    // passing of time itself, through CountDown.
    spot->SetActive(false);
    const auto hotSpot = spot->AddComponent<Debugging::DebugMenuButton>();

    hotSpot->RegisterTap();
    hotSpot->RegisterTap();
    // Slightly more than the time allowed passes after two taps, so both are forgotten and the
    // count starts again from 0.
    hotSpot->CountDown(Debugging::DebugMenuButton::TIME_TO_TAP + 0.1f);
    EXPECT_EQ(hotSpot->TapCount(), 0) << "too slow";
    hotSpot->RegisterTap();
    hotSpot->CountDown(1.5f);
    hotSpot->RegisterTap();
    // Gives the game a step in which to react, so the check shows that two taps are not enough.
    m_Driver.Step();
    EXPECT_EQ(m_Driver.CurrentView(), "MAIN_MENU");
    hotSpot->RegisterTap();
    m_Driver.WaitView("DEBUG_MENU");
    EXPECT_TRUE(PauseManager::Instance().IsPaused());
    m_Driver.Screenshot("debug-menu");
    m_Driver.Tap("Exit");
    m_Driver.WaitView("MAIN_MENU");
    EXPECT_FALSE(PauseManager::Instance().IsPaused());
}

TEST_F(DeveloperTools, TheProfilerTheGreyViewTheAdConsoleAndTheCloudReset) {
    m_Driver.Wait(2);
    // Taken before any tool is open. It serves later as the proof that the menu has colour to
    // lose.
    const Image menu = Image::Load(m_Driver.Screenshot("menu")).value();

    // The memory profile, largest texture first, from its button, once the menu's pictures have all arrived.
    m_Driver.WaitUntil([] { return Texture::StagedCount() == 0; }, "the menu's pictures");
    Ref<SceneObject> tool = Templates::Instantiate("Debug/TextureMemoryProfiler");
    m_Driver.Step();
    {
        // The capture ends with this block, so it holds the lines from the tap on the button and
        // little else.
        const LogCapture log;
        m_Driver.Tap("ProfileButton");
        ASSERT_FALSE(log.lines.empty());
        // The logged profile is compared with one made just now, which agrees only while no
        // texture comes or goes in between. That is why the pictures were awaited first.
        EXPECT_EQ(log.lines.back(), TextureMemoryProfiler::Profile());
    }
    std::vector<double> sizes;
    std::istringstream profile(TextureMemoryProfiler::Profile());
    for (std::string line; std::getline(profile, line);) {
        ASSERT_TRUE(line.ends_with("mb")) << line;
        // Takes what stands between the last ": " and the closing "mb". In "a: 12.5mb" the
        // separator is at 1 and the length is 9, so four characters are taken from position 3:
        // "12.5". The 4 subtracted covers the separator and the unit, two characters each.
        const std::string number = line.substr(line.rfind(": ") + 2, line.size() - line.rfind(": ") - 4);
        sizes.push_back(number.empty() ? 0 : std::stod(number));
    }
    EXPECT_GT(sizes.size(), 10u);
    // Sorted downwards; textures of equal size may stand side by side.
    EXPECT_TRUE(std::ranges::is_sorted(sizes, std::greater{}));
    m_Driver.Screenshot("profiler");
    Destroy(tool.Get());

    // The game in grey.
    GrayscaleContrast::GrayscaleContrastRendering::Toggle();
    m_Driver.Step(2);
    EXPECT_GT(ColouredShare(menu), 0.3f);
    EXPECT_LT(ColouredShare(Image::Load(m_Driver.Screenshot("grey")).value()), 0.01f);
    // The switch is a toggle, so a second call brings the colours back, and the next picture
    // checks that it did.
    GrayscaleContrast::GrayscaleContrastRendering::Toggle();
    m_Driver.Step(2);
    EXPECT_GT(ColouredShare(Image::Load(m_Driver.Screenshot("colour")).value()), 0.3f);

    // The ad log, once it keeps its lines.
    AdvertisementConsole::m_DrawConsole = true;
    tool = Templates::Instantiate("Debug/AdvertisementConsole");
    AdvertisementConsole::LogMessage("An interstitial is ready", AdvertisementLogLevel::SUCCESS);
    m_Driver.Step(2);
    m_Driver.ExpectDrawn("AdvertisementConsole/Window");
    // One message was logged, so the log must hold one line.
    EXPECT_EQ(tool->Find("Window/Log/Viewport/Content")->ChildCount(), 1);
    m_Driver.Screenshot("ad-console");
    Destroy(tool.Get());
    // The switch is static and would outlast this console, so it is put back.
    AdvertisementConsole::m_DrawConsole = false;

    // The cloud reset, with both of its switches on.
    tool = Templates::Instantiate("Debug/CloudStorageDebugButtons");
    m_Driver.Step();
    EXPECT_FALSE(tool->Find("ResetButton")->IsActive()) << "a shipped build";
    // The field is reached by its name, so renaming it in the component breaks this line when it
    // runs and not when it is built.
    tool->GetComponent<VNCloudStorageDebugButtons>()->FindField("m_ShowOnProdBuild").Set(true);
    m_Driver.Step();
    m_Driver.ExpectDrawn("CloudStorageDebugButtons/ResetButton");
    m_Driver.Screenshot("cloud-reset");
    m_Driver.Tap("ResetButton");
    m_Driver.WaitView("DIALOG_PROMPT");
    const SceneObject& dialog = *Scenes::Find("DialogPrompt")->Find("DialogPrompt/Dialog/Panel");
    EXPECT_EQ(Text(dialog, "Title"), "Cloud Account Reset");
    EXPECT_EQ(Text(dialog, "Message/Text"), "Please close the application Immediately");
    EXPECT_EQ(Text(dialog, "Buttons/ConfirmButton/Label"), "OK");
    m_Driver.Tap("ConfirmButton");
    m_Driver.WaitView("MAIN_MENU");
}

TEST_F(DeveloperTools, TheHandsToolsLoadCopyAndEmailDesignsAndTheAlbumsEmailsThem) {
    FlowManager::Instance().TriggerAction("GO_TO_DEBUG_MENU");
    m_Driver.WaitView("DEBUG_MENU");
    m_Driver.Tap("Manicure");
    m_Driver.WaitView("HAND_NAIL_SELECTION");
    EXPECT_FALSE(Scenes::FindObject("SaveNailsDebugMenu"));
    m_Driver.Wait(2);

    using DebugMenu::SaveNailsDebugMenu;
    EXPECT_FALSE(SaveNailsDebugMenu::LoadChallenge("NoSuchDesign"));
    const auto& challenges = ChallengeManager::Instance().Challenges();
    // Finds the first design made for a hand, comparing the type of each entry through the
    // projection.
    const auto club = std::ranges::find(challenges, eExtremityType::HAND, &Challenge::ExtrimityType);
    // Must stop the test here, since the iterator is dereferenced from now on.
    ASSERT_NE(club, challenges.end());
    ASSERT_TRUE(SaveNailsDebugMenu::LoadChallenge((*club)->ChallengeName()));
    EXPECT_EQ(ChallengeManager::Instance().CurrentChallenge(), *club);
    m_Driver.Wait(1);
    m_Driver.Screenshot("club-loaded");
    const std::string loaded = SaveNailsDebugMenu::CurrentDesignJson("Loaded");
    EXPECT_THAT(loaded, HasSubstr((*club)->FirstPolishTarget(eFingerType::THUMB)));
    EXPECT_THAT(loaded, HasSubstr((*club)->FirstPolishTarget(eFingerType::RING_FINGER)));

    const Debugging::DesignEmail update =
        SaveNailsDebugMenu::EmailCurrentHand("Sunrise", "dev@plumette.example");
    EXPECT_EQ(update.subject, "ZQV - Updated Club Design Sunrise");
    EXPECT_THAT(update.body, StartsWith("Hi Team!\nHere's my update to a design!\n\n{"));
    // A comma followed by a line break shows that the design is laid out over several lines.
    EXPECT_THAT(update.body, HasSubstr(",\n"));
    EXPECT_TRUE(update.body.ends_with("}\n\n"));
    update.Send();
    // Sending leaves a draft in the Outbox folder, and the address is remembered for the next
    // email.
    EXPECT_TRUE(std::filesystem::exists(Folders::SharedStorage() / "Outbox/draft-1.eml"));
    EXPECT_EQ(Debugging::LastEmailAddress(), "dev@plumette.example");

    EXPECT_TRUE(PlumetteServices::Require<FtuxService>().AllDailyManiStepComplete());

    // Back in free style, every nail as the thumb, and the hand comes back for its payoff, which keeps the
    // design.
    ChallengeManager::Instance().ResetCurrentChallenge();
    // The copy starts from the current nail, so the thumb has to be chosen first.
    HandController::Current().SetCurrentNailIndex(0);
    const std::string thumb = (*club)->FirstPolishTarget(eFingerType::THUMB);
    SaveNailsDebugMenu::CopyToAllNails();
    const std::string copied = SaveNailsDebugMenu::CurrentDesignJson("Copied");
    std::size_t count = 0;
    // Searches for the id with its quotes, so a longer id that merely ends in it, such as one with
    // "Glitter" in front, is not counted. Five nails give five finds.
    for (std::size_t at = copied.find('"' + thumb + '"'); at != std::string::npos;
         at = copied.find('"' + thumb + '"', at + 1))
        ++count;
    EXPECT_EQ(count, 5u) << copied;
    m_Driver.Wait(2);
    m_Driver.Tap("FinalizeButton");
    m_Driver.Tap("Model/Button");
    m_Driver.WaitView("HAND_PAYOFF");
    m_Driver.Wait(6);

    GalleryService& album = PlumetteServices::Require<GalleryService>();
    // Saving has to be finished before the items are read, or the new design might not be among
    // them.
    album.FinishSaving();
    ASSERT_FALSE(album.Items().empty());
    const int design = album.Items().front().Index;
    const Debugging::DesignEmail newest =
        Gallery::GalleryDebugging::EmailDesign(design, Debugging::LastEmailAddress());
    EXPECT_EQ(newest.address, "dev@plumette.example");
    // The payoff keeps designs under the name of its working record.
    EXPECT_EQ(newest.subject, "ZQV - Club Design TempChallenge");
    // The body is the stored design, laid out for reading, between a fixed greeting and an empty
    // line.
    EXPECT_EQ(newest.body,
              "Hi Team!\nHere's my newest design!\n\n" +
                  Gallery::GalleryDebugging::GenerateReableJSONString(album.GetHandJson(design)) + "\n\n");
    // The colour copied from the thumb must still be there after the payoff has saved the hand.
    EXPECT_THAT(newest.body, HasSubstr('"' + thumb + '"'));
    // A slot without a design has no name either.
    EXPECT_EQ(Gallery::GalleryDebugging::EmailDesign(GalleryService::MAX_NB_ITEMS, "").subject,
              "ZQV - Club Design UNNAMED");
}

} // namespace
} // namespace plumette
