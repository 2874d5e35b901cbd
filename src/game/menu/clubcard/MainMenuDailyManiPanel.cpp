/*
 * Films a hand or foot with a design on its nails into a render texture, and shows that texture on
 * a quad on the card. Initialize sets up camera, texture and quad once, and must come before
 * UpdateVisuals, which picks the designs and shows the first. With several designs, a timer starts
 * DesignSwap, which slides the quad away, has UpdateExtremity dress the next design and lets
 * SlideIn bring it back. The list, the index, the timer and the running sequence belong together,
 * so UpdateVisuals resets them all at once.
 */
#include "game/menu/clubcard/MainMenuDailyManiPanel.h"

#include "base/Log.h"
#include "data/saving/SaveManager.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReducedCopies.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/progression/RewardService.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/Nail.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/scene/cameras/CameraUtilities.h"
#include "toolkit/timing/UpdateRunner.h"
#include "ui/widgets/masks/WorldSpaceMask.h"

namespace plumette {

namespace {

constexpr std::string_view RENDER_TEXTURE_LABEL = "ClubDesignPanel";
constexpr Vec3 HAND_TEXTURE_SCALE{477, 623, 1}, FOOT_TEXTURE_SCALE{398, 391, 1};

constexpr int kDesignsAhead = 3;
/// The asset build writes none deeper.
constexpr int kDeepestReducedCopy = 2;
// A slide, for a hand: a short wind-up one way, then off the card the other.
constexpr Vec3 kWindUp{30, -30, 0}, kAway{-350, 350, 0};
constexpr float kWindUpSeconds = 0.1f, kSlideSeconds = 0.25f, kAwaySeconds = 0.35f;

} // namespace

void DailyManiExtremityAnchor::Describe(Fields<DailyManiExtremityAnchor>& fields) {
    using Self = DailyManiExtremityAnchor;
    fields.Add("m_NormalAnchor", &Self::m_NormalAnchor).Add("m_ScaledDownAnchor", &Self::m_ScaledDownAnchor);
    fields.Add("m_NoTimerAnchor", &Self::m_NoTimerAnchor);
}

Transform& DailyManiExtremityAnchor::GetAnchor(eExtremetyRendererType type) const {
    if (type == eExtremetyRendererType::NORMAL)
        return *m_NormalAnchor;
    // Any type other than the first two gets the no-timer anchor.
    return type == eExtremetyRendererType::SCALED_DOWN ? *m_ScaledDownAnchor : *m_NoTimerAnchor;
}

void MainMenuDailyManiPanel::Describe(Fields<MainMenuDailyManiPanel>& fields) {
    using Self = MainMenuDailyManiPanel;
    fields.Add("m_ExtremityRenderer", &Self::m_ExtremityRenderer);
    fields.Add("m_HandTexture", &Self::m_HandTexture).Add("m_FootTexture", &Self::m_FootTexture);
    fields.Add("m_HandNailsParent", &Self::m_HandNailsParent)
        .Add("m_FootNailsParent", &Self::m_FootNailsParent);
    fields.Add("m_Nails", &Self::m_Nails).Add("m_ThumbNails", &Self::m_ThumbNails);
    fields.Add("m_RenderTextureCamera", &Self::m_RenderTextureCamera);
    fields.Add("m_RendererAnchor", &Self::m_RendererAnchor).Add("m_Renderer", &Self::m_Renderer);
    fields.Add("m_HandAnchor", &Self::m_HandAnchor).Add("m_FootAnchor", &Self::m_FootAnchor);
    fields.Add("m_WorldSpaceMasks", &Self::m_WorldSpaceMasks)
        .Add("m_WorldSpaceMaskAnchor", &Self::m_WorldSpaceMaskAnchor);
    fields.Add("m_WorldSpaceMaskTexture", &Self::m_WorldSpaceMaskTexture);
    fields.Add("m_SwapParticleBurst", &Self::m_SwapParticleBurst);
}

void MainMenuDailyManiPanel::Initialize() {
    // The texture's sides are powers of two, so the camera keeps the shape that it has now.
    const float aspect = m_RenderTextureCamera->Aspect();
    // The orthographic size is half the view's height. With a size of 300 and an aspect of 0.8 the
    // view is 480 by 600, and the quad below gets the same world size, so the film is shown
    // undistorted whatever the texture's own shape.
    const float height = 2 * m_RenderTextureCamera->OrthographicSize;
    const IVec2 size = CameraUtilities::TextureSizeFor({aspect * height, height});
    // Fills m_RenderTexture, so it has to come before the camera and the quad's material take it.
    CameraUtilities::AssignRenderTexture(m_RenderTexture, RENDER_TEXTURE_LABEL, size.x, size.y);
    m_RenderTextureCamera->TargetTexture = m_RenderTexture;
    m_RenderTextureCamera->SetAspect(aspect);
    m_Renderer->GetTransform().SetWorldScale({aspect * height, height, 1});
    m_Renderer->GetMaterial()->SetMainTexture(m_RenderTexture);
    // Read before any slide has moved the quad. Slide measures its targets from here, and
    // UpdateVisuals puts the quad back here.
    m_OriginalSwapPosition = m_Renderer->GetTransform().LocalPosition();
    for (const auto& mask : m_WorldSpaceMasks)
        mask->SetMask(m_WorldSpaceMaskAnchor, m_WorldSpaceMaskTexture);
    // The card films its nails small, the hidden ones too, before anything draws their whole pictures.
    for (const auto* nails : {&m_Nails, &m_ThumbNails})
        for (const Ref<Nail>& nail : *nails)
            nail->ReadReducedCopiesFor(*m_RenderTextureCamera);
    m_DesignSwapTimer.m_OnDone.AddOnce(this, &MainMenuDailyManiPanel::DesignSwap);
    // Stepped apart from this component, so that the swaps keep time whether or not its object is active.
    UpdateRunner::UpdateCallback.AddOnce(&m_DesignSwapTimer, &Timer::Update);
}

void MainMenuDailyManiPanel::OnFrame() {
    // The camera films only while the quad is active and the main camera sees it, which saves a
    // render pass for a card that is off screen.
    m_RenderTextureCamera->SetEnabled(m_RenderTexture && m_Renderer->IsActiveAndEnabled() &&
                                      m_Renderer->IsSeenBy(*CameraManager::Instance().MainCamera()));
}

void MainMenuDailyManiPanel::OnDestroy() {
    // The sequence's callbacks use this object, and the runner holds a pointer to the timer inside
    // it, so both must be let go before the object is gone.
    m_SwapSequence.Kill();
    UpdateRunner::UpdateCallback.Remove(&m_DesignSwapTimer, &Timer::Update);
    CameraUtilities::ReleaseRenderTexture(m_RenderTexture);
}

void MainMenuDailyManiPanel::UpdateVisuals(eExtremetyRendererType rendererAnchorType) {
    m_SelectedDesigns.clear();
    m_CurrentIndexShowing = 0;
    m_DesignSwapTimer.Stop();
    // A swap still under way would otherwise step the index through the new list. Killing it can
    // leave the quad halfway along its slide, hence the reset of its position.
    m_SwapSequence.Kill();
    m_Renderer->GetTransform().SetLocalPosition(m_OriginalSwapPosition);

    const ProgressionService& progression = menu::Progression();
    // Upcoming designs are fetched only after onboarding, with no challenge left to play and a
    // further level to reach.
    if (progression.Rewards().OnboardingComplete() && !progression.AreChallengesLeft() &&
        !progression.IsMaxLevel())
        progression.GetNextChallenges(m_SelectedDesigns, kDesignsAhead);
    // Guarantees at least one entry, which UpdateExtremity's lookup and the modulo in DesignSwap
    // rely on.
    if (m_SelectedDesigns.empty())
        m_SelectedDesigns = {progression.CurrentChallengeId()};
    // A single design stays put, as there is nothing to swap it with.
    if (m_SelectedDesigns.size() > 1)
        m_DesignSwapTimer.Start();
    // Stored first, because UpdateExtremity reaches ShowPicture, which picks the anchor by it.
    m_RendererAnchorType = rendererAnchorType;
    UpdateExtremity();
}

void MainMenuDailyManiPanel::UpdateExtremity() {
    const std::string& id = m_SelectedDesigns.at(m_CurrentIndexShowing);
    const auto challenge = ChallengeManager::Instance().GetChallenge(id);
    // An unknown id leaves the former picture, nails and CurrentChallenge untouched. The swap
    // timer goes on, so a later design can still appear.
    if (!challenge) {
        Log::Error("Failed to find challenge {}", id);
        return;
    }
    m_CurrentChallenge = id;
    auto& design = PersistantObjectManager::Instance();
    // Set before IsManicure is asked, since that answer chooses picture, nails and anchor. The
    // type stays set on the shared manager afterwards.
    design.SetExtrimityType(challenge->ExtrimityType());
    const bool isFoot = !design.IsManicure();
    ShowPicture(isFoot);

    // Nails and skin are coloured between loading and unloading the controllers. The early return
    // above comes before the load, so the two calls stay paired.
    design.LoadControllers();
    for (const Ref<Nail>& nail : isFoot ? m_ThumbNails : m_Nails) {
        nail->Initialize();
        challenge->ApplyChallengeOnNail(*nail, nullptr, nail->NailType(), false, true);
    }
    ColorUtilities::SetExtremitiesRampColor(*m_ExtremityRenderer, SaveManager::Instance().SkinToneIndex());
    design.UnloadControllers();
}

void MainMenuDailyManiPanel::ShowPicture(bool isFoot) {
    m_SwapYDirection = isFoot ? -1 : 1;
    m_HandNailsParent->SetActive(!isFoot);
    m_FootNailsParent->SetActive(isFoot);
    m_RendererAnchor->SetParent(&(isFoot ? m_FootAnchor : m_HandAnchor)->GetAnchor(m_RendererAnchorType),
                                Keep::LocalPose);

    // The pictures are taller than the quad, which keeps their upper part.
    const Vec3 scale = isFoot ? FOOT_TEXTURE_SCALE : HAND_TEXTURE_SCALE;
    const auto& texture = isFoot ? m_FootTexture : m_HandTexture;
    // The share of the picture's height that fits the quad without stretching. For a hand, 623 /
    // 477 is about 1.306, and a 512 by 1024 picture gives 1.306 * 0.5, about 0.653. The offset is
    // then 0.347, which cuts off the lowest third.
    const float kept = scale.y / scale.x * texture->Width() / texture->Height();
    m_ExtremityRenderer->GetTransform().SetLocalScale(scale);
    Material& material = *m_ExtremityRenderer->GetMaterial();
    material.SetMainTexture(texture);
    material.SetTextureScale(Material::kMainTexture, {1, kept});
    material.SetTextureOffset(Material::kMainTexture, {0, 1 - kept});
    // Larger art, for large screens, is filmed smaller still.
    if (const auto skin = m_ExtremityRenderer.As<MeshRenderer>())
        ReadReducedCopies(*skin, *m_RenderTextureCamera, kDeepestReducedCopy);
}

Tween MainMenuDailyManiPanel::Slide(Vec3 to, float seconds) const {
    // Mirrors the way for a foot: kAway's (-350, 350) becomes (-350, -350). The direction is read
    // when the tween is made, not when it plays.
    to.y *= m_SwapYDirection;
    return Tweens::LocalMove(m_Renderer->GetTransform(), m_OriginalSwapPosition + to, seconds)
        .SetEase(Ease::InOutQuad);
}

void MainMenuDailyManiPanel::DesignSwap() {
    // The quad is gone after 0.35 s, the design changes at 0.7 s while it is out of sight, and
    // SlideIn starts at 1.05 s. The pauses on both sides of the change keep the new picture from
    // being seen too early.
    m_SwapSequence = Tweens::Sequence(this)
                         .Append(Slide(kWindUp, kWindUpSeconds))
                         .Append(Slide(kAway, kSlideSeconds))
                         .AppendInterval(kAwaySeconds)
                         .AppendCallback([this] {
                             // Wraps round: three designs go 0, 1, 2, 0.
                             m_CurrentIndexShowing = (m_CurrentIndexShowing + 1) % m_SelectedDesigns.size();
                             UpdateExtremity();
                         })
                         .AppendInterval(kAwaySeconds)
                         .AppendCallback({this, &MainMenuDailyManiPanel::SlideIn});
    // Restarted at once, so the interval runs from the start of one swap to the start of the next
    // and includes the slides.
    m_DesignSwapTimer.Start();
}

void MainMenuDailyManiPanel::SlideIn() {
    // Along the way of the design now shown, which need not be that of the one that went.
    m_Renderer->GetTransform().SetLocalPosition(kAway * Vec3(1, m_SwapYDirection, 1));
    // The way out reversed: the quad overshoots to the wind-up point in 0.25 s, sets off the burst
    // there, and settles into place in 0.1 s. It takes over m_SwapSequence, so that UpdateVisuals
    // and OnDestroy can stop this half too.
    m_SwapSequence = Tweens::Sequence(this)
                         .Append(Slide(kWindUp, kSlideSeconds))
                         .AppendCallback([this] { m_SwapParticleBurst->Play(); })
                         .Append(Slide({}, kWindUpSeconds));
}

} // namespace plumette
