#pragma once

#include "game/GameEnums.h"
#include "media/voice/VoiceoverRequest.h"

namespace plumette {

/// Plays Plumette's lines by name: the entries of assets/audio/Audio/VO/*.lines.yaml.
///
///     VOController::Play(VoiceOverData::FTUX_INTRO_01, nullptr, {this, &Intro::OnGreeted});
namespace VOController {

/// A name that has no resource plays nothing and calls nothing back.
void Play(std::string_view voName, const VoiceoverRequest& request);
void Play(std::string_view voName, VoiceoverCallback onStart = {}, VoiceoverCallback onEnd = {});

/// Plays the line once in a run of the game. False when it has had its turn.
bool PlaySingleSessionVO(std::string_view voName, VoiceoverCallback onStart = {},
                         VoiceoverCallback onEnd = {});
/// Plays the line once in a visit to the design screens, which ClearLoopVOs ends.
bool PlaySingleLoopVO(std::string_view voName, VoiceoverCallback onStart = {}, VoiceoverCallback onEnd = {});
void ClearLoopVOs();

/// Deals the free-style instructions out among the fingers, so that the child hears one at a time.
void BuildFreestyleInstructions();
/// Plays the activity's instruction if this finger was dealt it.
bool PlayFreestyleInstruction(eNailViewActivity activity, eFingerType fingerType);

/// Whether the name has a resource, and that resource a clip.
bool IsVOAvailable(std::string_view resourceName);
std::shared_ptr<VoiceoverResource> GetVOResource(std::string_view resourceName);

} // namespace VOController
} // namespace plumette
