/*
 * Checks how a nail design is stored, put on a nail, read back from it and used to judge what a
 * player made. Most tests build a ChallengeObject in code, wrap it in a Challenge, change the
 * fixture's single nail through its layers and then ask the Challenge for a verdict. The later
 * ones go through ChallengeManager, the step tray or a tray row with the packed design
 * "BeachToes", which needs a few frames to load before it can be used. The pattern and sticker
 * checks do more than answer: on success they move the slider or the sticker onto the target, so
 * the order of checking and reading back matters.
 */
#include "../nails/NailFixture.h"
#include "game/AssetValidator.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/views/HandScrollDataItem.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/steps/trays/VazaZevodScrollData.h"
#include "game/trays/stickers/Sticker.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using enum eNailViewActivity;
constexpr eFingerType kFinger = eFingerType::INDEX_FINGER;
constexpr const char* kRed = "Red_E51937";

// Overwrites the nail's m_ID with kFinger, which is why callers leave that first field empty. A
// captured nail passed through here gets the same ID, so comparing records says nothing about the
// ID it was captured with.
ChallengeObject RecordOf(ChallengeNail nail, eExtremityType extremity = eExtremityType::HAND) {
    nail.m_ID = EnumName(kFinger);
    ChallengeObject record;
    record.Initialize(Challenge::TEMP_CHALLENGE_NAME, extremity, 1, 4, {nail});
    return record;
}

// A hand design with red polish and the given stickers, but no pattern, characters or top coat.
Challenge Wanting(std::vector<ChallengeSticker> stickers) {
    return Challenge(RecordOf({"", kRed, {}, {}, std::move(stickers)}));
}

// Adds to NailTest's nail the means to set up its sticker layer by hand, without running the
// sticker step itself.
class ChallengeTest : public NailTest {
protected:
    NailStickersLayer& Layer() const { return *m_Nail->GetNailStickersLayer(); }
    // The same nail under kFinger alone; a design's targets for other fingers have no nail here.
    Challenge::Nails Hand() const { return {{kFinger, m_Nail}}; }

    /// As the sticker step leaves the nail when it has opened.
    void ShowOutlines(const Challenge& design) const {
        // The reset also takes off stickers that an earlier case left, so call this before Put.
        // The outlines match the design's sticker targets in number only; they get no position of
        // their own.
        Layer().ResetLayer(false);
        for (size_t i = 0; i < design.Targets(STICKERS, kFinger).size(); ++i)
            Layer().StickerOutlines.push_back({SceneObject::Create("Outline", &Layer().Object())});
    }

    // Places a sticker as a player might have left it. Position, angle and scale are set before
    // the layer takes it over. The returned transform lets a test see whether a later check moved
    // the sticker, or move it itself.
    Transform& Put(const ChallengeSticker& item) const {
        SceneObject& object = *SceneObject::Create(item.m_Name, &Layer().Object());
        object.AddComponent<Sticker>()->StickerId = item.m_Name;
        object.AddComponent<TransformableController>();
        object.GetTransform().SetLocalPosition({item.m_Position, 0});
        object.GetTransform().SetLocalAngle(item.m_Angle);
        object.GetTransform().SetLocalScale(Vec3(item.m_Scale));
        Layer().AddSticker(&object, 0, false, false);
        return object.GetTransform();
    }

    // Not a pure question: a sticker that is close enough is moved onto its target and locked by
    // this call.
    bool AreStickersMet(const Challenge& design) const {
        return design.CharacterStickersRequirementsMet(Hand(), kFinger, STICKERS);
    }
};

