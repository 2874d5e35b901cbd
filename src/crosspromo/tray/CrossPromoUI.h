/*
 * Declares the view of the promotion tray, the entries in it and the layout helper that keeps its
 * parts at the screen's edges while the tray is scaled. The view raises events for opening,
 * closing, visibility and button taps, and leaves decisions about the tray's state to whoever
 * listens. It passes its inverse scale to the helpers, which then place themselves as if the
 * screen had another size. An entry handles its own tap and needs its store key and textures set
 * from outside.
 */
#pragma once

#include "crosspromo/network/NetworkUtilities.h"
#include "crosspromo/tray/CrossPromoConfiguration.h"
#include "game/scene/layout/RepositionToResizeCam.h"
#include "game/trays/ScrollData.h"
#include "parents/gate/AgeGate.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class LocalizedText;
class Renderer;
class Texture;
class UIButton;
class UIPanel;

/// Keeps its place against the screen's edges as if the screen were `Scaler` times its size, so that parts
/// of a scaled tray still meet the edges.
class ResettableRepositionToResizeCam : public RepositionToResizeCam {
public:
    static void Describe(Fields<ResettableRepositionToResizeCam>& fields);

    using RepositionToResizeCam::Refresh;
    // The using declaration above keeps the base class's other Refresh overloads callable, which
    // this override would otherwise hide.
    void Refresh(bool forceReposition) override;

    Vec3 StartPosition() const { return m_StartPosition; }
    // Marks the component as initialized too, so the given position stands as its starting point.
    // Nothing moves until the next Refresh.
    void SetStartPosition(Vec3 position) {
        m_StartPosition = position;
        m_Initialized = true;
    }
    Vec2 Scaler() const { return m_Scaler; }
    // Takes effect with the next Refresh; a disabled component needs an explicit call.
    void SetScaler(Vec2 scaler) { m_Scaler = scaler; }

protected:
    // Not forced, so a frame in which the size is unchanged moves nothing.
    void OnFrame() override {
        if (IsEnabled())
            Refresh(false);
    }

private:
    // {1, 1} places the part against the real screen size.
    Vec2 m_Scaler{1, 1};
};

/// The tray's entries: those that are enabled and name an app that the tray offers, in the order of the
/// objects.
class CrossPromoScrollData : public ScrollData {
public:
    void RefreshComponentList() override;

protected:
    // Deliberately empty: entries of the tray have no highlight to take back through this call.
    void UnhighlightData(ScrollDataItem&) override {}
};

/// The sliding strip at the top or bottom edge, with its buttons, its label and its sounds.
class CrossPromoUI : public Component {
public:
    using eScreenPosition = eTrayScreenPosition;

    // Distance between the panel's shown and hidden positions; SetToAnchor gives it its sign.
    static constexpr float HIDDEN_POS_DIFFERENCE = 160;
    static constexpr const char* LOG_TAG = "CrossPromoDrawer";
    static constexpr const char* TRAY_IN_SFX = "Audio/SFX/VLT_CP_TrayIN";
    static constexpr const char* TRAY_OUT_SFX = "Audio/SFX/VLT_CP_TrayOUT";

    static void Describe(Fields<CrossPromoUI>& fields);

