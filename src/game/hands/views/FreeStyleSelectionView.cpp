/*
 * Lets the child choose a hand or a foot for a free-style design. Both buttons lead to Choose,
 * which stores the extremity and its background, blocks further input and slides the scene for one
 * second; the end of that sequence calls GoToSelection, which triggers the move to the hand view.
 * Until then a 12-second timer, started on gaining focus and stopped on losing it, repeats the
 * spoken prompt.
 */
#include "game/hands/views/FreeStyleSelectionView.h"

#include "data/saving/SaveManager.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/menu/progression/FtuxService.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/telemetry/GameTelemetryEvents.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/widgets/UIButton.h"

namespace plumette {
namespace {

constexpr float kTransitionSeconds = 1;
constexpr float kSlideDistance = 1000;
constexpr float kDisplacement = 20000;

} // namespace

void FreeStyleSelectionView::Describe(Fields<FreeStyleSelectionView>& fields) {
    using Self = FreeStyleSelectionView;
    fields.Inherit<View>();
    fields.Add("m_ManicureButton", &Self::m_ManicureButton).Add("m_PedicureButton", &Self::m_PedicureButton);
    fields.Add("m_ManicureRenderer", &Self::m_ManicureRenderer)
        .Add("m_PedicureRenderer", &Self::m_PedicureRenderer);
    fields.Add("m_ManicureRoot", &Self::m_ManicureRoot).Add("m_PedicureRoot", &Self::m_PedicureRoot);
    fields.Add("m_Badge", &Self::m_Badge).Add("m_ExtremitySelectedClip", &Self::m_ExtremitySelectedClip);
    fields.Add("m_SeparatorTransform", &Self::m_SeparatorTransform)
        .Add("m_MovingRenderers", &Self::m_MovingRenderers);
    fields.Add("m_NailShapes", &Self::m_NailShapes).Add("m_ParticleSystems", &Self::m_ParticleSystems);
}

void FreeStyleSelectionView::OnCreate() {
    View::OnCreate();
    m_ManicureButton->ButtonFiredResponse.Add(
        this, [this] { Choose(eExtremityType::HAND, *m_ManicureRoot, *m_PedicureRoot); });
    m_PedicureButton->ButtonFiredResponse.Add(
        this, [this] { Choose(eExtremityType::FOOT, *m_PedicureRoot, *m_ManicureRoot); });
    m_IdleVOTimer.m_OnDone.Add(this, &FreeStyleSelectionView::PlayIdleVO);
    UpdateColor();
}

void FreeStyleSelectionView::OnViewOpened() {
    View::OnViewOpened();
    PlayIdleVO();
}

void FreeStyleSelectionView::GainFocus(const ValueTable& parameters) {
    View::GainFocus(parameters);
    // A line still being spoken is cut off before the idle count begins.
    VoiceoverManager::Instance().Stop();
    m_IdleVOTimer.Start();
}

void FreeStyleSelectionView::LoseFocus(const ValueTable& parameters) {
    View::LoseFocus(parameters);
    m_IdleVOTimer.Stop();
}

void FreeStyleSelectionView::UpdateColor() {
    // A copy of the list, so that adding the hand and the foot leaves m_NailShapes as it was.
    // Empty entries are skipped below.
    std::vector<Ref<Renderer>> skin = m_NailShapes;
    skin.insert(skin.end(), {m_ManicureRenderer, m_PedicureRenderer});
    for (Renderer* renderer : skin) {
        if (renderer)
            ColorUtilities::SetExtremitiesRampColor(*renderer, SaveManager::Instance().SkinToneIndex());
    }
}

void FreeStyleSelectionView::PlayIdleVO() {
    VOController::Play(VoiceOverData::DesignFlow_ManiPediSelection);
    // Counted from the start of the line, not from its end, both after the opening prompt and
    // after each repeat.
    m_IdleVOTimer.Restart();
}

void FreeStyleSelectionView::Choose(eExtremityType extremity, Transform& selected, Transform& other) {
    auto& design = PersistantObjectManager::Instance();
    design.SetExtrimityType(extremity);
    design.SetBackground(ExtremityUtilities::FreeStyleBackgroundIndex(extremity));
    VoiceoverManager::Instance().Stop();
    AudioManager::Instance().PlaySFX(m_ExtremitySelectedClip);
    // Together with disabling both buttons, this keeps a second tap during the slide from starting
    // another sequence and triggering the flow twice.
    TouchManager::Instance().CancelAllTouches();
    m_ManicureButton->SetEnabled(false);
    m_PedicureButton->SetEnabled(false);

    // The chosen root keeps its own depth as the input for its resting place.
    const Vec3 place = ExtremityUtilities::GetOffset(extremity, selected.Position().z, false);
    // The scale is joined to the move, so both end after one second, and only then does the
    // callback change the screen.
    Tweens::Sequence(this)
        .Append(Tweens::Move(selected, place, kTransitionSeconds).SetEase(Ease::InOutQuad))
        .Join(Tweens::Scale(selected, ExtremityUtilities::Vector3Scale(extremity), kTransitionSeconds))
        .AppendCallback({this, &FreeStyleSelectionView::GoToSelection});

    // Whatever was not chosen leaves on the far side. A choice at x = -300 gives -1, so the others
    // move by +1000, to the right; one at x = 300 gives 1 and moves them by -1000. Zero counts as
    // the right side.
    const float side = selected.Position().x < 0 ? -1 : 1;
    for (Transform* leaving : {&other, m_SeparatorTransform.Get()}) {
        Tweens::MoveX(*leaving, leaving->Position().x - kSlideDistance * side, kTransitionSeconds)
            .SetEase(Ease::InOutQuad);
    }
    for (const auto& renderer : m_MovingRenderers) {
        // The material's displacement takes the sign of the chosen side, so it is -20000 for a
        // choice on the left and 20000 for one on the right.
        Tweens::Float(renderer->GetMaterial(), "_Displacement", kDisplacement * side, kTransitionSeconds)
            .SetEase(Ease::InOutQuad);
    }
    // Clearing also takes away the particles already in the air, which do not take part in the
    // slide.
    for (const auto& particles : m_ParticleSystems)
        particles->Stop(true, ParticleStop::StopEmittingAndClear);
    m_Badge->SetActive(false);
}

void FreeStyleSelectionView::GoToSelection() {
    // Logged on each start until the freestyle onboarding is complete, and not after that.
    if (!PlumetteServices::Require<FtuxService>().IsFreestyleFtuxCompleted()) //@rew,tel
        FtuxTelemetryEvent("FTUXStartFreestyle").LogEvent();                  //@rew,tel
    PlumetteServices::Require<ProgressionService>().RefreshRewardList();
    FlowManager::Instance().TriggerAction(FlowUtilities::GO_TO_HAND_NAIL_SELECTION);
}

} // namespace plumette
