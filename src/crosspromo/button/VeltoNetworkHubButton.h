#pragma once

// One hub button: it slides in at a screen edge and shows the icons of the studio's other apps in turn.

#include "crosspromo/button/VeltoNetworkHubButtonConfiguration.h"
#include "crosspromo/button/VeltoNetworkHubButtonService.h"
#include "crosspromo/hub/ads/VeltoNetworkHubCycle.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {

class Collider;
class Material;
class Renderer;
class Texture;
class VeltoNetworkHubButton;
class VeltoNetworkHubButtonUIEffect;

/// The button's touch control: a tap opens the hub, unless an ad is being shown.
class VeltoNetworkHubButtonUI : public UIButton {
public:
    static void Describe(Fields<VeltoNetworkHubButtonUI>& fields) { fields.Inherit<UIButton>(); }

    void OnButtonFire() override;
};

/// The slide of the button, along one axis; it reports each slide to the button.
class VeltoNetworkHubButtonUIPanel : public UIPanel {
public:
    enum class eSlideAxis { HORIZONTAL = 0, VERTICAL = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(eSlideAxis, HORIZONTAL, VERTICAL)

    static void Describe(Fields<VeltoNetworkHubButtonUIPanel>& fields);

    void Show(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false) override;
    void Hide(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false) override;
    void HideImmediate(bool stopAnimation = true) override;

    eSlideAxis m_CustomSlideAxis = eSlideAxis::HORIZONTAL;
    Ref<VeltoNetworkHubButton> m_VeltoNetworkHubButton;

protected:
    void InterpolationCompleteDelegate(SceneObject& animatedObject) override;
};

class VeltoNetworkHubButton : public Component {
public:
    using eVeltoNetworkHubButtonStatus = VeltoNetworkHubButtonService::eVeltoNetworkHubButtonStatus;
    using LocationEntry = VeltoNetworkHubButtonConfig::LocationEntry;

    static constexpr std::string_view kAppPositionKey = "VeltoNetworkHubButtonAppPosition";

    static void Describe(Fields<VeltoNetworkHubButton>& fields);

    /// Places the button by the entry's offset. False, with an error, for an offset that is not two numbers.
    bool InitializeButton(const LocationEntry& entry, std::string_view location);
    void ShowButton();
    void Hide();
    void HideImmediately();
    void SetCurrentStatus(eVeltoNetworkHubButtonStatus status);
    eVeltoNetworkHubButtonStatus CurrentStatus() const {
        return m_VeltoNetworkHubButtonService.CurrentStatus();
    }
    /// "" when the index is outside the list.
    std::string GetCurrentImage() const;
    void SetStatusListener(VeltoNetworkHubButtonService::StatusListener listener) {
        m_VeltoNetworkHubButtonService.SetStatusListener(std::move(listener));
    }

    bool IsVisible() const { return m_IsVisible; }
    void SetIsVisible(bool visible);
    bool IsAnimating() const { return m_IsAnimating; }
    const std::string& LocationName() const { return m_LocationName; }

    Ref<VeltoNetworkHubButtonUI> Control() const { return m_Button; }
    Ref<VeltoNetworkHubButtonUIPanel> Panel() const { return m_VeltoNetworkHubButtonUIPanel; }
    Ref<VeltoNetworkHubButtonUIEffect> Effect() const { return m_VeltoNetworkHubButtonUIEffect; }
    float ColliderWidth() const;

    /// Shared by every button of the run.
    static int CurrentImageIndex() { return s_CurrentImageIndex; }
    static void SetCurrentImageIndex(int index) { s_CurrentImageIndex = index; }

    /// A missing icon, mask or outline leaves its slot as it is. Throws for no material.
    static void SetTextures(Material* material, std::shared_ptr<Texture> icon, std::shared_ptr<Texture> mask,
                            std::shared_ptr<Texture> outline);

protected:
    void OnDestroy() override;

private:
    friend class VeltoNetworkHubButtonUIPanel;

    void Show();
    void StartAnimation();
    Routine WaitAndFlipImage();
    void RestartCycle();
    void LoadCycleSettings();
    void SaveCycleSettings();
    void SetNextImageIndex();
    bool CanShowButton(int index) const;
    Ref<Renderer> ButtonRenderer();
    void OnPanelStatus(bool hidden);

    static inline int s_CurrentImageIndex = 0;

    VeltoNetworkHubButtonService m_VeltoNetworkHubButtonService;
    Ref<VeltoNetworkHubButtonUI> m_Button;
    Ref<Collider> m_ButtonCollider;
    Ref<VeltoNetworkHubButtonUIPanel> m_VeltoNetworkHubButtonUIPanel;
    Ref<VeltoNetworkHubButtonUIEffect> m_VeltoNetworkHubButtonUIEffect;
    std::string m_LocationName;
    Ref<Renderer> m_ButtonRenderer;
    bool m_IsVisible = true;
    bool m_IsAnimating = false;
    bool m_InitialWaitDone = false;
    LocationEntry m_LocationEntry = LocationEntry::Empty;
    VeltoNetworkHubCycle::eType m_CycleType = VeltoNetworkHubCycle::eType::NoCycle;
};

} // namespace plumette