    void Show();
    void Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent);
    void SetToAnchor(eScreenPosition position);
    void SetToBottomAnchor() { SetToAnchor(eScreenPosition::BOTTOM); }
    void SetToTopAnchor() { SetToAnchor(eScreenPosition::TOP); }
    void SetVisible(bool visible, bool instant);
    void UpdateTrayButton();
    void SetCloseButtonVisible(bool visible);
    void UpdateAdvertisementText(const CrossPromoConfiguration& config);
    void UpdateTrayScale(const CrossPromoConfiguration& config);

    // Visible and open are separate: a view can be visible with its tray closed, when just a
    // button shows.
    bool IsVisible() const { return m_IsVisible; }
    bool IsTrayOpen() const { return m_IsTrayOpen; }
    eScreenPosition CurrentPosition() const { return m_CurrentPosition; }
    /// Seconds that the tray has been open during this visit, counted in whole seconds.
    float TotalTimeSpent() const { return m_TotalTimeSpent; }
    Ref<UIPanel> Panel() const { return m_Panel; }

    Event<> TrayOpened;
    Event<> TrayClosed;
    // Visible and Invisible carry the instant flag of SetVisible, so a listener knows whether to
    // animate.
    Event<bool> Visible;
    Event<bool> Invisible;
    // Carries the scale itself, not the inverse that the resizers get.
    Event<float> TrayScaleChange;
    Event<> TrayButtonFired;
    Event<> HideButtonFired;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnConfigurationUpdated(const CrossPromoConfiguration& config);
    void OnPanelAnimationComplete(bool isHidden);
    // The buttons only pass the tap on; opening or closing is up to the listeners.
    void OnTrayButtonFired() { TrayButtonFired(); }
    void OnHideButtonFired() { HideButtonFired(); }
    void OnTimerDone();
    /// The holder of the tray buttons on the side that shows them.
    void SetTrayButtonParentActive(bool active);
    static void SetActive(const Ref<SceneObject>& object, bool active);

    Ref<Renderer> m_Background;
    // All of them end up sharing the first one's material.
    std::vector<Ref<Renderer>> m_DarkenedBackgrounds;
    Ref<Renderer> m_AdvertisementTextBackground;
    Ref<LocalizedText> m_AdvertisementText;
    Ref<SceneObject> m_Root;
    Ref<SceneObject> m_TouchBlocker;
    // The main strip, whose hidden state decides whether Show acts and whether Hide raises
    // TrayClosed. The top and bottom panels can stay on screen after it has gone.
    Ref<UIPanel> m_Panel;
    Ref<UIPanel> m_TopPanel;
    Ref<UIPanel> m_BottomPanel;
    Ref<SceneObject> m_ScrollLimitParent;
    Ref<ResettableRepositionToResizeCam> m_TrayButtonParent;
    Ref<ResettableRepositionToResizeCam> m_AdvertisementTextResize;
    Ref<ResettableRepositionToResizeCam> m_HideButtonResize;
    Ref<SceneObject> m_TopScreenAnchor;
    Ref<SceneObject> m_BottomScreenAnchor;
    Ref<SceneObject> m_HideButtonAnchor;
    Ref<SceneObject> m_HideOffscreenAnchor;
    Ref<SceneObject> m_TopShowTrayButtonParent;
    Ref<SceneObject> m_TopHideTrayButtonParent;
    Ref<SceneObject> m_BottomShowTrayButtonParent;
    Ref<SceneObject> m_BottomHideTrayButtonParent;
    Ref<UIButton> m_TopShowTrayButton;
    Ref<UIButton> m_TopHideTrayButton;
    Ref<UIButton> m_BottomShowTrayButton;
    Ref<UIButton> m_BottomHideTrayButton;
    Ref<UIButton> m_HideButtonBottom;
    Ref<UIButton> m_HideButtonTop;
    // Both label positions are for the left side; UpdateAdvertisementText negates x for the right.
    Vec3 m_AdTextWithButtonPosition{-735, 65.95f, -2};
    Vec3 m_AdTextNoButtonPosition{-823.5f, 65.95f, -2};
    Vec2 ADVERTISEMENT_TEXT_BACKGROUND_PADDING{25, 10};

    eScreenPosition m_CurrentPosition = eScreenPosition::BOTTOM;
    // The three scales below are recorded once in OnStart and stay the base for later scaling.
    Vec3 m_TopPanelParentScale{1};
    Vec3 m_BottomPanelParentScale{1};
    Vec3 m_ScrollLimitScale{1};
    // Guards UpdateTrayScale until those scales are recorded.
    bool m_InitialSizesSet = false;
    // 1 / s for the tray scale s. It stays 1 until a usable configuration arrives.
    float m_InverseTrayScaler = 1;
    // Empty until the label is first laid out.
    std::optional<CrossPromoConfiguration::eAdTextPosition> m_AdTextLastPosition;
    bool m_IsVisible = true;
    bool m_IsTrayOpen = false;
    // Null until the first opening; runs in steps of one second.
    std::unique_ptr<Timer> m_TimeSpentInView;
    // Grows only when a full second has run, so a shorter rest at closing is not added.
    float m_TotalTimeSpent = 0;
};

/// One app of the tray: its masked icon, and the road from a tap to the app's store page.
class CrossPromoItem : public Component {
public:
    // The two opening kinds record a store prompt and call the distributor; PRELOAD_STORE does
    // neither.
    enum class eStoreLoading { PRELOAD_STORE, OPEN_PRELOADED_STORE, OPEN_STORE };

    static void Describe(Fields<CrossPromoItem>& fields);

    // The key that OpenProductPage hands to the distributor. Set it before the entry can be
    // tapped.
    void SetStore(std::string storeKey) { m_StoreKey = std::move(storeKey); }
    const std::string& StoreKey() const { return m_StoreKey; }
    void SetTextures(std::shared_ptr<Texture> icon, std::shared_ptr<Texture> mask,
                     std::shared_ptr<Texture> highlight);
    const std::shared_ptr<Texture>& Icon() const { return m_AgeGateImage; }
    Ref<UIButton> Button() const { return m_Button; }
    Ref<ScrollDataItem> ParentScrollDataItem() const { return m_ParentScrollDataItem; }
    void OpenProductPage(eStoreLoading loadType);

    /// With the app code.
    Event<const std::string&> ButtonFired;

    void OnButtonFired();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void AgeGateSucceeded();
    void OnAgeGateClosed(AgeGate::eResult result);
    void RestoreBackButton();

    Ref<UIButton> m_Button;
    Ref<Renderer> m_Image;
    Ref<Renderer> m_Highlight;

    Ref<ScrollDataItem> m_ParentScrollDataItem;
    // Serves both as the picture for the gate or popup and as the sign that the icon has loaded.
    std::shared_ptr<Texture> m_AgeGateImage;
    std::shared_ptr<Texture> m_AgeGateMask;
    std::string m_StoreKey;
    ValueTable m_StoreParameters;
    DurationTracker m_AgeGateDurationTracker;
    // Holds a value only between the opening of the gate and RestoreBackButton, and only if there
    // were handlers to save.
    std::optional<Event<>> m_SavedAndroidBackButtonPressed;
};

} // namespace plumette
