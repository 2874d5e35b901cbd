/*
 * Runs a button that slides in on a panel and cycles through app icons. InitializeButton comes
 * first and places it; ShowButton then picks the icon, starts the cycle and slides the panel in.
 * The panel reports each stage back to the button, which keeps its status and visibility in step.
 * One run of the cycle routine handles a single icon, and the SWITCH_ICON status starts the next
 * run. Hiding stops the routines and stores the position in the cycle.
 */
#include "crosspromo/button/VeltoNetworkHubButton.h"

#include "ads/core/AdvertisementHelper.h"
#include "base/Format.h"
#include "base/Text.h"
#include "crosspromo/button/VeltoNetworkHubButtonManager.h"
#include "crosspromo/button/VeltoNetworkHubButtonUIEffects.h"
#include "crosspromo/hub/ads/VeltoNetworkHubCycle.h"
#include "data/saving/SaveManager.h"
#include "engine/input/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Veltolog.h"
#include "native/device/VeltoInternetReachability.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {

namespace {

using eStatus = VeltoNetworkHubButtonService::eVeltoNetworkHubButtonStatus;

VeltoNetworkHubButtonManager& Manager() {
    return VeltoNetworkHubButtonManager::Instance();
}

// The panel's slides get the same choice of clock from the manager, so waits and slides run on the
// same time.
Wait WaitFor(float seconds, bool unscaled) {
    return unscaled ? Wait(UnscaledSeconds{seconds}) : Wait(Seconds{seconds});
}

// A cycle name that names no type is reported and read as NoCycle, rather than thrown on: the button is
// shown from the main menu's and the nail selection's own set-up, which a served document with a
// mistyped name would otherwise cut short.
VeltoNetworkHubCycle::eType ParseCycleType(std::string_view name) {
    try {
        return VeltoNetworkHubCycle::CycleType(name);
    } catch (const std::invalid_argument& error) {
        Veltolog::LogException("VeltoNetworkHubButton", error);
        return VeltoNetworkHubCycle::eType::NoCycle;
    }
}

} // namespace

// The touch control.

void VeltoNetworkHubButtonUI::OnButtonFire() {
    // A tap is dropped while an advertisement is about to show, so the hub does not open on top of
    // it.
    if (AdvertisementHelper::IsAttemptingToShowAd())
        return;
    UIButton::OnButtonFire();
    VeltoNetworkHubButtonManager::Instance().OpenVeltoNetworkHub();
    TouchManager::Instance().CancelAllTouches();
}

// The slide.

void VeltoNetworkHubButtonUIPanel::Describe(Fields<VeltoNetworkHubButtonUIPanel>& fields) {
    fields.Inherit<UIPanel>();
    fields.Add("m_CustomSlideAxis", &VeltoNetworkHubButtonUIPanel::m_CustomSlideAxis)
        .Add("m_VeltoNetworkHubButton", &VeltoNetworkHubButtonUIPanel::m_VeltoNetworkHubButton);
}

// The touch control is inactive during the slide in. It becomes active when
// InterpolationCompleteDelegate reports the end through OnPanelStatus.
void VeltoNetworkHubButtonUIPanel::Show(bool playSFX, bool canPause, bool useUnscaledTime) {
    UIPanel::Show(playSFX, canPause, useUnscaledTime);
    if (m_VeltoNetworkHubButton) {
        m_VeltoNetworkHubButton->SetCurrentStatus(eStatus::SLIDING_IN);
        m_VeltoNetworkHubButton->SetIsVisible(false);
    }
}

// Visibility is left alone here, so the control stays active until the slide out has finished.
void VeltoNetworkHubButtonUIPanel::Hide(bool playSFX, bool canPause, bool useUnscaledTime) {
    UIPanel::Hide(playSFX, canPause, useUnscaledTime);
    if (m_VeltoNetworkHubButton)
        m_VeltoNetworkHubButton->SetCurrentStatus(eStatus::SLIDING_OUT);
}

void VeltoNetworkHubButtonUIPanel::HideImmediate(bool stopAnimation) {
    UIPanel::HideImmediate(stopAnimation);
    if (m_VeltoNetworkHubButton)
        m_VeltoNetworkHubButton->SetCurrentStatus(eStatus::HIDDEN);
}

// The base runs first; IsHidden is asked after it and tells which of the two slides has ended.
void VeltoNetworkHubButtonUIPanel::InterpolationCompleteDelegate(SceneObject& animatedObject) {
    UIPanel::InterpolationCompleteDelegate(animatedObject);
    if (m_VeltoNetworkHubButton)
        m_VeltoNetworkHubButton->OnPanelStatus(IsHidden());
}

