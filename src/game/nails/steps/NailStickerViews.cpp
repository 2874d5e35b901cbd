/*
 * Lets the child put stickers or characters on a nail by means of a stage laid over it. The shared
 * base places the tray, loads the nail's stickers onto the stage when the view has opened, and
 * saves them back when it closes. In between, the stage reports additions and removals, which keep
 * the list of added items and the tray's mark up to date. The two views at the end differ in their
 * voice lines and first-time step.
 */
#include "game/nails/steps/NailStickerViews.h"

#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/steps/StepContext.h"
#include "game/nails/steps/stickers/CustomStickerOnStageManager.h"
#include "game/nails/steps/trays/VazaZevodScrollData.h"
#include "game/scene/hints/ZQVHint.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"

namespace plumette {

using namespace StepContext;

void StickerStepView::Describe(Fields<StickerStepView>& fields) {
    fields.Inherit<NailView>().Add("m_StickerGameManager", &StickerStepView::m_StickerGameManager);
}

void StickerStepView::OnViewLoaded(const ValueTable& parameters) {
    NailView::OnViewLoaded(parameters);
    // The activity type decides which sticker layer is used, so the base has to load first.
    m_NailLayer = CurrentStickersLayer(ActivityType());
}

void StickerStepView::OpenView(const ValueTable& parameters) {
    NailView::OpenView(parameters);
    PlayIntroVO();
    PlaceTray();
    // Comes after PlaceTray, which still needs to know whether the nail had been modified before.
    m_NailLayer->IsModified = true;
}

void StickerStepView::PlaceTray() {
    // Stickers already on the nail take precedence, even in the first-time step. The tray then
    // goes straight to the first of them.
    if (!m_NailLayer->StickersOnNail.empty()) {
        m_InitialScroll = eScrollState::NONE;
        SnapToItem(m_NailLayer->StickersOnNail.front()->StickerId, 0);
    } else if (IsInFTUX()) {
        m_ScrollData->HighlightItem(DefaultChallengeItemID());
        SnapToItem(DefaultChallengeItemID(), INITIAL_SCROLL_OFFSET);
    } else {
        m_InitialScroll = m_NailLayer->IsModified ? eScrollState::SNAP : eScrollState::SCROLL;
        SnapToItem(0, InitialScrollOffset());
    }
}

void StickerStepView::OnViewOpened() {
    NailView::OnViewOpened();
    CustomStickerOnStageManager& stage = *m_StickerGameManager;
    ActivityType() == eNailViewActivity::CHARACTER ? stage.CharacterMode() : stage.StickersMode();
    stage.OnStickerAdded.Add(this, &StickerStepView::OnStickerAdded);
    stage.OnStickerRemoved.Add(this, &StickerStepView::OnStickerRemoved);

    const Transform& layer = m_NailLayer->GetTransform();
    // The stage takes the layer's scale and its x and y, but keeps its own depth: a layer at (3,
    // 4, 10) and a stage at depth 2 give (3, 4, 2). This comes before loading, so that the
    // stickers arrive on a stage that already fits the nail.
    stage.GetTransform().SetWorldScale(layer.WorldScale());
    stage.GetTransform().SetPosition({Vec2(layer.Position()), stage.GetTransform().Position().z});
    stage.ChangeToCurrentNailStickers();
    stage.EnableAllStickersTouch();
    // The mask is shown only during this step, and OnViewClosed sets it back to 0.
    m_NailLayer->SetWorldSpaceMaskAlpha(NailActivityUtilities::kStickerMaskAlpha);
    ApplyPuzzleOutlinesOnNail();

    if (IsInFTUX()) {
        m_ScrollData->HighlightItem(DefaultChallengeItemID());
        ScrollTo(DefaultChallengeItemID());
    } else if (m_InitialScroll == eScrollState::SCROLL) {
        ScrollTo(0);
    }
    CheckStepPayoff();
}

void StickerStepView::ApplyPuzzleOutlinesOnNail() {
    // The outlines are numbered from 0 in the order of the targets, and the layer is called back
    // as each one loads.
    for (int index = 0; const Challenge::ActivityID& target : Targets(ActivityType()))
        target.Place(*m_NailLayer, index++, {m_NailLayer, &NailStickersLayer::OnStickerOutlineLoaded});
}

void StickerStepView::OnViewClosed() {
    CustomStickerOnStageManager& stage = *m_StickerGameManager;
    // Disconnected first, so that nothing the stage does while saving is taken for the child's own
    // change.
    stage.OnStickerAdded.RemoveAll(this);
    stage.OnStickerRemoved.RemoveAll(this);
    stage.DisableAllStickersTouch();
    stage.SaveCurrentStickersToCurrentNail();
    // The first-time step is judged while the outlines still hold their matches.
    const Ref<NailStickersLayer> layer = m_NailLayer;
    // The layer is held in a local, so that the clean-up below does not depend on the field after
    // the base has closed.
    NailView::OnViewClosed();
    if (layer) {
        layer->SetWorldSpaceMaskAlpha(0);
        layer->RemoveStickerOutlines();
    }
}

void StickerStepView::OnStickerAdded(const std::string& id) {
    // Each copy gets an entry of its own, as the same sticker may be used more than once.
    m_AddedItems.push_back(id);
    m_TrayDragHint->EndHint();
    PlayFreestyleInstruction();
}

void StickerStepView::OnStickerRemoved(const std::string& id) {
    // Takes out a single entry: with heart, star, heart, removing a heart leaves star, heart.
    if (const auto found = std::ranges::find(m_AddedItems, id); found != m_AddedItems.end())
        m_AddedItems.erase(found);
    // The tray marks what was put on the nail; once the last of it has gone, it marks nothing. The first
    // design's mark shows what to take, and stays.
    if (!m_ScrollData || IsInFTUX() || m_ScrollData->HighlightedItemId() != id)
        return;
    // Empty places and stickers without a DroppedItem are not counted. With two hearts on the
    // stage, removing one counts 2 and keeps the mark, and removing the other counts 1 and clears
    // it.
    const auto copies =
        std::ranges::count_if(m_StickerGameManager->StickersOnStage(), [&](const Ref<Sticker>& sticker) {
            const auto dropped = sticker ? sticker->GetComponent<DroppedItem>() : nullptr;
            return dropped && dropped->ItemId() == id;
        });
    // The sticker that goes is still on the stage while it is reported.
    if (copies <= 1)
        m_ScrollData->UnHighlightItem();
}

void NailCharacterView::OnViewLoaded(const ValueTable& parameters) {
    StickerStepView::OnViewLoaded(parameters);
    EnterFreestyleFtuxStep(eFreestyleFtuxStepsType::CHARACTERS_HIGHLIGHTED);
}

void NailCharacterView::PlayIntroVO() {
    // Restarts the inactivity timers when the line ends, so that the time spent speaking does not
    // count as idling.
    const VoiceoverCallback onEnd{this, &NailCharacterView::ResetAllInactivityTimers};
    if (IsInFTUX())
        VOController::Play(VoiceOverData::FTUX_MATCHTHIS_STICKERSELECT_RANDOM, nullptr, onEnd);
    else if (IsClubDesign())
        VOController::PlaySingleLoopVO(VoiceOverData::MatchThis_NailView_CharacterPhase, nullptr, onEnd);
    else
        PlayFreestyleFtuxIntro(VoiceOverData::FTUX_FIRSTFREESTYLE_NewCharacters, kIntroDelaySeconds);
}

void NailCharacterView::PlayStepIdle() {
    // Freestyle has its own reminder as long as nothing has been added. After that the base
    // decides what to say.
    if (!IsClubDesign() && m_AddedItems.empty())
        PlayIdleLine(VoiceOverData::DesignFlow_NailView_CharacterPhase_Instructions01);
    else
        NailView::PlayStepIdle();
}

void NailStickerView::OnViewLoaded(const ValueTable& parameters) {
    StickerStepView::OnViewLoaded(parameters);
    EnterFreestyleFtuxStep(eFreestyleFtuxStepsType::STICKERS_HIGHLIGHTED);
}

// The first-time step has no line of its own here, unlike the character step.
void NailStickerView::PlayIntroVO() {
    if (IsClubDesign())
        VOController::PlaySingleSessionVO(VoiceOverData::MatchThis_NailView_Stickers_Gems, nullptr,
                                          {this, &NailStickerView::ResetAllInactivityTimers});
    else
        PlayFreestyleFtuxIntro(VoiceOverData::FTUX_FIRSTFREESTYLE_NewStickers, kIntroDelaySeconds);
}

void NailStickerView::PlayStepIdle() {
    // The size is tested first, so the flag is used up only when there are several items to match.
    // The exchange returns false the first time and plays the line; later calls get true and go to
    // the base.
    if (ChallengeItemIDs().size() > 1 && !std::exchange(m_PlayedThisIdleStepVO, true))
        PlayIdleLine(VoiceOverData::MatchThis_Step_Hint_StickerPhase_mult);
    else
        NailView::PlayStepIdle();
}

} // namespace plumette
