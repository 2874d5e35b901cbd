/*
 * Checks how sprites choose their picture from an atlas that holds the same names at several
 * scales, and how animated sprites step through such pictures. Many atlases are built in memory by
 * two helpers, so a test can compare the pointer a sprite holds with the one in the expected
 * resolution; other tests load packed atlases through scene text. The screen scale is set by a
 * static call that the sprites share, so setting it before or after an atlas is attached is part
 * of what is tested. Drawing is judged by pixels read from an offscreen window.
 */
#include "toolkit/sprites/VeltoAnimatedSprite.h"

#include "content/assets/AssetResolution.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "platform/device/DeviceInfo.h"
#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;

/// A page whose lower half is red and whose upper half is blue; every sprite shows all of it.
AtlasDataResolution ResolutionOf(float scale, std::vector<std::string> names) {
    // Rows run upwards with two pixels in each, so the first 8 pixels are the lower four rows and
    // subspan(8) covers the upper four.
    Image page(2, 8, Color{1, 0, 0, 1});
    std::ranges::fill(page.Pixels().subspan(8), Color{0, 0, 1, 1});
    // One texture serves all names of a resolution, which lets sprites with different names share
    // a draw call.
    const auto texture = Texture::Create(page);
    AtlasDataResolution resolution{scale};
    for (const std::string& name : names)
        resolution.SpriteDataList[name] =
            std::make_shared<Sprite>(Sprite{name, texture, kWholeTexture, {100, 100}});
    return resolution;
}

// The resolutions may come in any order, since the atlas sorts them by scale itself.
std::shared_ptr<VeltoSpriteAtlasData> AtlasOf(std::vector<AtlasDataResolution> resolutions) {
    return std::make_shared<VeltoSpriteAtlasData>("Test", std::move(resolutions));
}

// The platform is a member, so it outlives the sprites and atlases that a test body holds as
// locals.
struct SpriteTest : testing::Test {
    TestPlatform platform;
};

TEST_F(SpriteTest, ChoosesTheLargestScaleThatTheScreenReachesAndThatHasIt) {
    const auto sprite = Spawn<VeltoSprite>();
    sprite->SetAtlasData(
        AtlasOf({ResolutionOf(2, {"a", "b"}), ResolutionOf(1, {"a"}), ResolutionOf(0.5f, {"a", "b"})}));
    const std::tuple<float, const char*, float> cases[] = {
        {1.5f, "a", 1}, {3, "a", 2}, {0.3f, "a", 0.5f}, {1.5f, "b", 0.5f}, {2, "b", 2}};
    for (const auto& [screenScale, name, expected] : cases) {
        // The name changes while the previous case's scale still holds, so the new scale must
        // trigger a fresh choice.
        sprite->SwitchSprite(name);
        VeltoSprite::SetScreenScale(screenScale);
        EXPECT_EQ(sprite->GetResolution()->Scale, expected) << name << " at " << screenScale;
        EXPECT_EQ(sprite->CurrentSpriteData().get(), sprite->GetResolution()->Find(name));
    }
}

TEST_F(SpriteTest, ANewScaleRebuildsOnlyActiveSpritesAndTheAtlasKeepsItsFirstByIndexChoice) {
    const auto atlas = AtlasOf({ResolutionOf(2, {"a"}), ResolutionOf(1, {"a"})});
    const auto shown = Spawn<VeltoSprite>(), hidden = Spawn<VeltoSprite>();
    VeltoSprite::SetScreenScale(1);
    for (VeltoSprite* sprite : {shown.Get(), hidden.Get()})
        sprite->SetAtlasData(atlas);
    // This first request by index, made at scale 1, settles the choice that must still stand after
    // the scale becomes 2. The @1x entry is at position 1 because the larger scale comes first.
    EXPECT_EQ(atlas->GetCurrentResolutionSpriteDataByIndex(0), atlas->Resolutions()[1].Find("a"));
    // The sprite has to be inactive before the scale changes, or it would be rebuilt with the
    // other one.
    hidden->Object().SetActive(false);
    VeltoSprite::SetScreenScale(2);
    EXPECT_EQ(shown->CurrentSpriteData().get(), atlas->Resolutions()[0].Find("a"));
    EXPECT_EQ(hidden->CurrentSpriteData().get(), atlas->Resolutions()[1].Find("a"));
    EXPECT_EQ(atlas->GetCurrentResolutionSpriteDataByIndex(0), atlas->Resolutions()[1].Find("a"));
    // The full list follows the new scale, unlike the request by index just above.
    EXPECT_EQ(atlas->GetCurrentResolutionSpriteDatas().front(), atlas->Resolutions()[0].Find("a"));
}