// The button.

void VeltoNetworkHubButton::Describe(Fields<VeltoNetworkHubButton>& fields) {
    fields.Add("m_Button", &VeltoNetworkHubButton::m_Button)
        .Add("m_ButtonCollider", &VeltoNetworkHubButton::m_ButtonCollider)
        .Add("m_VeltoNetworkHubButtonUIPanel", &VeltoNetworkHubButton::m_VeltoNetworkHubButtonUIPanel)
        .Add("m_VeltoNetworkHubButtonUIEffect", &VeltoNetworkHubButton::m_VeltoNetworkHubButtonUIEffect)
        .Add("m_ButtonRenderer", &VeltoNetworkHubButton::m_ButtonRenderer);
}

// Call it once per button: a second call would move the button and widen the hidden difference
// again. It returns false when the offset is not exactly two numbers, with the location stored but
// nothing moved.
bool VeltoNetworkHubButton::InitializeButton(const LocationEntry& entry, std::string_view location) {
    m_LocationName = location;
    m_LocationEntry = entry;
    const std::vector<std::string> parts = Split(entry.ButtonOffsetPercentage, ",");
    const auto x = parts.size() == 2 ? ParseFloat(parts[0], NumberStyle::Any) : std::nullopt;
    const auto y = parts.size() == 2 ? ParseFloat(parts[1], NumberStyle::Any) : std::nullopt;
    if (!x || !y) {
        Veltolog::LogError("VeltoNetworkHubButton",
                           "The button offset is not two numbers: " + entry.ButtonOffsetPercentage);
        return false;
    }

    Transform& transform = GetTransform();
    const Vec3 position = transform.LocalPosition();
    // The offset is a percentage of the button's own position. "10,20" at (200, -100) gives (20,
    // -20), and the button moves to (180, -80). A coordinate of 0 never moves.
    const Vec3 offset{*x / 100 * position.x, *y / 100 * position.y, 0};
    if (m_VeltoNetworkHubButtonUIPanel) {
        // Adding the offset makes up for the move, so the hidden place stays put: 200 + 150 before
        // equals 180 + 170 after. The other axis is set to 0 to keep the slide straight.
        Vec3& hidden = m_VeltoNetworkHubButtonUIPanel->m_HiddenPositionDiff;
        hidden = m_VeltoNetworkHubButtonUIPanel->m_CustomSlideAxis ==
                         VeltoNetworkHubButtonUIPanel::eSlideAxis::HORIZONTAL
                     ? Vec3(offset.x + hidden.x, 0, hidden.z)
                     : Vec3(0, offset.y + hidden.y, hidden.z);
    }
    transform.SetLocalPosition(position - offset);
    // The template places the button where it shows; it waits beside that until its first slide.
    if (m_VeltoNetworkHubButtonUIPanel) {
        // The panel is initialised only once the position and the hidden difference are final.
        m_VeltoNetworkHubButtonUIPanel->Initialize();
        // Names the base class to get round the override, so the button's status is not set to
        // HIDDEN here.
        m_VeltoNetworkHubButtonUIPanel->UIPanel::HideImmediate(true);
        SetIsVisible(false);
    }
    return true;
}

void VeltoNetworkHubButton::SetCurrentStatus(eVeltoNetworkHubButtonStatus status) {
    // Derived anew from each status, so it is true just during the two slides and cannot outlast
    // them.
    m_IsAnimating = status == eStatus::SLIDING_OUT || status == eStatus::SLIDING_IN;
    m_VeltoNetworkHubButtonService.SetCurrentStatus(status);
    if (status == eStatus::SWITCH_ICON)
        RestartCycle();
}

// Empty when there is no configuration or the index lies outside the list of apps.
std::string VeltoNetworkHubButton::GetCurrentImage() const {
    const auto& configuration = Manager().Configuration();
    if (!configuration || s_CurrentImageIndex < 0 ||
        s_CurrentImageIndex >= static_cast<int>(configuration->Apps().size()))
        return {};
    return configuration->Apps()[s_CurrentImageIndex];
}

void VeltoNetworkHubButton::SetIsVisible(bool visible) {
    m_IsVisible = visible;
    if (m_Button)
        m_Button->SetActive(visible);
}

float VeltoNetworkHubButton::ColliderWidth() const {
    return m_ButtonCollider ? m_ButtonCollider->WorldBounds().size.x : 0;
}