TEST_F(ChallengeTest, TheAlbumsFormatIsKeptAndOlderRecordsAreRead) {
    // The output is compared with this character for character, so the order of the fields, the
    // way numbers are written and the presence of empty fields are all part of the format.
    const std::string json =
        R"({"m_ChallengeName":"TempChallenge","m_VersionNumber":1,"m_ExtremityType":1,"m_NailShapeIndex":1,)"
        R"("m_BackgroundIndex":4,"m_Nails":[{"m_ID":"INDEX_FINGER","m_Color":"ERASE",)"
        R"("m_Pattern":{"m_ID":"TipFrench","m_Color":"Grey_FFFFFF","m_Scale":0.25,"m_Type":1},"m_Characters":[],)"
        R"("m_Stickers":[{"m_Name":"Sun","m_Position":{"x":1.5,"y":-2.5},"m_Angle":7.5,"m_Scale":1.25}],)"
        R"("m_TopCoatID":""}],"m_ChallengeBuilder":{}})";
    ChallengeObject record;
    record.FromJson(json);
    EXPECT_EQ(record.ToJson(), json);
    EXPECT_EQ(Challenge(record).Targets(PATTERNS, kFinger)[0].ScaleGoal, 0.25f);

    // Lacks the version number, the pattern's type and several other fields, and has one that is
    // unknown; none of this may stop the reading.
    ChallengeObject old;
    old.FromJson(R"({"m_ChallengeName":"TempChallenge","m_ExtremityType":1,"m_Unknown":3,)"
                 R"("m_Nails":[{"m_ID":"thumb","m_Pattern":{"m_ID":"TipFrench","m_Scale":0.25}}]})");
    // Without a version number the stored scale passes through ConvertRatio, whereas the versioned
    // record above keeps its 0.25 as it stands.
    EXPECT_EQ(Challenge(old).Targets(PATTERNS, kFinger)[0].ScaleGoal,
              NailPatternsLayer::ConvertRatio(0, eExtremityType::FOOT, 0.25f));
}

TEST_F(ChallengeTest, ANailThatIsDressedFromARecordIsCapturedAsThatRecord) {
    // Fills each part of the nail, with two stickers, so that a part lost on the way to the nail
    // or back shows up as a difference in the JSON.
    const ChallengeObject record = RecordOf({"",
                                             "Grey_FFFFFF",
                                             {"TipFrench", kRed, 0.25f, ePatternType::TIP},
                                             {{"FriendBee", {5, 60}, 20, 2}},
                                             {{"Sun", {-30, 300}, 350, 1.5f}, {"Daisy", {40, 0}, 0, 2}},
                                             "TopCoatGloss"});
    NailData progress;
    Challenge(record).ApplyChallengeOnNail(*m_Nail, &progress, kFinger, true, false);
    StepFrames(5);

    EXPECT_TRUE(progress.IsModified && progress.IsCompleted);
    EXPECT_EQ(RecordOf(ChallengeManager::BuildNailObject(kFinger, *m_Nail)).ToJson(), record.ToJson());
}

TEST_F(ChallengeTest, PolishMustCoverTheNailInTheRightColourAndKind) {
    const Challenge design = Wanting({});
    // Paints vertical strokes 20 units apart, from x = -130 up to toX: 14 strokes for 130, which
    // cover the nail, and 7 for -10, which cover about half.
    const auto paintColumns = [&](const char* color, float toX) {
        Dip(color);
        for (float x = -130; x <= toX; x += 20)
            Stroke({{x, -220}, {x, 250}});
    };
    // Full cover in glitter with the same colour code as kRed: the kind alone makes it fail.
    paintColumns("GlitterRed_E51937", 130);
    EXPECT_FALSE(design.MatchThisRequirementsMet(Hand(), kFinger));
    paintColumns(kRed, -10);
    EXPECT_FALSE(design.MatchThisRequirementsMet(Hand(), kFinger));
    // With red over half of the glitter, the capture names neither polish but the plain grey one.
    EXPECT_EQ(ChallengeManager::BuildNailObject(kFinger, *m_Nail).m_Color, "Grey_FFFFFF");
    paintColumns(kRed, 130);
    EXPECT_TRUE(design.AllMatchThisRequirementsMet(Hand()));
    EXPECT_EQ(ChallengeManager::BuildNailObject(kFinger, *m_Nail).m_Color, kRed);
}

TEST_F(ChallengeTest, APatternOfNearlyTheRightSizeSnapsToIt) {
    const Challenge design(RecordOf({"", kRed, {"PatternDots", kRed, 0.9f}}));
    NailPatternsLayer& layer = *m_Nail->NailPatternLayer();
    // The goal is 0.9. A size of 0.6, which is 0.3 away, still counts, while 0.59 does not; a
    // wrong pattern or colour fails even at 0.8, well within reach.
    const struct {
        const char *pattern, *color;
        float size;
        bool isMet;
    } cases[] = {{"PatternDots", kRed, 0.6f, true},
                 {"PatternDots", kRed, 1, true},
                 {"PatternDots", kRed, 0.59f, false},
                 {"PatternStars", kRed, 0.8f, false},
                 {"PatternDots", "Black_000000", 0.8f, false}};
    // Pattern, colour and size are all set again for each case, since a case that is met leaves
    // the slider at 0.9.
    for (const auto& [pattern, color, size, isMet] : cases) {
        layer.UpdatePatternTexture(pattern, ePatternType::PATTERN, false, false);
        layer.UpdateColor(color, false);
        layer.SetSliderRatio(size);
        EXPECT_EQ(design.PatternTipRequirementsMet(Hand(), kFinger), isMet) << pattern << color << size;
        // Has to follow the check, which does the snapping; a refused size must stay exactly as
        // the player set it.
        EXPECT_EQ(layer.SliderRatio(), isMet ? 0.9f : size);
    }

    // One that asks for no pattern is not met by a nail that shows one.
    const Challenge plain(RecordOf({"", kRed}));
    EXPECT_FALSE(plain.PatternTipRequirementsMet(Hand(), kFinger));
    layer.UpdatePatternTexture(NailActivityUtilities::DefaultPattern(), ePatternType::PATTERN, false, false);
    EXPECT_TRUE(plain.PatternTipRequirementsMet(Hand(), kFinger));
}