TEST_F(SpriteTest, AnAtlasKeepsItsScalesLargestFirstWithTheSmallestAsDefault) {
    const auto atlas = AtlasOf({ResolutionOf(0.5f, {"a"}), ResolutionOf(2, {"a"}), ResolutionOf(1, {"a"})});
    std::vector<std::string> names;
    for (const AtlasDataResolution& resolution : atlas->Resolutions())
        names.push_back(resolution.ToString());
    EXPECT_THAT(names, ElementsAre("@2x", "@1x", "@0.5x"));
    // A quarter is below all three scales, so the smallest must serve as the default.
    VeltoSprite::SetScreenScale(0.25f);
    EXPECT_EQ(atlas->Resolutions()[atlas->GetCurrentResolutionIndex("a")].Scale, 0.5f);
}

TEST(AtlasBuilderResolution, IgnoresSettingsOutOfRangeAndComparesByScaleAlone) {
    AtlasBuilderResolution resolution;
    for (const float scale : {0.0f, -2.0f})
        resolution.SetScale(scale);
    // A dicing size of 1 is refused and the default stays, just as zero and negative scales leave
    // the scale at 1.
    resolution.SetDicingSize(1);
    EXPECT_EQ(resolution.Scale(), 1);
    EXPECT_EQ(resolution.DicingSize(), AssetResolution::DEFAULT_DICING_SIZE);
    EXPECT_EQ(resolution.MaxAtlasSize(), AssetResolution::DEFAULT_TEXTURE_MAXIMUM_SIZE);

    AtlasBuilderResolution twice;
    twice.SetScale(2);
    EXPECT_FALSE(resolution == twice);
    // The larger scale compares as less, which puts the largest first in an ascending sort.
    EXPECT_LT(twice.CompareTo(resolution), 0);
    resolution.SetScale(2);
    EXPECT_TRUE(resolution == twice);
    EXPECT_EQ(resolution.CompareTo(twice), 0);
    EXPECT_EQ(twice.ToString(), "@2x");

    // NaN fails every ordered comparison, so a plain range check could let it through; it has to
    // end up as 0.
    resolution.SetReuse(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(resolution.Reuse(), 0);
    resolution.SetReuse(0.25f);
    EXPECT_EQ(resolution.Reuse(), 0.25f);
    // The float nearest to 12.345 lies slightly above it, so two decimals give 12.35.
    EXPECT_EQ(AtlasBuilderResolutionAtlas(12.345f, 512, 256).ToString(), "512 x 256, 12.35% of wastage");
}

TEST_F(SpriteTest, APackedAtlasFollowsTheDensityAndACopyKeepsItsPicture) {
    LoadTestScene("[{name: Icon, components: {VeltoSprite: {sprite: Ui/IconHome}}}]");
    VeltoSprite& icon = ComponentAt<VeltoSprite>("Icon");
    for (const int scale : {2, 1}) {
        // 132 dpi stands for scale 1 and 264 for scale 2. The texture's density changes with it
        // while the size in the world stays 80 by 80.
        DeviceInfo::Facts().dpi = 132.0f * scale;
        icon.Refresh();
        EXPECT_EQ(icon.CurrentSpriteData()->texture->PixelsPerUnit(), scale);
        EXPECT_EQ(icon.WorldBounds().size, Vec3(80, 80, 0));
    }

    icon.SwitchSprite("IconBin");
    icon.SetAlpha(0.5f);
    // Copying an inactive sprite shows that the copy can still build its quad when asked. Half
    // alpha is 127.5 of 255 and is stored as 128.
    icon.Object().SetActive(false);
    const auto copy = Instantiate(icon);
    EXPECT_EQ(copy->CurrentSprite(), "IconBin");
    EXPECT_EQ(copy->SpriteMesh().vertices.at(0).color.a, 128);
}

TEST_F(SpriteTest, AnOlderIndexIsNamedWhenTheSpriteIsWrittenOutAndOnlyForAnOlderAtlas) {
    // Laid over the packed atlases for this test alone.
    struct OlderAtlas {
        // The folder name is initialised before this body runs, although it is declared below. The
        // destructor removes the folder even when an ASSERT leaves the test early.
        OlderAtlas() { Resources::AddFolder(folder); }
        ~OlderAtlas() { Resources::RemoveFolder(folder); }
        const char* folder = "tests/toolkit/fixtures/OlderAtlas";
    } const laid;
    LoadTestScene(R"(
- {name: Old, components: {VeltoSprite: {m_AtlasData: Ui, m_SpriteId: 2}}}
- {name: New, components: {VeltoSprite: {m_AtlasData: Stickers, m_SpriteId: 2}}}
)");
    VeltoSprite& old = ComponentAt<VeltoSprite>("Old");
    const VeltoSpriteAtlasData& atlas = *old.AtlasData();
    EXPECT_EQ(atlas.CreatedVersion(), "1.4");
    EXPECT_EQ(atlas.GeneratedVersion(), "1.6");
    const auto& records = atlas.LegacySpriteDataList();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].uvs.at(1), Vec2(0.25f));
    EXPECT_EQ(records[0].sourceTextureGUID, "5f2c9a0e61b44d7a");
    // The two records list their corners in different orders, and both orders must survive
    // loading.
    EXPECT_THAT(records[0].indices, ElementsAre(0, 3, 1, 2, 3, 0));
    EXPECT_THAT(records[1].indices, ElementsAre(0, 1, 2, 2, 1, 3));

    // Loading alone does not turn an index into a name, so neither sprite has a picture yet.
    for (const char* name : {"Old", "New"})
        EXPECT_EQ(ComponentAt<VeltoSprite>(name).CurrentSpriteData(), nullptr) << name;
    EXPECT_EQ(ComponentAt<VeltoSprite>("New").AtlasData()->CreatedVersion(), "");
    // Copying writes the sprite out, and that is when index 2 becomes the name at position 2 of
    // the older atlas. The copy's index is then -1, meaning that none is left to convert.
    const auto copy = Instantiate(old);
    EXPECT_EQ(copy->LegacySpriteId(), -1);
    EXPECT_EQ(copy->CurrentSprite(), atlas.Sprites().at(2));
    EXPECT_EQ(copy->CurrentSpriteData().get(), copy->GetResolution()->Find(atlas.Sprites().at(2)));

    // The other atlas does not count as older, so its index is carried over as 2 and stays without
    // a picture until a sprite is chosen by name.
    const auto unchanged = Instantiate(ComponentAt<VeltoSprite>("New"));
    EXPECT_EQ(unchanged->LegacySpriteId(), 2);
    EXPECT_EQ(unchanged->CurrentSpriteData(), nullptr);
    unchanged->SwitchCollectionAndSprite(old.AtlasData(), "BadgeLock");
    EXPECT_EQ(unchanged->LegacySpriteId(), -1);
    EXPECT_NE(unchanged->CurrentSpriteData(), nullptr);
}

