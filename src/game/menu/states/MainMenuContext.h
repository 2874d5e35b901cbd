#pragma once

#include "content/assets/IAssetHandle.h"
#include "framework/core/DistinctEvent.h"
#include "game/menu/states/ViewStateMachine.h"

namespace plumette {

class DailyManiCard;
class MainMenuCard;
class MainMenuScroller;
class MainMenuView;
class ObjectRotator;
class Overlay;
class Renderer;
class UIPanel;
class VFXService;

/// The phases of a visit, in their order. The scene names the sixth with this spelling.
BOOST_DEFINE_ENUM_CLASS(eMainMenuStateId, FTUX_INTRO, PAYOFF, CERTIFICATE_PAYOFF, FTUX_FREESTYLE, ALBUM_INTRO,
                        MARKTETING, IDLE)

/// Runs the phases of a visit to the main menu, and holds what they share.
class MainMenuContext : public ViewContext {
public:
    /// Names the section to open on.
    static constexpr const char* COLLECTION_SECTION_PARAMETER = "CollectionSection";
    static constexpr float PAN_TIME = 1.5f;
    static constexpr Vec3 FREESTYLE_HINT_OFFSET{175, -50, 0};

    static void Describe(Fields<MainMenuContext>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OnViewOpened() override;
    void CloseView(const ValueTable& parameters) override;

    MainMenuView& GetMainMenuView() const { return *m_MainMenuView; }
    DailyManiCard& GetDailyManiCard() const { return *m_DailyManiCard; }
    MainMenuCard& FreeStyleCard() const { return *m_FreeStyleCard; }
    MainMenuCard& AlbumCard() const { return *m_AlbumCard; }
    MainMenuScroller& ScrollController() const { return *m_ScrollController; }
    /// Whether this visit starts at the front door.
    bool ShouldPanAtStart() const { return m_ShouldPanAtStart; }

    // The introductions' effects. Each loads once in a visit, and is null until it has arrived.
    void LoadOverlay();
    void LoadGodRays();
    const Ref<Overlay>& GetOverlay() const { return m_Overlay; }
    const Ref<ObjectRotator>& GodRays() const { return m_GodRays; }

    void RewardPayoffStarted();
    void RewardPayoffEnded();
    void FadePayoffOverlay(float alpha, float seconds);
    void ShowSettings();

    // Raised once, when the effect arrives.
    FirstComeEvent<> OnOverlayReady;
    FirstComeEvent<> OnGodRaysReady;
    bool CanUpdateDailyManiCardState = true;

protected:
    /// A menu that goes with the game, without being closed, ends its effects as a close does; they are
    /// its object's children, and would go with it outside their handles.
    void OnDestroy() override;

private:
    /// Destroys the introductions' effects and lets their templates go.
    void EndEffects();
    void HideCardsNotYetIntroduced();
    void StandAtFrontDoor();
    void OnOpeningScreenShown();
    void OnOpeningScrollComplete();
    void OnOverlayLoaded();
    void OnGodRaysLoaded();

    Ref<MainMenuView> m_MainMenuView;
    Ref<UIPanel> m_SettingsPanel;
    Ref<VFXService> m_VFXService;
    Ref<Renderer> m_PayoffOverlay;
    Ref<MainMenuCard> m_FreeStyleCard;
    Ref<MainMenuCard> m_AlbumCard;
    Ref<DailyManiCard> m_DailyManiCard;
    Ref<MainMenuScroller> m_ScrollController;
    Ref<Transform> m_FrontDoorAnchor;

    bool m_ShouldPanAtStart = false;
    Ref<Overlay> m_Overlay;
    Ref<ObjectRotator> m_GodRays;
    AssetHandlePtr m_OverlayHandle;
    AssetHandlePtr m_GodRaysHandle;
};

/// Base of the main menu's phases. One that does not apply to a visit is done as soon as it begins.
class MainMenuState : public ViewState {
public:
    static void Describe(Fields<MainMenuState>& fields);

    void AssignContext(Context* context) override;
    std::string GetNextStateId() override { return m_NextStateId ? EnumName(*m_NextStateId) : ""; }

    /// The opening pan has reached the hub.
    virtual void OnOpeningScrollComplete() {}
    /// The iris has opened.
    virtual void OnOpeningScreenShown() {}

protected:
    MainMenuContext& Menu() const { return *m_MainMenuContext; }

private:
    eMainMenuStateId m_Id = eMainMenuStateId::IDLE;
    std::optional<eMainMenuStateId> m_NextStateId;
    Ref<MainMenuContext> m_MainMenuContext;
};

} // namespace plumette