TEST_F(ChallengeTest, AStickerThatIsCloseEnoughSnapsAndLocks) {
    // The first row is 24 off on both axes, about 34 in a straight line, and snaps, while 26 on
    // one axis does not: the axes are judged apart. An angle 29.5 off passes and 30 fails; a scale
    // 0.5 off passes and 0.6 fails. Angles wrap, so 320 equals -40. A Daisy looks the same after a
    // fifth of a turn, so 72 passes and 36 fails. Gems1 snaps even from 190 and 290 units away,
    // turned by 90 and at three times the scale.
    const struct {
        ChallengeSticker target, placed;
        bool snaps;
    } cases[] = {
        {{"SeaCrab", {10, 10}, 0, 1}, {"SeaCrab", {34, -14}, 29.5f, 1.5f}, true},
        {{"SeaCrab", {10, 10}, 0, 1}, {"SeaCrab", {10, 10}, 30, 1}, false},
        {{"SeaCrab", {10, 10}, 0, 1}, {"SeaCrab", {36, 10}, 0, 1}, false},
        {{"SeaCrab", {10, 10}, 0, 1}, {"SeaCrab", {10, 10}, 0, 1.6f}, false},
        {{"SeaCrab", {10, 10}, -40, 1}, {"SeaCrab", {12, 10}, 320, 1}, true},
        {{"SeaCrab", {10, 10}, -40, 1}, {"SeaCrab", {12, 10}, 40, 1}, false},
        {{"Daisy", {10, 10}, 0, 1}, {"Daisy", {12, 10}, 72, 1}, true},
        {{"Daisy", {10, 10}, 0, 1}, {"Daisy", {12, 10}, 36, 1}, false},
        {{"Gems1", {10, 10}, 0, 1}, {"Gems1", {200, 300}, 90, 3}, true},
    };
    for (int row = 0; const auto& [target, placed, snaps] : cases) {
        SCOPED_TRACE(row++);
        const Challenge design = Wanting({target});
        ShowOutlines(design);
        const Transform& sticker = Put(placed);
        EXPECT_EQ(AreStickersMet(design), snaps);
        // A sticker that is refused must not be nudged: it keeps the very position it was placed
        // at.
        EXPECT_EQ(Vec2(sticker.LocalPosition()), (snaps ? target : placed).m_Position);
        EXPECT_EQ(sticker.GetComponent<TransformableController>()->m_IsEnabled, !snaps);
    }
}

TEST_F(ChallengeTest, EveryOutlineNeedsItsOwnStickerAndNothingMayBeLeftOver) {
    const ChallengeSticker low{"Sun", {0, 0}, 0, 1}, high{"Sun", {0, 300}, 0, 1};
    const Challenge design = Wanting({low, high});
    ShowOutlines(design);
    Put(high);
    EXPECT_FALSE(AreStickersMet(design));
    // Two stickers for two outlines, but both on the upper one: the count is right and the lower
    // outline is still empty.
    Transform& second = Put(high);
    EXPECT_FALSE(AreStickersMet(design));
    // The origin is where the lower target lies, so now each outline has its own sticker.
    second.SetLocalPosition({});
    EXPECT_TRUE(AreStickersMet(design));
    Put({"Daisy", {0, 150}, 0, 1});
    EXPECT_FALSE(AreStickersMet(design));

    // A design that asks nothing of this finger leaves it bare.
    ChallengeObject record = RecordOf({"", kRed});
    // The design now has a nail for the thumb only, so the index finger has no targets and its
    // leftover stickers count against it.
    record.m_Nails.front().m_ID = EnumName(eFingerType::THUMB);
    const Challenge elsewhere(record);
    EXPECT_FALSE(AreStickersMet(elsewhere));
    Layer().ResetLayer(false);
    EXPECT_TRUE(AreStickersMet(elsewhere));
}