void VeltoNetworkHubButton::ShowButton() {
    LoadCycleSettings();
    // A saved position may be negative, and LoadCycleSettings checks only the upper bound.
    if (s_CurrentImageIndex < 0)
        return;
    if (!CanShowButton(s_CurrentImageIndex))
        SetNextImageIndex();
    // Needed even though StartAnimation restarts the cycle as well: that one returns early when
    // the button is already displayed.
    RestartCycle();
    if (m_Button && m_Button->IsEnabled() && !m_IsAnimating)
        Show();
}

void VeltoNetworkHubButton::Show() {
    const bool isReachable = !VeltoInternetReachability::IsInstanceNull() &&
                             VeltoInternetReachability::Instance().IsInternetReachable();
    if (!isReachable || m_IsAnimating || !m_Button || !m_Button->IsEnabled())
        return;
    StartAnimation();
    Manager().LogShowButtonTelemetry();
}

void VeltoNetworkHubButton::StartAnimation() {
    const auto& configuration = Manager().Configuration();
    const int count = configuration ? static_cast<int>(configuration->Apps().size()) : 0;
    bool anyTexture = false;
    for (int index = 0; index < count && !anyTexture; ++index)
        anyTexture = CanShowButton(index);
    // Comes before the check for a displayed button, so one whose icons have all gone is still
    // taken away. HideImmediately then sets the final status, HIDDEN.
    if (!anyTexture) {
        SetCurrentStatus(eStatus::NO_APP_ICONS_FOUND);
        HideImmediately();
        return;
    }
    if (CurrentStatus() == eStatus::DISPLAYED || m_IsAnimating)
        return;
    RestartCycle();
    // Set before the panel's Show, which moves the status on to SLIDING_IN.
    SetCurrentStatus(eStatus::WILL_DISPLAY);
    if (m_VeltoNetworkHubButtonUIPanel)
        m_VeltoNetworkHubButtonUIPanel->Show(true, true, Manager().UseUnscaledTime());
    if (m_VeltoNetworkHubButtonUIEffect)
        m_VeltoNetworkHubButtonUIEffect->PlaySlideEffect();
}

// The old routine has to stop first, or two of them would advance the index side by side.
void VeltoNetworkHubButton::RestartCycle() {
    StopAllRoutines();
    StartRoutine(WaitAndFlipImage());
}

Routine VeltoNetworkHubButton::WaitAndFlipImage() {
    VeltoNetworkHubButtonManager& manager = Manager();
    const std::string app = GetCurrentImage();
    // Without a texture for the app the material keeps the icon it has.
    if (auto icon = manager.GetTexture(app)) {
        if (const Ref<Renderer> renderer = ButtonRenderer())
            SetTextures(renderer->GetMaterial().get(), std::move(icon), manager.GetMaskTexture(),
                        manager.GetOutlineTexture());
    }
    if (!m_IsVisible)
        co_await NextFrame{};

    const bool unscaled = manager.UseUnscaledTime();
    // The start delay applies once per showing, until a hide resets the flag. With a delay of 3
    // and a cycle time of 5, the first icon waits 8 seconds and later ones 5. The flag is set
    // before the wait, so a restart during the delay skips what is left of it.
    if (!m_InitialWaitDone) {
        m_InitialWaitDone = true;
        co_await WaitFor(static_cast<float>(m_LocationEntry.CycleStartDelayInSecs), unscaled);
    }
    const float cycleSeconds = static_cast<float>(m_LocationEntry.AppCycleTimeInSecs);
    // An app whose name contains "veltoicon", in either case, gives way without its cycle time.
    co_await WaitFor(ContainsIgnoreCase(app, "veltoicon") ? 0 : cycleSeconds, unscaled);
    // The index moves on before the effect starts, so a restart through SWITCH_ICON already finds
    // the next icon.
    SetNextImageIndex();
    if (cycleSeconds > 0 && m_VeltoNetworkHubButtonUIEffect)
        m_VeltoNetworkHubButtonUIEffect->StartEffect();
}

// On a hidden button the effect and the panel are left alone, but the routines are still stopped
// and the position is still saved.
void VeltoNetworkHubButton::Hide() {
    if (CurrentStatus() != eStatus::HIDDEN) {
        if (m_VeltoNetworkHubButtonUIEffect)
            m_VeltoNetworkHubButtonUIEffect->StopEffect(false);
        if (m_VeltoNetworkHubButtonUIPanel)
            m_VeltoNetworkHubButtonUIPanel->Hide(true, true, Manager().UseUnscaledTime());
    }
    StopAllRoutines();
    SaveCycleSettings();
    m_InitialWaitDone = false;
}

