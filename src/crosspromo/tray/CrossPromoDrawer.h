#pragma once

#include "crosspromo/tray/CrossPromoConfiguration.h"
#include "framework/core/Singleton.h"

#include "base/DateTime.h"

namespace plumette {

class CrossPromoItem;
class CrossPromoUI;
class ScrollItemController;

/// The tray's state machine: whether it starts hidden, closed with its button, or open; opening by itself,
/// scrolling by itself, the icons, the internet coming and going, and the telemetry of each opening.
class CrossPromoController : public Component {
public:
    enum class eState {
        HIDE_WITH_TRAY_BUTTON,
        HIDE_IMMEDIATE_WITH_TRAY_BUTTON,
        HIDE_WITHOUT_TRAY_BUTTON,
        HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON,
        SHOW
    };
    BOOST_DESCRIBE_NESTED_ENUM(eState, HIDE_WITH_TRAY_BUTTON, HIDE_IMMEDIATE_WITH_TRAY_BUTTON,
                               HIDE_WITHOUT_TRAY_BUTTON, HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON, SHOW)
    enum class eTelemetryOpenReason { automatic, player, startOpen };
    BOOST_DESCRIBE_NESTED_ENUM(eTelemetryOpenReason, automatic, player, startOpen)
    enum class eTelemetryCloseReason { automatic, player };
    BOOST_DESCRIBE_NESTED_ENUM(eTelemetryCloseReason, automatic, player)

    static constexpr float SCROLL_TIMEOUT = 3.0f;
    static constexpr float SCROLL_ACCELERATION_TIME = 2.0f;
    static constexpr const char* LOG_TAG = "CrossPromoDrawer";
    static constexpr const char* ITEM_TEMPLATE = "CrossPromoScrollDataItem";
    static constexpr const char* OPEN_EVENT = "DisplayCrossPromoDrawer";
    static constexpr const char* CLOSE_EVENT = "CloseCrossPromoDrawer";

    static void Describe(Fields<CrossPromoController>& fields);

    void Init(CrossPromoUI& ui);
    void Enable(const std::string& location, const CrossPromoConfiguration& config);
    void Disable();

    void ChangeState(eState newState, bool forceChange);
    void Show();
    void Hide(bool hideImmediately, bool hideTrayButton);

    bool PauseScrolling() const { return m_PauseScrolling; }
    void SetPauseScrolling(bool pause);
    void StopScrolling();

    bool IsActive() const { return m_IsActive; }
    bool TrayHasContent() const;
    const std::shared_ptr<CrossPromoLocation>& CurrentLocation() const { return m_CurrentLocation; }
    const std::string& CurrentLocationName() const { return m_CurrentLocationName; }
    eState CurrentState() const { return m_State; }
    Ref<CrossPromoUI> UI() const { return m_CrossPromoUI; }
    const OrderedMap<std::string, Ref<CrossPromoItem>>& Items() const { return m_CrossPromoItems; }
    Ref<ScrollItemController> ScrollController() const { return m_ScrollItemController; }

    // The view's events.
    void OnTrayButtonFired();
    void OnHideButtonFired();
    void OnTrayScaleChange(float trayScaler);
    void OnSetVisible(bool instant);
    void OnSetInvisible(bool instant);
    void OnIconItemFired(const std::string& appName);
    void OnInternetReachabilityChanged(bool isReachable);
    void OnDownloadComplete();

    /// Hears the apps tapped since the tray last hid. Nothing in the game listens.
    using CloseAction = Callback<const std::vector<std::string>&>;
    /// A handler is held at most once: adding it again moves it to the end.
    void AddOnCrossPromoControllerCloseAction(CloseAction handler) {
        m_OnCrossPromoControllerCloseAction.AddOnce(std::move(handler));
    }
    void RemoveOnCrossPromoControllerCloseAction(const CloseAction& handler) {
        m_OnCrossPromoControllerCloseAction.Remove(handler);
    }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void EvaluateStartState(bool canStartOpen, int count, int closedUntil, int hiddenUntil, int frequency);
    void GoTo(eState state) { ChangeState(state, false); }
    void Apply(eState state);
    void StartScrolling();
    Routine Accelerate(float target, float duration);
    void DownloadTextures(const CrossPromoConfiguration* config);
    void UpdateScrollData(const CrossPromoConfiguration& config);
    void RefreshScrollData();
    void ResetScrollControllerWhenVisible();
    void SendTrayOpenTelemetry(eTelemetryOpenReason reason);
    void SendTrayCloseTelemetry(eTelemetryCloseReason reason);