TEST_F(ChallengeTest, WhatTheBuildLacksIsReplacedAndNotAskedFor) {
    const auto validator = SettingsAsset::Create<AssetValidator>();
    // By these lists the build has PatternStars as a pattern and Daisy as a sticker; PatternDots
    // and Sun, which the design asks for, are missing.
    validator->UpdateLists({"PatternStars"}, {}, {"Daisy"});
    PlumetteServices::Set<AssetValidator>(validator);
    const Challenge design(RecordOf({"", kRed, {"PatternDots", kRed, 0.5f}, {}, {{"Sun", {0, 0}, 0, 1}}}));
    EXPECT_TRUE(design.PatternTipRequirementsMet(Hand(), kFinger));
    // Nor is the empty pattern, when the build does not list it.
    m_Nail->NailPatternLayer()->UpdatePatternTexture("PatternStars", ePatternType::PATTERN, false, false);
    // The nail shows PatternStars, which would fail a design that asks for the empty pattern, but
    // that pattern is not listed and so the demand is dropped.
    const Challenge none(
        RecordOf({"", kRed, {std::string(NailActivityUtilities::kEmptyNailPatternId), "", -1}}));
    EXPECT_TRUE(none.PatternTipRequirementsMet(Hand(), kFinger));

    design.ApplyChallengeOnNail(*m_Nail, nullptr, kFinger, true, false);
    StepFrames(5);
    // The listed sticker takes the place of Sun, and the check below accepts it, so dressing and
    // judging agree on the replacement.
    EXPECT_EQ(Layer().StickersOnNail.at(0)->StickerId, "Daisy");
    EXPECT_TRUE(AreStickersMet(design));
}

TEST_F(ChallengeTest, ANailWithoutItsStickerLayerMeetsNoStickerTargetAndSaysSo) {
    const Challenge design = Wanting({{"Sun", {0, 0}, 0, 1}});
    Destroy(&Layer());
    StepFrames();
    // Starts after the layer is gone, so that the single error expected below is the one from the
    // check itself.
    const LogCapture log;
    EXPECT_FALSE(AreStickersMet(design));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("activityIDs or layer.")));
}

TEST_F(ChallengeTest, TheManagerJudgesEachStepOfTheCurrentDesignAndNoneInFreeStyle) {
    using Check = bool (ChallengeManager::*)(const Challenge::Nails&, eFingerType) const;
    // The second value is the verdict on a nail not yet painted, once BeachToes is loaded: just
    // the polish is missing. Without a current design these checks all answer false, whatever is
    // written here.
    const std::pair<Check, bool> checks[]{{&ChallengeManager::PolishGlitterRequirementsMet, false},
                                          {&ChallengeManager::PatternTipRequirementsMet, true},
                                          {&ChallengeManager::CharacterRequirementsMet, true},
                                          {&ChallengeManager::StickerRequirementsMet, true},
                                          {&ChallengeManager::TopCoatRequirementMet, true}};
    ChallengeManager& manager = ChallengeManager::Instance();
    for (const auto& [check, met] : checks)
        EXPECT_FALSE((manager.*check)(Hand(), kFinger));

    manager.SetCurrentChallenge("BeachToes");
    StepFrames(3);
    ASSERT_TRUE(manager.CurrentChallenge());
    for (int row = 0; const auto& [check, met] : checks)
        EXPECT_EQ((manager.*check)(Hand(), kFinger), met) << row++;
    // Its index toe wants blue glitter, and nothing else but the empty pattern.
    Dip("GlitterBlue_00BBE4", -1);
    Canvas().FillCanvas();
    EXPECT_TRUE(manager.PolishGlitterRequirementsMet(Hand(), kFinger));
    // Polish was the one step still open, so the check of the whole nail passes as well.
    EXPECT_TRUE(manager.CheckNailRequirementsMet(Hand(), kFinger));
    Put({"Daisy", {0, 150}, 0, 1});
    EXPECT_FALSE(manager.StickerRequirementsMet(Hand(), kFinger));
}

