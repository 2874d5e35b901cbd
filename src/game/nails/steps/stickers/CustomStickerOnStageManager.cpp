/*
 * Runs the sticker step of a nail: a tray turns taps and drags into stickers, and a stage holds
 * them while they are edited. The mode picks the nail layer to work on, so it must be set before
 * that layer's stickers are taken over or saved. They are edited on the default sheet and written
 * back to the layer on saving. A new sticker is created at once, but joins the sheet and the layer
 * when its item has loaded. The stage observes the sticker controllers and hands the active one to
 * the input manager.
 */
#include "game/nails/steps/stickers/CustomStickerOnStageManager.h"

#include "engine/motion/ParticleSystem.h"
#include "framework/core/Services.h"
#include "framework/extensions/SceneExtensions.h"
#include "framework/flow/FlowManager.h"
#include "game/AssetValidator.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/model/HandController.h"
#include "game/nails/FeedbackData.h"
#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/steps/stickers/StickerOnStageInputManager.h"
#include "game/nails/steps/stickers/StickerTouchBehaviour.h"
#include "game/scene/hints/ZQVHint.h"
#include "game/trays/ScrollTouchController.h"
#include "game/trays/stickers/StickerGameManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"

#include <ranges>

namespace plumette {
namespace {

using namespace NailActivityUtilities;

/// Says so when it has none.
bool StageHasRoom() {
    const bool hasRoom = StickerOnStageManager::Instance()->CanAddStickers();
    if (!hasRoom)
        VOController::Play(VoiceOverData::DesignFlow_NailView_Stickers_Gems_FullNailAll_RANDOM);
    return hasRoom;
}

} // namespace

Ref<NailStickersLayer> CurrentStickersLayer(eNailViewActivity activity) {
    const auto hand = PersistantObjectManager::Instance().GetHandController();
    const Ref<Nail> nail = hand ? hand->CurrentNailInstance() : nullptr;
    if (nail && activity == eNailViewActivity::CHARACTER)
        return nail->NailCharacterLayer();
    if (nail && activity == eNailViewActivity::STICKERS)
        return nail->GetNailStickersLayer();
    return nullptr;
}

void CustomStickerOnStageManager::Describe(Fields<CustomStickerOnStageManager>& fields) {
    using Self = CustomStickerOnStageManager;
    fields.Inherit<StickerOnStageManager>().Add("m_SelectedParticles", &Self::m_SelectedParticles);
    fields.Add("m_InputManager", &Self::m_InputManager).Add("m_NewStickerHint", &Self::m_NewStickerHint);
}

Ref<CustomStickerOnStageManager> CustomStickerOnStageManager::Instance() {
    return StickerOnStageManager::Instance().As<CustomStickerOnStageManager>();
}

void CustomStickerOnStageManager::OnCreate() {
    StickerOnStageManager::OnCreate();
    m_InputManager->OnManagerTouchBegan.AddOnce(m_NewStickerHint, &ZQVHint::EndHint);
}

// Takes over the layer's depth but keeps the stage's own x and y. Without a layer the stage stays
// where it is, though the mode still changes.
void CustomStickerOnStageManager::SetMode(eNailViewActivity activity) {
    m_NailViewActivity = activity;
    m_CurrentLayer = CurrentStickersLayer(activity);
    if (m_CurrentLayer)
        GetTransform().SetPosition(
            {Vec2(GetTransform().Position()), m_CurrentLayer->GetTransform().Position().z});
}

// Needs a current nail and a layer from SetMode, as both are dereferenced. A fresh sheet replaces
// the old one, so stickers of the nail shown before do not carry over. Entries that are null or
// lack a controller are passed over; since saving overwrites the layer's list with the sheet's,
// they are gone from it afterwards.
void CustomStickerOnStageManager::ChangeToCurrentNailStickers() {
    DisableAllStickersTouch();
    m_StickerOnStageFromTapPosition = HandController::Current().CurrentNailInstance()->StickerOnTapPosition();
    StickerSheet& sheet = Sheet(DEFAULT_SHEET_NAME) = StickerSheet(DEFAULT_SHEET_NAME);
    for (const Ref<Sticker>& sticker : m_CurrentLayer->StickersOnNail | std::views::reverse) {
        if (const auto controller = sticker ? sticker->GetComponent<TransformableController>() : nullptr) {
            sheet.AddSticker(*sticker);
            Adopt(*controller);
        }
    }
}

// Does nothing until a default sheet exists. The layer gets the sheet's list first, then each
// sticker becomes a child of the layer and the stage stops observing it, so later touches on it no
// longer reach this screen.
void CustomStickerOnStageManager::SaveCurrentStickersToCurrentNail() {
    if (!m_StickerSheets.contains(DEFAULT_SHEET_NAME))
        return;
    // The selection effect belongs to this screen, and must not stay on the nail.
    DisableActiveSticker();
    m_CurrentLayer->StickersOnNail = Sheet(DEFAULT_SHEET_NAME).Stickers();
    for (const Ref<Sticker>& sticker : m_CurrentLayer->StickersOnNail) {
        sticker->Object().SetParent(&m_CurrentLayer->Object());
        sticker->GetComponent<TransformableController>()->UnregisterObserver(this);
    }
}

Ref<DroppedItem> CustomStickerOnStageManager::AddSticker(const std::string& stickerId, Vec3 position,
                                                         Vec3 rotation, Vec3 scale,
                                                         const Parameters& /*parameters*/, bool /*isLoading*/,
                                                         const std::string& /*sheetName*/) {
    // Without a layer, the mode is guessed from the key of the view on show. If the key contains
    // neither name, the layer stays null.
    if (const std::string view = FlowManager::Instance().CurrentViewKey(); !m_CurrentLayer) {
        if (view.find("NAIL_STICKER") != std::string::npos)
            StickersMode();
        else if (view.find("NAIL_CHARACTER") != std::string::npos)
            CharacterMode();
    }
    if (const auto validator = PlumetteServices::Get<AssetValidator>();
        validator && !validator->IsAvailable(stickerId)) {
        if (m_CurrentLayer)
            m_CurrentLayer->OnStickerUnavailable(stickerId);
        return nullptr;
    }

    const Ref<Sticker> sticker = CreateSticker(stickerId, position, rotation, scale);
    // The exchange returns the old flag, so the hint plays for the first sticker that this manager
    // creates and not again, even if that sticker is removed. The hint takes the sticker's x and y
    // but a depth of its own.
    if (!std::exchange(m_StickerAdded, true)) {
        constexpr float kHintDepth = -20;
        m_NewStickerHint->GetTransform().SetPosition({Vec2(sticker->GetTransform().Position()), kHintDepth});
        m_NewStickerHint->StartAnimation();
    }
    return sticker->GetComponent<DroppedItem>();
}

void CustomStickerOnStageManager::OnDroppedItemLoaded(TransformableController* controller) {
    if (!controller)
        return;
    // Room is made before the new sticker is counted. With a limit of 10 and 10 on the sheet, the
    // oldest goes first and the new one is the tenth; the other way round, the sheet would briefly
    // hold 11.
    if (m_ReplaceOldestWhenFull && Sheet(DEFAULT_SHEET_NAME).Count() >= m_MaxNbSticker)
        RemoveOldestSticker();

    Sticker& sticker = *controller->GetComponent<Sticker>();
    Sheet(DEFAULT_SHEET_NAME).AddSticker(sticker);
    OnStickerAdded.Raise(sticker.StickerId);
    ReorderStickerDepth();
    NotifyObservers(sticker.StickerId);

    // Must come before the sticker is made active: it adds the StickerTouchBehaviour that the
    // input manager then registers as an observer, and that OnPlaced is called on below.
    Adopt(*controller);
    m_CurrentLayer->AddSticker(&sticker.Object(), kStickerMaskAlpha, false, false);
    SetActiveSticker(controller);
    sticker.GetComponent<StickerTouchBehaviour>()->OnPlaced();
}

// Serves new stickers and those taken over from a nail alike, so the behaviour is added just where
// it is missing. In global coordinates the ratio is read from the world scale: a sticker of world
// scale 0.6 gets a ratio of 0.6, and a pinch carries on from that size instead of jumping.
void CustomStickerOnStageManager::Adopt(TransformableController& controller) {
    controller.RegisterObserver(this);
    controller.m_UseLossyScale = m_UseGlobalCoordinates;
    // One that was copied from another nail has its size, but has never been pinched.
    if (m_UseGlobalCoordinates)
        controller.SetCurrentScaleRatio(controller.GetTransform().WorldScale().x);
    GetOrAddComponent<StickerTouchBehaviour>(controller.Object());
}

// The selection effect may be a child of this sticker, so it is taken back before the base class
// gets the container. The selection ends whichever sticker is removed, even if another one was
// active.
void CustomStickerOnStageManager::RemoveSticker(SceneObject& stickerContainer) {
    if (m_CurrentLayer)
        m_CurrentLayer->RemoveSticker(&stickerContainer);
    DisableActiveSticker();
    StickerOnStageManager::RemoveSticker(stickerContainer);
}

// A null or disabled controller leaves the present selection as it is; use DisableActiveSticker to
// clear it. Otherwise a layer must be set, because the upper size limit depends on it.
void CustomStickerOnStageManager::SetActiveSticker(TransformableController* controller) {
    if (!controller || !controller->m_IsEnabled)
        return;
    // Large enough for every outline of a club design.
    controller->m_MinScaleRatio = kMinStickerScaleRatio;
    // The larger limit wins: if the usual maximum were 2 and the layer's largest outline 2.5, the
    // sticker could grow to 2.5.
    controller->m_MaxScaleRatio = std::max(kMaxStickerScaleRatio, m_CurrentLayer->MaxOutlineScale());
    if (m_SelectedParticles) {
        MoveSelectionEffect(controller->Object(), {0, 0, -0.1f});
        m_SelectedParticles->Play();
    }
    m_InputManager->StickerTouched(controller);
}

// Clears the particles before the effect moves back to the stage. It also works with nothing
// selected, so callers need not check first.
void CustomStickerOnStageManager::DisableActiveSticker() {
    if (m_SelectedParticles) {
        m_SelectedParticles->Stop(true, ParticleStop::StopEmittingAndClear);
        MoveSelectionEffect(Object(), {});
    }
    m_NewStickerHint->EndHint();
    m_InputManager->StickerTouched(nullptr);
}

void CustomStickerOnStageManager::MoveSelectionEffect(SceneObject& parent, Vec3 position) {
    m_SelectedParticles->Object().SetParent(&parent, Keep::LocalPose);
    m_SelectedParticles->GetTransform().SetLocalPosition(position);
}

void CustomStickerOnStageManager::OnNotify(ISubject& subject, const Value& args) {
    using enum TransformableController::TouchStates;
    StickerOnStageManager::OnNotify(subject, args);
    auto* controller = dynamic_cast<TransformableController*>(&subject);
    if (!controller)
        return;
    // A notification that carries no touch state reads as TouchFail and matches neither branch.
    // The end of a touch deselects the sticker just when it has been disabled meanwhile; otherwise
    // it stays active, ready for two fingers.
    if (args.GetOr(TouchFail) == TouchStart) {
        m_NewStickerHint->EndHint();
        SetActiveSticker(controller);
    } else if (args.GetOr(TouchFail) == TouchEnd && !controller->m_IsEnabled) {
        DisableActiveSticker();
    }
}

void CustomStickerItemManager::Describe(Fields<CustomStickerItemManager>& fields) {
    fields.Inherit<SubjectItemManager>().Add("m_ActivityType", &CustomStickerItemManager::m_ActivityType);
}

void CustomStickerItemManager::OnCreate() {
    SubjectItemManager::OnCreate();
    RegisterPreviewWindow(*this);
}

// The old highlight is stored before the new one is set, or there would be nothing to go back to.
// On a full stage nothing is lit and nothing stored.
void CustomStickerItemManager::OnItemTouchBegin(ItemContainer& slot) {
    if (!StickerOnStageManager::Instance()->CanAddStickers())
        return;
    m_HighlightBeforeTouch = m_ScrollData->HighlightedItemId();
    m_ScrollData->HighlightItem(slot.ItemId());
}

void CustomStickerItemManager::OnScrollTouchMove(ScrollTouchController& surface) {
    SubjectItemManager::OnScrollTouchMove(surface);
    if (surface.IsScrolling())
        TakeBackHighlight();
}

void CustomStickerItemManager::TakeBackHighlight() {
    // Two kinds of nothing differ here: nullopt means that there is no highlight to take back,
    // while an empty string means that no item was lit before the touch. The exchange makes a
    // second call harmless, as scrolling calls this on move after move.
    const auto before = std::exchange(m_HighlightBeforeTouch, std::nullopt);
    if (!before)
        return;
    if (before->empty())
        m_ScrollData->UnHighlightItem();
    else
        m_ScrollData->HighlightItem(*before);
}

// An item that is not earned stops here, with no report. For an earned one, the tap is ended and
// the choice reported even when the stage is full.
void CustomStickerItemManager::OnItemTouchTap(ItemContainer& slot) {
    SubjectItemManager::OnItemTouchTap(slot);
    if (!IsEarned(slot))
        return;
    if (StageHasRoom())
        StickerOnStageManager::Instance()->AddStickerFromTap(slot.ItemId());
    StickerGameManager::Instance()->EndStickerTap();
    ReportChoice(slot);
}

void CustomStickerItemManager::OnItemTouchDrag(ItemContainer& slot) {
    SubjectItemManager::OnItemTouchDrag(slot);
    // Drag events keep coming while the finger moves, but the set-up below is needed once. The
    // flag is cleared by a drop, a tap or a cancel, which readies the next drag.
    if (std::exchange(m_IsItemDragged, true))
        return;
    StickerGameManager::Instance()->BeginStickerDrag();
    // Shows how the nail's edge will cut it.
    CurrentStickersLayer(eNailViewActivity::STICKERS)
        ->UpdateStickerMasks(*slot.Item(), kStickerMaskAlpha, true);
}

void CustomStickerItemManager::OnItemTouchDrop(ItemContainer& slot) {
    SubjectItemManager::OnItemTouchDrop(slot);
    StickerGameManager& screen = *StickerGameManager::Instance();
    const Vec3 position = slot.CurrentTouchedPosition();
    // StageHasRoom comes last because it speaks when the stage is full. A drop outside the nail or
    // in the deletion area fails earlier, so the child does not hear that message for a sticker
    // that would not have been placed anyway.
    if (IsInsideNailShape(slot.Object()) && !screen.IsInDeletionArea(position) && StageHasRoom())
        StickerOnStageManager::Instance()->AddStickerDragged(slot);
    screen.EndStickerDrag(slot.Object(), position);
    ReportChoice(slot);
}

void CustomStickerItemManager::OnItemTouchCancel(ItemContainer& /*slot*/) {
    TakeBackHighlight();
    // Or the buttons that the drag has sent away would stay away.
    if (std::exchange(m_IsItemDragged, false))
        StickerGameManager::Instance()->EndStickerTap();
}

void CustomStickerItemManager::ReportChoice(const ItemContainer& slot) {
    m_IsItemDragged = false;
    // Forgetting the earlier highlight makes the new one stay: a later TakeBackHighlight finds
    // nothing to restore.
    m_HighlightBeforeTouch.reset();
    NotifyObservers(Value::Of(FeedbackData{slot.ItemId(), m_ActivityType, eNailActivityChange::ITEM_ID}));
}

} // namespace plumette
