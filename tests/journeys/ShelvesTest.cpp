#include "drive/Driver.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "game/menu/collection/CollectionItems.h"
#include "game/menu/progression/RewardService.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

// Bottles get their colours only when the salon opens, so this part of the content check needs the game
// running.
TEST(Shelves, HoldEveryRewardOnceAndShowOnlyTheFreeOnesAsEarned) {
    Driver game;
    game.WaitView("MAIN_MENU");
    std::multimap<std::string, bool> shelved, expected;
    const SceneObject& salon = FlowManager::Instance().CurrentView()->Object();
    for (const auto& item :
         salon.GetComponentsInChildren<MainMenuCollectionItemBase>(Search::IncludeInactive))
        shelved.emplace(item->ItemId(), item->LooksEarned());

    const RewardService rewards;
    for (const auto* list : {&rewards.Free(), &rewards.Onboarding(), &rewards.Progression()}) {
        for (const Reward& reward : *list) {
            if (reward.Type != "TOP_COAT" && reward.Id != "PatternEmpty")
                expected.emplace(reward.Id, list == &rewards.Free());
        }
    }
    EXPECT_THAT(shelved, testing::ContainerEq(expected));
}

} // namespace
} // namespace plumette