    Ref<ScrollItemController> m_ScrollItemController;
    float m_ScrollSpeed = 50;
    Ref<SceneObject> m_ScrollTouchController;

    Ref<CrossPromoUI> m_CrossPromoUI;
    eState m_State = eState::HIDE_WITHOUT_TRAY_BUTTON;
    float m_ScrollTimer = SCROLL_TIMEOUT;
    float m_AutoOpenTimer = 0;
    bool m_PauseScrolling = true;
    bool m_PauseAutoOpen = true;
    bool m_IsActive = false;
    bool m_HasScrollControllerReset = false;
    bool m_ResetScrollControllerUponVisible = false;
    bool m_TrayHasContent = false;
    bool m_IsReachabilityRegistered = false;
    OrderedMap<std::string, Ref<CrossPromoItem>> m_CrossPromoItems;
    std::shared_ptr<CrossPromoLocation> m_CurrentLocation;
    std::string m_CurrentLocationName;
    float m_InitialScrollItemPadding = 0;
    eTelemetryOpenReason m_CurrentOpenReason = eTelemetryOpenReason::automatic;
    DateTime m_TrayOpenTime;
    std::vector<std::string> m_CurrentAppNamesTapped;
    int m_CurrentNumberOfActiveItems = 0;
    Event<const std::vector<std::string>&> m_OnCrossPromoControllerCloseAction;
    RoutineHandle m_Acceleration;
};

/// The app-wide entry of the tray: made at start-up, it owns the tray's document, counts launches, and lets
/// a screen enable the tray at one of the document's locations and disable it again.
class CrossPromoDrawer : public SingletonComponent<CrossPromoDrawer> {
public:
    static constexpr const char* LAUNCH_COUNT_KEY = "CrossPromoLaunchCount";
    static constexpr const char* GAME_LOOPS_COUNT_KEY = "CrossPromoGameLoopsCount";
    static constexpr const char* CONTROLLER_TEMPLATE = "CrossPromoController";

    void Enable(const std::string& location);
    void Disable();
    bool ShouldSkipLocation(std::string_view locationName) const;
    /// After a passed exit gate: later taps of this visit skip the gate, if the document says so.
    void ShouldSuppressExitGate();
    bool SuppressExitGate() const { return m_SuppressExitGateOnSuccess; }
    void SetSuppressExitGate(bool suppress) { m_SuppressExitGateOnSuccess = suppress; }

    const std::shared_ptr<CrossPromoConfiguration>& Configuration() const { return m_Configuration; }
    Ref<CrossPromoController> Controller() const { return m_CrossPromoController; }
    Ref<CrossPromoUI> UI() const { return m_CrossPromoUI; }
    std::string CurrentLocationName() const;
    std::shared_ptr<CrossPromoLocation> CurrentLocation() const;
    bool IsActive() const;
    CrossPromoController::eState CurrentState() const;
    bool IsVisible() const;
    void SetVisible(bool visible, bool instant);

    // Handlers of the controller's and the view's events, passed on to them. The view is there from the
    // document's first answer.
    void AddOnCrossPromoControllerCloseAction(CrossPromoController::CloseAction handler);
    void RemoveOnCrossPromoControllerCloseAction(const CrossPromoController::CloseAction& handler);
    void AddTrayOpened(Callback<> handler);
    void RemoveTrayOpened(const Callback<>& handler);
    void AddTrayClosed(Callback<> handler);
    void RemoveTrayClosed(const Callback<>& handler);

    /// Counts a finished game loop. Nothing in the game calls it yet.
    static void GameLoopCompleted();
    /// Adds one to a stored count, which wraps from 2147483646 to 0.
    static void IncrementAndSaveCounter(std::string_view saveKey);
    /// Raised once the document has its first answer from the server, and the tray is attached.
    static Event<const CrossPromoConfiguration&>& ConfigurationUpdated();

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void OnConfigurationUpdated();

    std::shared_ptr<CrossPromoConfiguration> m_Configuration;
    Ref<CrossPromoController> m_CrossPromoController;
    Ref<CrossPromoUI> m_CrossPromoUI;
    bool m_SuppressExitGateOnSuccess = false;
};

} // namespace plumette