void VeltoNetworkHubButton::HideImmediately() {
    if (m_VeltoNetworkHubButtonUIEffect)
        m_VeltoNetworkHubButtonUIEffect->StopEffect(true);
    if (m_VeltoNetworkHubButtonUIPanel)
        m_VeltoNetworkHubButtonUIPanel->HideImmediate(true);
    // Set here as well, since without a panel nothing else would report it.
    SetCurrentStatus(eStatus::HIDDEN);
    m_IsVisible = false;
    StopAllRoutines();
    SaveCycleSettings();
    m_InitialWaitDone = false;
}

void VeltoNetworkHubButton::OnPanelStatus(bool hidden) {
    SetCurrentStatus(hidden ? eStatus::HIDDEN : eStatus::DISPLAYED);
    SetIsVisible(!hidden);
}

void VeltoNetworkHubButton::LoadCycleSettings() {
    const auto& configuration = Manager().Configuration();
    m_CycleType = ParseCycleType(configuration ? configuration->CycleType() : std::string());
    if (m_CycleType == VeltoNetworkHubCycle::eType::ResumeCycle) {
        s_CurrentImageIndex = SaveManager::Instance().Load(kAppPositionKey, s_CurrentImageIndex);
        // The list may have become shorter since the save: position 4 in a list of three apps
        // starts again at 0.
        if (!configuration || s_CurrentImageIndex >= static_cast<int>(configuration->Apps().size()))
            s_CurrentImageIndex = 0;
    } else if (m_CycleType == VeltoNetworkHubCycle::eType::NoCycle) {
        s_CurrentImageIndex = 0;
    }
}

void VeltoNetworkHubButton::SaveCycleSettings() {
    if (m_CycleType == VeltoNetworkHubCycle::eType::ResumeCycle) {
        // OnDestroy comes this way too, when the save manager may already be gone.
        if (!SaveManager::IsInstanceNull())
            SaveManager::Instance().Save(kAppPositionKey, s_CurrentImageIndex);
    } else if (m_CycleType == VeltoNetworkHubCycle::eType::NoCycle) {
        s_CurrentImageIndex = 0;
    }
}

void VeltoNetworkHubButton::SetNextImageIndex() {
    const auto& configuration = Manager().Configuration();
    const int count = configuration ? static_cast<int>(configuration->Apps().size()) : 0;
    // Tries each app once and the current one last: from 2 in a list of three it goes to 0, 1, 2.
    // An empty list skips the loop and with it the division by zero.
    for (int tries = 0; tries < count; ++tries) {
        s_CurrentImageIndex = (s_CurrentImageIndex + 1) % count;
        if (CanShowButton(s_CurrentImageIndex))
            return;
    }
    // None has a texture: back where it started, after a whole turn.
}

bool VeltoNetworkHubButton::CanShowButton(int index) const {
    const auto& configuration = Manager().Configuration();
    if (!configuration || index < 0 || index >= static_cast<int>(configuration->Apps().size()))
        return false;
    return Manager().GetTexture(configuration->Apps()[index]) != nullptr;
}

// Looked up on first use and then kept; still null when the control has no renderer.
Ref<Renderer> VeltoNetworkHubButton::ButtonRenderer() {
    if (!m_ButtonRenderer && m_Button)
        m_ButtonRenderer = m_Button->GetComponent<Renderer>();
    return m_ButtonRenderer;
}

// A null texture leaves that slot of the material as it is, while a null material throws.
void VeltoNetworkHubButton::SetTextures(Material* material, std::shared_ptr<Texture> icon,
                                        std::shared_ptr<Texture> mask, std::shared_ptr<Texture> outline) {
    if (!material)
        throw std::invalid_argument("material");
    if (icon)
        material->SetTexture("_MainTex", std::move(icon));
    if (mask)
        material->SetTexture("_MaskTex", std::move(mask));
    if (outline)
        material->SetTexture("_OutlineTex", std::move(outline));
}

void VeltoNetworkHubButton::OnDestroy() {
    SaveCycleSettings();
    StopAllRoutines();
    // Lets the material drop the icon. Only a renderer that is already known is used, so nothing
    // is looked up during destruction.
    if (m_ButtonRenderer)
        m_ButtonRenderer->GetMaterial()->SetTexture("_MainTex", nullptr);
}

} // namespace plumette