TEST_F(ChallengeTest, AStepTrayOffersWhatTheClubDesignUsesInThatStepWhateverHandIsLoaded) {
    VazaZevodScrollData& tray = *Spawn<VazaZevodScrollData>();
    tray.Initialize(STICKERS);
    EXPECT_THAT(tray.GetForcedRewards(), testing::IsEmpty());

    ChallengeManager::Instance().SetCurrentChallenge("BeachToes");
    StepFrames(3);
    // The ids come from the whole design, not from one toe: the index toe wants blue glitter
    // alone, yet four polishes are listed. The pattern step offers the patterns' colours too, and
    // the empty string that goes with the empty pattern.
    const std::pair<eNailViewActivity, std::set<std::string>> steps[] = {
        {STICKERS, {"SeaDolphin", "SeaStarfish"}},
        {CHARACTER, {"FriendTurtle"}},
        {POLISH, {"Blue_00BBE4", "GlitterBlue_00BBE4", "Yellow_FFF798", "Blue_57C4C4"}},
        {PATTERNS, {"PatternWaves", "PatternEmpty", "PatternFish", "Grey_FFFFFF", ""}},
        {TOP_COAT, {}},
        {SHAPES, {}}};
    for (const auto& [step, ids] : steps) {
        // The same tray is set up again for each step, so ids of the step before must not linger;
        // the empty sets after the patterns would show it.
        tray.Initialize(step);
        EXPECT_EQ(tray.GetForcedRewards(), ids) << EnumName(step);
    }
}

TEST_F(ChallengeTest, AStepsPraiseIsRecordedUnderTheNamesOfTheDesignTheFingerAndTheStep) {
    ChallengeManager& manager = ChallengeManager::Instance();
    manager.SetCurrentChallenge("BeachToes");
    StepFrames(3);
    EXPECT_FALSE(manager.HasActivityPayoffPlayed(eFingerType::THUMB, POLISH));
    manager.SaveActivityPayoff(kFinger, PATTERNS, true);
    EXPECT_TRUE(manager.HasActivityPayoffPlayed(kFinger, PATTERNS));
    // The key is the three names joined without a separator. The thumb's entry comes from the
    // question asked above: asking about a step that has no entry records it as false.
    EXPECT_THAT(manager.CurrentChallenge()->m_ChallengeActivityHeartData,
                testing::ElementsAre(testing::Pair("BeachToesINDEX_FINGERPATTERNS", true),
                                     testing::Pair("BeachToesTHUMBPOLISH", false)));
    manager.ResetActivityPayoffInformation();
    EXPECT_FALSE(manager.HasActivityPayoffPlayed(kFinger, PATTERNS));
}

TEST_F(ChallengeTest, ATrayRowWearsTheDesignOfItsClub) {
    ChallengeManager::Instance();
    StepFrames(3);
    // Set before the row dresses the nail, so that it gets the middle toe's design, which has a
    // sticker to look for; the index toe's has none.
    m_Nail->SetNailType(eFingerType::MIDDLE_FINGER);
    const Ref<HandScrollDataItem> row = Spawn<HandScrollDataItem>();
    row->m_Nails = {m_Nail};
    row->Initialize("BeachToes");
    StepFrames(5);
    EXPECT_EQ(row->ItemId(), "BeachToes");
    EXPECT_EQ(row->Object().Name(), "BeachToes");
    ASSERT_EQ(Layer().StickersOnNail.size(), 1u);
    EXPECT_EQ(Layer().StickersOnNail[0]->StickerId, "SeaDolphin");
    EXPECT_EQ(Layer().StickersOnNail[0]->Object().Name(), "StickerContainer0_SeaDolphin");
}

TEST_F(ChallengeTest, ADesignThatHasNotLoadedIsNeverMatchedAndOneThatHasKeepsItsState) {
    Challenge design("BeachToes");
    // Before loading, the check of a single finger passes, so it cannot tell a finished nail from
    // a design that is not there yet; the check of the whole hand refuses.
    EXPECT_TRUE(design.MatchThisRequirementsMet(Hand(), kFinger));
    EXPECT_FALSE(design.AllMatchThisRequirementsMet(Hand()));
    StepFrames(3);
    EXPECT_EQ(design.ExtrimityType(), eExtremityType::FOOT);
    design.SetCompletionState(Challenge::eCompletionState::BASIC);

    // A second object for the same design finds the state set on the first, so the state is tied
    // to the design's name and not to the object.
    const Challenge again("BeachToes");
    StepFrames(3);
    EXPECT_EQ(again.CompletionState(), Challenge::eCompletionState::BASIC);
}

} // namespace
} // namespace plumette
