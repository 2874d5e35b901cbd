/*
 * Keeps the club's designs and the one under way, and answers the game's questions about matching
 * by passing them to that design. Initialize loads the list of names, each update of it rebuilds
 * the designs, and SetCurrentChallenge then picks one by name. Until that has happened the checks
 * return false. Praise already given is stored in the design itself, while the final medal's flag
 * goes to the save data. The capture helpers go the other way, and turn a painted nail into a
 * record.
 */
#include "game/hands/challenges/ChallengeManager.h"

#include "base/Log.h"
#include "data/config/DynamicConfiguration.h"
#include "data/saving/SaveManager.h"
#include "framework/core/Services.h"
#include "framework/extensions/Lookups.h"
#include "game/FlowUtilities.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/trays/stickers/Sticker.h"
#include "platform/PerRun.h"

namespace plumette {

/// The "Challenges" document: the names of the club's designs.
class ChallengeConfig : public DynamicConfiguration {
public:
    std::string Key() const override { return "Challenges"; }
    const std::vector<std::string>& Challenges() const { return m_Challenges; }

protected:
    // Each load replaces the whole list, so names dropped from the document disappear here too.
    void LoadFromJsonFile(const JSONFile& document) override {
        m_Challenges = GetArray<std::string>(document.Values(), "ChallengeList");
    }

private:
    std::vector<std::string> m_Challenges;
};

namespace {

constexpr std::string_view FINAL_PAYOFF_STATE_SAVE_NAME = "FINAL_PAYOFF_STATE";

// Takes the colour with the highest share, if it covers more than 0.85 of the nail: at 0.9 it is
// recorded, at 0.6 the default colour is. The default also stands in for a missing canvas or
// evaluation and for an unnamed colour.
std::string CaptureColor(const NailsGlitterLayer& layer) {
    if (const auto* canvas = dynamic_cast<GlitterCanvas*>(layer.GetCanvas().Get());
        canvas && canvas->Evaluation()) {
        const auto [color, share] = canvas->Evaluation()->GetHighestPointValue();
        if (!color.empty() && share > Challenge::POLISH_COMPLETE_VALUE)
            return color;
    }
    return std::string(NailActivityUtilities::kDefaultColor);
}

ChallengePattern CapturePattern(const NailPatternsLayer& layer) {
    // A nail that never had a pattern and one that was reset are recorded alike, with the same ID,
    // no colour and -1 for the slider, which lies outside its range of 0 to 1.
    if (NailActivityUtilities::IsEmptyPattern(layer.PatternId()))
        return {std::string(NailActivityUtilities::kEmptyNailPatternId), "", -1, layer.PatternType()};
    return {layer.PatternId(), layer.ColorId(), layer.SliderRatio(), layer.PatternType()};
}

// Records the stickers in the layer's order and skips null entries. One number is enough for the
// scale, as x and y are equal on a snapped sticker.
std::vector<ChallengeSticker> CaptureItems(const NailStickersLayer& layer) {
    std::vector<ChallengeSticker> items;
    for (const Ref<Sticker>& sticker : layer.StickersOnNail) {
        if (!sticker)
            continue;
        const Transform& place = sticker->GetTransform();
        items.push_back(
            {sticker->StickerId, place.LocalPosition(), place.LocalAngle(), place.LocalScale().x});
    }
    return items;
}

} // namespace

// The nail needs its glitter, pattern, character and sticker layers, since each is dereferenced
// without a test. The finger is stored by its name.
ChallengeNail ChallengeManager::BuildNailObject(eFingerType targetFingerType, const Nail& nail) {
    return {.m_ID = EnumName(targetFingerType),
            .m_Color = CaptureColor(*nail.NailGlitterLayer()),
            .m_Pattern = CapturePattern(*nail.NailPatternLayer()),
            .m_Characters = CaptureItems(*nail.NailCharacterLayer()),
            .m_Stickers = CaptureItems(*nail.GetNailStickersLayer()),
            .m_TopCoatID = nail.GetActiveTopCoatId()};
}

void ChallengeManager::Initialize() {
    // The designs, their document and the one under way are the run's: the next run reads its own.
    AtPlatformStop([] {
        // Without this test, stopping would ask for an instance even when there is none to clear.
        if (!IsInstanceNull())
            Instance().Clear();
    });
    m_Config = DynamicConfiguration::Create<ChallengeConfig>();
    // Added before Load, so that an update raised while loading already reaches LoadAllChallenges.
    m_Config->Updated.Add(this, &ChallengeManager::LoadAllChallenges);
    m_Config->Load();
}

void ChallengeManager::LoadAllChallenges() {
    // A copy, because the validation may change the list and the names are moved out below, while
    // the document has to keep its own.
    std::vector<std::string> names = m_Config->Challenges();
    if (const auto progression = PlumetteServices::Get<ProgressionService>())
        progression->ValidateChallengeList(names);
    // The objects are made anew at each update. A design under way stays alive through
    // m_CurrentChallenge but is no longer the one in the list, so picking it again by name gives a
    // fresh object without its record of praise.
    m_Challenges.clear();
    for (std::string& name : names)
        m_Challenges.push_back(std::make_shared<Challenge>(std::move(name)));
}

// Null for an unknown name. If a name occurs twice, the first design is returned.
std::shared_ptr<Challenge> ChallengeManager::GetChallenge(std::string_view name) const {
    const auto found = std::ranges::find(m_Challenges, name, &Challenge::ChallengeName);
    return found == m_Challenges.end() ? nullptr : *found;
}

// An unknown name leaves no design under way, and the answer is then HAND.
eExtremityType ChallengeManager::SetCurrentChallenge(std::string_view name) {
    m_CurrentChallenge = GetChallenge(name);
    return m_CurrentChallenge ? m_CurrentChallenge->ExtrimityType() : eExtremityType::HAND;
}

void ChallengeManager::ExitChallenge(ValueTable parameters) {
    // The hand is removed later, when it can no longer tell which design it belonged to.
    ResetActivityPayoffInformation();
    // The praise is cleared through the current design, so that has to come before the design is
    // let go.
    ResetCurrentChallenge();
    FlowUtilities::GoToMainMenu(std::move(parameters));
}

void ChallengeManager::CompleteChallenge() {
    if (!m_CurrentChallenge)
        return;
    // Asked before the progression hears of the completion, so that the answer describes the time
    // before this design.
    const bool isFtux = !PlumetteServices::Require<FtuxService>().IsFirstChallengeCompleted();
    PlumetteServices::Require<ProgressionService>().ChallengeCompleted(isFtux);
}

bool ChallengeManager::CheckActivityRequirementsMet(eNailViewActivity activity, const Nails& allNails,
                                                    eFingerType finger) const {
    switch (activity) {
        using enum eNailViewActivity;
    case POLISH: return PolishGlitterRequirementsMet(allNails, finger);
    case PATTERNS: return PatternTipRequirementsMet(allNails, finger);
    case CHARACTER: return CharacterRequirementsMet(allNails, finger);
    case STICKERS: return StickerRequirementsMet(allNails, finger);
    case TOP_COAT: return TopCoatRequirementMet(allNails, finger);
    // Steps without a rule of their own, such as SHAPES, end here and never count as met.
    default: Log::Warning("No activity specified in CheckActivityRequirements call."); return false;
    }
}

bool ChallengeManager::CheckPolishRequirement(const Nails& allNails, eFingerType finger) const {
    return PolishGlitterRequirementsMet(allNails, finger);
}

bool ChallengeManager::PolishGlitterRequirementsMet(const Nails& allNails, eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->PolishRequirementsMet(allNails, finger);
}

bool ChallengeManager::PatternTipRequirementsMet(const Nails& allNails, eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->PatternTipRequirementsMet(allNails, finger);
}

bool ChallengeManager::CharacterRequirementsMet(const Nails& allNails, eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->CharacterStickersRequirementsMet(
                                     allNails, finger, eNailViewActivity::CHARACTER);
}

bool ChallengeManager::StickerRequirementsMet(const Nails& allNails, eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->CharacterStickersRequirementsMet(
                                     allNails, finger, eNailViewActivity::STICKERS);
}

// Nothing is compared: any top coat, or none, passes as long as a design is under way.
bool ChallengeManager::TopCoatRequirementMet(const Nails&, eFingerType) const {
    return m_CurrentChallenge != nullptr;
}

// Being const does not make this free of effects. The design may set the pattern's slider and
// snap, lock or release stickers on the nail it checks.
bool ChallengeManager::CheckNailRequirementsMet(const Nails& allNails, eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->MatchThisRequirementsMet(allNails, finger);
}

bool ChallengeManager::CheckAllNailRequirementsMet(const Nails& allNails, eActivityId gameMode) const {
    return m_CurrentChallenge && m_CurrentChallenge->CheckAllNailRequirementsMet(allNails, gameMode);
}

bool ChallengeManager::CheckRequirement(std::string_view itemID, eNailViewActivity activity,
                                        eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->CheckRequirement(itemID, activity, finger);
}

// The type of the first argument picks the question: text asks about the pattern's colour, a
// number in the overload below about its slider.
bool ChallengeManager::CheckPatternRequirement(std::string_view colorID, eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->CheckPatternTipRequirement(colorID, finger);
}

bool ChallengeManager::CheckPatternRequirement(float scale, eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->CheckPatternTipRequirement(scale, finger);
}

bool ChallengeManager::CheckCharacterRequirement(std::string_view itemID, Transform* character,
                                                 eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->CheckCharacterRequirement(itemID, character, finger);
}

bool ChallengeManager::CheckStickerRequirement(std::string_view itemID, Transform* sticker,
                                               eFingerType finger) const {
    return m_CurrentChallenge && m_CurrentChallenge->CheckStickerRequirement(itemID, sticker, finger);
}

// Needs a design under way, as the pointer is not tested here. Its callers test it first.
std::string ChallengeManager::ActivityPayoffKey(eFingerType finger, eNailViewActivity activity) const {
    return m_CurrentChallenge->ChallengeName() + EnumName(finger) + EnumName(activity);
}

bool ChallengeManager::HasActivityPayoffPlayed(eFingerType finger, eNailViewActivity activity) const {
    // The lookup adds a missing step as false, so a step never asked about reads as not yet
    // praised. The `&&` also keeps ActivityPayoffKey from running without a design.
    return m_CurrentChallenge &&
           m_CurrentChallenge->m_ChallengeActivityHeartData[ActivityPayoffKey(finger, activity)];
}

void ChallengeManager::SaveActivityPayoff(eFingerType finger, eNailViewActivity activity, bool payoffPlayed) {
    if (m_CurrentChallenge)
        m_CurrentChallenge->m_ChallengeActivityHeartData[ActivityPayoffKey(finger, activity)] = payoffPlayed;
}

// Forgets the praise for all fingers and steps, but only of the design under way. Other designs
// keep theirs.
void ChallengeManager::ResetActivityPayoffInformation() {
    if (m_CurrentChallenge)
        m_CurrentChallenge->m_ChallengeActivityHeartData.clear();
}

// The name it is saved under holds no design or finger, so there is one flag for the whole club.
void ChallengeManager::SaveFinalMedalPayoffState(bool payoffPlayed) {
    SaveManager::Instance().Save(FINAL_PAYOFF_STATE_SAVE_NAME, payoffPlayed);
    SaveManager::Instance().Save();
}

bool ChallengeManager::HasFinalMedalPayoffPlayed() {
    return SaveManager::Instance().Load(FINAL_PAYOFF_STATE_SAVE_NAME, false);
}

} // namespace plumette
