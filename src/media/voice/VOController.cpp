/*
 * Turns the name of a line into its resource and hands that to VoiceoverManager. Two sets of names
 * hold back lines that have had their turn: one is kept for the whole run, the other until
 * ClearLoopVOs. The free-style instructions need BuildFreestyleInstructions first, since
 * PlayFreestyleInstruction only finds what that has dealt, and they pass through the second set as
 * well.
 */
#include "media/voice/VOController.h"

#include "engine/scene/Random.h"
#include "game/scene/debug/DeveloperDiagnostics.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"

#include <map>
#include <set>

namespace plumette::VOController {
namespace {

constexpr std::string_view kVOPath = "Voiceovers/";

constexpr std::pair<eNailViewActivity, std::string_view> kFreestyleActionVOs[] = {
    {eNailViewActivity::POLISH, VoiceOverData::DesignFlow_NailView_PolishPhase_Instructions02},
    {eNailViewActivity::PATTERNS, VoiceOverData::DesignFlow_NailView_PatternPhase_Instructions02},
    {eNailViewActivity::CHARACTER, VoiceOverData::DesignFlow_NailView_CharacterPhase_Instructions02},
    {eNailViewActivity::STICKERS, VoiceOverData::DesignFlow_NailView_Stickers_Gems_Instructions01},
};

// The sets own copies of the names, because a caller's view may not outlive the call.
std::set<std::string> singleSessionVOs;
std::set<std::string> singleLoopVOs;
// Views are enough here, as they come from the constants in kFreestyleActionVOs.
std::map<std::pair<eNailViewActivity, eFingerType>, std::string_view> freestyleActionVOs;

bool PlayOnce(std::set<std::string>& played, std::string_view voName, const VoiceoverRequest& request) {
    // The name is entered before its resource is looked up, so a name without a resource also uses
    // up its turn and returns true. An empty name is never entered.
    if (voName.empty() || !played.emplace(voName).second)
        return false;
    Play(voName, request);
    return true;
}

} // namespace

void Play(std::string_view voName, const VoiceoverRequest& request) {
    if (const auto resource = GetVOResource(voName))
        VoiceoverManager::Instance().Play(resource, request);
    else
        Debugging::OutputMessage::LogWarning("VOController",
                                             "VO Resource not found for " + std::string(voName));
}

void Play(std::string_view voName, VoiceoverCallback onStart, VoiceoverCallback onEnd) {
    // Filled by position: this relies on OnStart and OnEnd being the first two fields of the
    // request.
    Play(voName, VoiceoverRequest{onStart, onEnd});
}

bool PlaySingleSessionVO(std::string_view voName, VoiceoverCallback onStart, VoiceoverCallback onEnd) {
    return PlayOnce(singleSessionVOs, voName, {onStart, onEnd});
}

bool PlaySingleLoopVO(std::string_view voName, VoiceoverCallback onStart, VoiceoverCallback onEnd) {
    return PlayOnce(singleLoopVOs, voName, {onStart, onEnd});
}

void ClearLoopVOs() {
    singleLoopVOs.clear();
}

void BuildFreestyleInstructions() {
    freestyleActionVOs.clear();
    std::vector<eFingerType> fingers;
    for (const auto& finger : Enumerators<eFingerType>())
        fingers.push_back(finger.value);
    for (const auto& [activity, line] : kFreestyleActionVOs) {
        const eFingerType finger = Random::Pick(fingers);
        freestyleActionVOs[{activity, finger}] = line;
        // Takes the finger out of the draw, so no finger gets two instructions. The enum must
        // therefore offer at least as many fingers as the table has activities, which is four.
        std::erase(fingers, finger);
    }
}

bool PlayFreestyleInstruction(eNailViewActivity activity, eFingerType fingerType) {
    // Extracting removes the entry, so each deal is good for one try, even if the line was already
    // heard in this visit. A new deal does not make a heard line play again; that takes
    // ClearLoopVOs.
    const auto dealt = freestyleActionVOs.extract({activity, fingerType});
    return dealt && PlaySingleLoopVO(dealt.mapped());
}

bool IsVOAvailable(std::string_view resourceName) {
    const auto resource = GetVOResource(resourceName);
    return resource && resource->GetAudioClip();
}

VoiceoverResourcePtr GetVOResource(std::string_view resourceName) {
    // Without this test an empty name would ask for the bare folder path.
    if (resourceName.empty())
        return nullptr;
    return Resources::Load<VoiceoverResource>(std::string(kVOPath).append(resourceName));
}

} // namespace plumette::VOController