TEST_F(SpriteTest, AnUnknownNameIsAMistakeInDataButTheFirstSpriteInCode) {
    EXPECT_THROW(LoadTestScene("[{name: A, components: {VeltoSprite: {sprite: Ui/IconHoem}}}]"), DataError);
    // The capture must exist before the scene loads, because the error is logged during loading.
    LogCapture log;
    LoadTestScene("[{name: B, components: {VeltoSprite: {m_AtlasData: Ui, m_CurrentSprite: IconHoem}}}]");
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("IconHoem")));

    VeltoSprite& sprite = ComponentAt<VeltoSprite>("B");
    sprite.SetSpriteId(3);
    // The count is one past the last index, so the call is ignored and 3 remains.
    sprite.SetSpriteId(sprite.AtlasData()->SpriteCount());
    EXPECT_EQ(sprite.SpriteId(), 3);
    sprite.SwitchSprite("Nothing");
    EXPECT_EQ(sprite.CurrentSprite(), sprite.AtlasData()->Sprites()[0]);
}

TEST_F(SpriteTest, IsDrawnUprightAndTintedInOneCallWithItsNeighbours) {
    // A camera size of 100 spans 200 units over 200 pixels, so one unit is one pixel and the
    // world's origin is at pixel 100,100. The sprites cover x from 0 to 100 and from 100 to 200,
    // and y from 50 to 150.
    Window window({.size = {200, 200}, .offscreen = true});
    LoadTestScene(
        "[{name: Eye, position: [0, 0, -10], components: {Camera: {size: 100, background: '#000000'}}}]");
    const auto atlas = AtlasOf({ResolutionOf(1, {"a", "b"})});
    const auto left = Spawn<VeltoSprite>(), right = Spawn<VeltoSprite>();
    left->SwitchCollectionAndSprite(atlas, "a");
    left->GetTransform().SetPosition({-50, 0, 0});
    right->SwitchCollectionAndSprite(atlas, "b");
    right->GetTransform().SetPosition({50, 0, 0});
    // This tint removes red and halves the opacity: the lower half turns black, and the blue half
    // over a black background comes to about 128.
    right->SetColor({0, 1, 1, 0.5f});
    StepFrames();
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);

    const Image screen = Screen::Capture();
    EXPECT_EQ(screen.At(50, 70), Color32(255, 0, 0));
    EXPECT_EQ(screen.At(50, 130), Color32(0, 0, 255));
    EXPECT_EQ(screen.At(150, 70), Color32(0, 0, 0));
    EXPECT_NEAR(screen.At(150, 130).b, 128, 1);
}

