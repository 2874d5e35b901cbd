/*
 * Stops playing clip players by disabling them when a pause begins, and enables those same players
 * when it ends; g_Frozen carries them from one event to the other.
 */
#include "framework/pause/AnimationPauseHandler.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "framework/pause/PauseManager.h"

namespace plumette::AnimationPauseHandler {
namespace {

std::vector<Ref<ClipPlayer>> g_Frozen;

void OnPaused() {
    for (const auto& player : Scenes::FindComponents<ClipPlayer>()) {
        // A player that was disabled already is not recorded, so resuming does not switch it on.
        if (player->IsEnabled() && player->IsPlaying()) {
            player->SetEnabled(false);
            g_Frozen.push_back(player);
        }
    }
}

void OnResumed() {
    for (const auto& player : std::exchange(g_Frozen, {})) {
        if (player)
            player->SetEnabled(true);
    }
}

} // namespace

void Initialize() {
    PauseManager::Paused.AddOnce(OnPaused);
    PauseManager::Resumed.AddOnce(OnResumed);
}

} // namespace plumette::AnimationPauseHandler
