/*
 * Cross-checks the rewards against the trays that offer items, the assets behind them and the
 * designs of the levels. Each source is turned into a sorted multiset of "TYPE id" strings, so
 * that two of them can be compared by set difference, where a missing item or a surplus copy is
 * left over. The last test walks the levels in order and gathers what has been earned so far.
 */
#include "app/ContentCheck.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Texture.h"
#include "game/AssetValidator.h"
#include "game/hands/challenges/ChallengeObject.h"
#include "game/menu/progression/RewardService.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/steps/trays/StepLists.h"
#include "toolkit/sprites/VeltoSpriteAtlasData.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using enum eNailViewActivity;
using testing::IsEmpty;

/// Items as "TYPE id", sorted. One that is listed twice is here twice.
using Items = std::multiset<std::string>;

std::string Item(eNailViewActivity type, std::string_view id) {
    return fmt::format("{} {}", EnumName(type), id);
}

// The type of a reward is text already; it has to be spelled as EnumName spells it, or nothing
// here would match what Item() makes.
Items ItemsOf(const std::vector<Reward>& rewards) {
    Items items;
    for (const Reward& reward : rewards)
        items.insert(reward.Type + " " + reward.Id);
    return items;
}

Items ItemsOf(const ChallengeObject& design) {
    Items items;
    for (const ChallengeNail& nail : design.m_Nails) {
        // Added for each nail without a check for an empty id, unlike the top coat below: an empty
        // pattern would become an item with nothing after its type, and would have to be earned as
        // such.
        items.insert({Item(POLISH, nail.m_Color), Item(PATTERNS, nail.m_Pattern.m_ID)});
        for (const ChallengeSticker& figure : nail.m_Characters)
            items.insert(Item(CHARACTER, figure.m_Name));
        for (const ChallengeSticker& sticker : nail.m_Stickers)
            items.insert(Item(STICKERS, sticker.m_Name));
        if (!nail.m_TopCoatID.empty())
            items.insert(Item(TOP_COAT, nail.m_TopCoatID));
    }
    return items;
}

// Copies count: {A, A, B} without {A} leaves {A, B}. The multisets supply the sorted order that
// set_difference requires.
Items Without(const Items& items, const Items& others) {
    Items rest;
    std::ranges::set_difference(items, others, std::inserter(rest, rest.end()));
    return rest;
}

std::vector<Reward> AllRewards() {
    RewardService service;
    std::vector<Reward> all = service.GetFreeRewards();
    // The largest int as the count asks for everything there is to hand out, not for one level's
    // share.
    std::ranges::copy(service.GetRewards(std::numeric_limits<int>::max(), 0), std::back_inserter(all));
    return all;
}

template <class T>
bool LoadsByKey(std::string_view key) {
    const auto request = AssetCatalogue::Load(key, AssetTypeOf<T>());
    // The result is looked at only once the request is done, and a finished load still fails here
    // if it yields no T.
    return StepUntil([&] { return request->IsDone(); }) && request->Result.template As<T>();
}

TEST_F(ContentCheck, EveryItemOfTheTraysIsARewardExactlyOnce) {
    using AtlasPtr = std::shared_ptr<VeltoSpriteAtlasData>;
    Items trays;
    for (const std::string& color : ColorUtilities::AllColors()) {
        // A clear colour is not expected as a reward; if one were handed out, the second
        // comparison below would report it.
        if (!ColorUtilities::IsClear(color))
            trays.insert(Item(POLISH, color));
    }
    // Every polish colour is expected a second time as glitter, under an id of its own but with
    // the same type.
    for (const std::string& color : ColorUtilities::PolishColors())
        trays.insert(Item(POLISH, ColorUtilities::GetGlitterColorID(color)));
    ForEachComponent<PatternScrollData>([&](PatternScrollData& list) {
        for (const std::string& id : list.FindField("m_PatternSpriteData").Get<AtlasPtr>()->Sprites()) {
            if (id != "PatternShadow")
                trays.insert(Item(PATTERNS, id));
        }
    });
    ForEachComponent<StickerScrollData>([&](StickerScrollData& list) {
        for (const AtlasPtr& atlas : list.FindField("m_SpriteData").Get<std::vector<AtlasPtr>>()) {
            // Character lists are StickerScrollData too, so this one pass covers both kinds and
            // the cast decides the type of each id.
            for (const std::string& id : atlas->Sprites())
                trays.insert(Item(dynamic_cast<CharacterScrollData*>(&list) ? CHARACTER : STICKERS, id));
        }
    });
    ForEachComponent<TopCoatScrollDataItem>([&](TopCoatScrollDataItem& entry) {
        if (!entry.ItemId().empty())
            trays.insert(Item(TOP_COAT, entry.ItemId()));
    });

    const Items rewards = ItemsOf(AllRewards());
    // Both directions are needed. An item in one tray but rewarded twice leaves nothing here, and
    // one copy in the comparison below.
    EXPECT_THAT(Without(trays, rewards), IsEmpty()) << "can never be earned";
    EXPECT_THAT(Without(rewards, trays), IsEmpty()) << "is in no tray, or is handed out twice";
}

TEST_F(ContentCheck, EveryDecorationLoadsByItsIdAndPassesTheValidator) {
    const auto validator = Resources::Load<AssetValidator>("Initialization/AssetValidator");
    // Rewards of other types, such as POLISH, pass through this loop unchecked.
    for (const Reward& reward : AllRewards()) {
        SCOPED_TRACE(reward.Id);
        const auto type = ParseEnum<eNailViewActivity>(reward.Type);
        if (type == PATTERNS) {
            EXPECT_TRUE(validator->IsAvailablePattern(reward.Id));
            EXPECT_TRUE(ColorUtilities::IsValidColor(reward.SubType));
            EXPECT_TRUE(LoadsByKey<Texture>(reward.Id));
        } else if (type == CHARACTER || type == STICKERS) {
            EXPECT_TRUE(type == CHARACTER ? validator->IsAvailableCharacter(reward.Id)
                                          : validator->IsAvailableSticker(reward.Id));
            // Characters and stickers have to load as scene objects, where a pattern has to load
            // as a texture.
            EXPECT_TRUE(LoadsByKey<SceneObject>(reward.Id));
        }
    }
}

TEST_F(ContentCheck, EachDesignUsesOnlyWhatIsEarnedByThenAndTheLastLevelHandsOutTheLastReward) {
    ProgressionConfig progression;
    progression.Load();
    // One service hands out the gifts of all levels: the final expectation can hold only if later
    // calls give what earlier ones did not.
    RewardService rewards;
    Items earned = ItemsOf(rewards.Free());
    std::set<std::string> names;

    for (const Level& level : progression.Levels()) {
        SCOPED_TRACE(level.ChallengeId);
        EXPECT_TRUE(names.insert(level.ChallengeId).second);
        const auto design = Resources::Load<ChallengeObject>("Challenges/" + level.ChallengeId);
        ASSERT_TRUE(design);
        // Checked before this level's gift is added, so a design may not need what its own level
        // hands out. Only presence counts: two nails in the same polish need it earned once.
        for (const std::string& item : ItemsOf(*design))
            EXPECT_TRUE(earned.contains(item)) << item;

        const std::vector<Reward> gift = rewards.GetRewards(level.NbOfRewardsGiven, false);
        // Fails at the level where the rewards run out before the promised number is reached.
        EXPECT_EQ(std::ssize(gift), level.NbOfRewardsGiven);
        earned.merge(ItemsOf(gift));
    }
    EXPECT_THAT(Without(ItemsOf(AllRewards()), earned), IsEmpty());
}

} // namespace
} // namespace plumette