TEST_F(SpriteTest, AVertexColourSwitchRebuildsWithoutAMaterialAndAnUnloadKeepsThePictureUnlessTold) {
    Window window({.size = {200, 200}, .offscreen = true});
    LoadTestScene(
        "[{name: Eye, position: [0, 0, -10], components: {Camera: {size: 100, background: '#000000'}}}]");
    const auto sprite = Spawn<VeltoSprite>();
    sprite->SwitchCollectionAndSprite(AtlasOf({ResolutionOf(1, {"a"})}), "a");
    // The tint has no red, so the red half is drawn black for as long as vertex colours are used.
    // Red at the centre later proves that they are off.
    sprite->SetColor({0, 1, 1, 1});
    const auto special = std::make_shared<Material>();
    sprite->SetSharedMaterial(special);
    sprite->SetUseVertexColor(true);
    EXPECT_EQ(sprite->SharedMaterial(), special) << "the same setting changes nothing";
    // A real change replaces the special material with the default one and turns the corners
    // white.
    sprite->SetUseVertexColor(false);
    EXPECT_EQ(sprite->SharedMaterial(), Material::Default());
    EXPECT_EQ(sprite->SpriteMesh().vertices.size(), 4u);
    EXPECT_EQ(sprite->SpriteMesh().vertices.at(0).color, Color32(255, 255, 255));

    // A frame is stepped first so that the capture shows the latest state. Height 70 lies in the
    // lower, red half.
    const auto redAtTheCentre = [] {
        StepFrames();
        return Screen::Capture().At(100, 70) == Color32(255, 0, 0);
    };
    EXPECT_TRUE(redAtTheCentre());
    // Cleaning drops the quad but not the choice of sprite, so reading the mesh is enough to bring
    // the picture back.
    sprite->Clean();
    EXPECT_FALSE(redAtTheCentre());
    EXPECT_EQ(sprite->SpriteMesh().vertices.size(), 4u) << "reading the quad builds it again";
    EXPECT_TRUE(redAtTheCentre());
    // With false the atlas and sprite data are let go while the built quad is still drawn; with
    // true the quad goes as well.
    sprite->Unload(false);
    EXPECT_EQ(sprite->AtlasData(), nullptr);
    EXPECT_EQ(sprite->CurrentSpriteData(), nullptr);
    EXPECT_TRUE(redAtTheCentre());
    sprite->Unload(true);
    EXPECT_FALSE(redAtTheCentre());
}

struct FrameClipTest : SpriteTest {
    using enum VeltoSpriteAnimationClip::eWrapMode;

    /// Four frames named by their numbers, each with an event, at one frame a step.
    void Load(VeltoSpriteAnimationClip::eWrapMode mode) {
        const auto atlas = AtlasOf({ResolutionOf(1, {"0", "1", "2", "3"})});
        // Four frames a second last 0.25 seconds each, which is the step that Watch takes.
        VeltoSpriteAnimationClip clip{.m_FPS = 4, .m_WrapMode = mode};
        for (const std::string& name : atlas->Sprites())
            clip.m_ClipFrames.push_back({{atlas, name}, true});
        sprite = Spawn<VeltoAnimatedSprite>();
        const auto data = sprite->Object().AddComponent<VeltoSpriteAnimationData>();
        data->m_AnimationClips = {clip};
        sprite->SetAnimationData(data);
        sprite->AnimationCompleted.Add(sprite, [this] { shown += '!'; });
        sprite->FrameEvent.Add(sprite,
                               [this](auto&, auto&, auto&, int frame) { events += std::to_string(frame); });
        // Load runs again for each wrap mode, so both records have to start empty.
        shown = events = "";
    }

    // Notes the frame on show before each step and stops once playing ends. A frame reached by the
    // step that completes the clip, or by the last step, therefore fires its event without being
    // noted here.
    void Watch(int steps) {
        for (int i = 0; i < steps && sprite->IsPlaying(); ++i) {
            shown += sprite->CurrentSprite();
            World::Step(0.25f);
        }
    }

    Ref<VeltoAnimatedSprite> sprite;
    std::string shown, events;
};

TEST_F(FrameClipTest, EachWrapModeShowsItsFramesAndFiresOnlyTheirEvents) {
    // ONCE backwards reaches frame 0 and completes in the same step, giving "321!" but events
    // "3210". The endless modes fire nine events in eight steps, because the eighth step lands on
    // a ninth frame. Ping-pong does not repeat the frame at which it turns.
    const std::tuple<VeltoSpriteAnimationClip::eWrapMode, bool, const char*, const char*> cases[] = {
        {ONCE, false, "0123!", "0123"},
        {ONCE, true, "321!", "3210"},
        {LOOP, false, "01230123", "012301230"},
        {LOOP, true, "32103210", "321032103"},
        {PING_PONG, false, "01232101", "012321012"},
        {PING_PONG, true, "32101232", "321012321"},
        {PING_PONG_ONCE, false, "0123210!", "0123210"},
        {SINGLE, false, "0!", "0"}};
    for (const auto& [mode, reverse, frames, fired] : cases) {
        SCOPED_TRACE(EnumName(mode) + (reverse ? " backwards" : ""));
        Load(mode);
        sprite->Play(0, reverse);
        Watch(8);
        EXPECT_EQ(shown, frames);
        EXPECT_EQ(events, fired);
        // A looping sprite left alive would go on adding its events to the next case.
        DestroyNow(&sprite->Object());
    }
}

TEST_F(FrameClipTest, SkippedFramesFireAndAMissingClipCompletesAtOnce) {
    Load(ONCE);
    sprite->Play(0);
    // Jumping from the first frame to the end must fire the events of the frames passed over, not
    // just the last one.
    sprite->SetRatio(1);
    EXPECT_EQ(events, "0123");
    sprite->Play("Nothing");
    EXPECT_EQ(shown, "!");
    EXPECT_FALSE(sprite->CurrentClip());
}

TEST_F(FrameClipTest, TheGlobalPauseResumesOnlyWhatItHeld) {
    Load(LOOP);
    sprite->Play(0);
    PauseManager::Instance().Pause();
    EXPECT_FALSE(sprite->IsPlaying());
    PauseManager::Instance().Resume();
    EXPECT_TRUE(sprite->IsPlaying());

    // A sprite paused by its own call was not held by the global pause, so the global resume must
    // leave it paused.
    sprite->Pause();
    PauseManager::Instance().Pause();
    PauseManager::Instance().Resume();
    EXPECT_FALSE(sprite->IsPlaying());
}

TEST_F(SpriteTest, AKeyframeClipDrivesACurveSpriteInTheSameFrame) {
    LoadTestScene(R"(
- name: A
  components:
    VeltoAnimationCurveSprite: {m_AtlasData: Ui, m_IsAnimatingSpriteId: true, m_IsAnimatingAlpha: true, m_IsAnimatingRenderer: true}
    TimelinePlayer: {m_PlayOnAwake: true, m_Timeline: {.: {m_AnimationSpriteId: 2.5, m_Alpha: 0.25, m_IsRendererEnabled: 0.4}}}
)");
    // One step has to carry the timeline's values into the sprite. Fractions do not round up: 2.5
    // selects sprite 2 and 0.4 leaves the renderer at 0.
    StepFrames();
    const auto& sprite = ComponentAt<VeltoAnimationCurveSprite>("A");
    EXPECT_EQ(sprite.SpriteId(), 2);
    EXPECT_EQ(sprite.Alpha(), 0.25f);
    EXPECT_EQ(sprite.IsRendererEnabled(), 0);
}

} // namespace
} // namespace plumette
