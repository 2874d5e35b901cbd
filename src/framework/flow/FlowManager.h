#pragma once

#include "engine/scene/Scenes.h"
#include "framework/core/Singleton.h"
#include "framework/flow/FlowGraph.h"

namespace plumette {

class LoadingScreen;
class View;

/// Owns the stack of views on screen and changes it, one action of the flow graph at a time.
/// Its observers are notified with the view's parameters at the end of every display.
class FlowManager : public SingletonComponent<FlowManager> {
public:
    static constexpr const char* FLOW_ACTION_CLOSE = "CLOSE";
    static constexpr const char* DEFAULT_FLOW_RESOURCE_PATH = "XML/Flow";
    static constexpr float EXIT_DELAY = 0.5f;

    static void Describe(Fields<FlowManager>& fields);

    /// False when the action was refused, or when the flow is busy: it is then dropped, or held if the
    /// graph says `queue`. A view that closes at once lets the change begin inside this call.
    bool TriggerAction(std::string_view actionKey, ValueTable parameters = {},
                       Callback<> onViewDisplayed = {}, LoadMode loadingMode = LoadMode::Additive);
    bool IsBusy() const;

    Ref<View> CurrentView() const;
    /// Null when there is no current view.
    std::shared_ptr<const ViewNode> CurrentViewNode() const;
    /// Empty when there is no current view.
    std::string CurrentViewKey() const;
    bool IsViewOnTheStack(std::string_view viewKey) const { return IndexOf(viewKey) >= 0; }
    /// Of the view that was current when the last display began.
    const std::string& LastActiveViewKey() const { return m_LastActiveViewKey; }
    const std::string& LastUsedActionKey() const { return m_LastUsedActionKey; }
    const FlowGraph& Graph() const { return m_Graph; }

    // Reports from the views.
    void OnViewClosedOrFocusLost(const ValueTable& parameters);
    void OnViewOpenedOrFocusGained();

    /// Reads the graph and names the first view. An empty argument leaves its part as it is.
    void Initialize(std::string_view path, std::string_view initialViewKey);
    void Launch();
    void Launch(std::string_view path, std::string_view initialViewKey);
    /// From the start-up scene, shows the first view; from a view's own scene, shows that view.
    void LaunchFromScene(const Scene& scene);
    /// Launches, and fires an action once the first view has opened.
    void LaunchWithAction(std::string_view path, std::string_view initialViewKey, bool clearViews,
                          Callback<> onViewDisplayed, std::string actionOnLoaded,
                          ValueTable actionParameters);

    void SetLoadingScreenTemplate(LoadingScreen* screen);
    void SetOverlayTemplate(SceneObject* overlay) { m_OverlayTemplate = overlay; }
    Ref<LoadingScreen> GetLoadingScreen() const { return m_LoadingScreen; }
    void SetLoadingScreen(LoadingScreen* screen);
    static void SetActiveScene(const View& view);
    static void ResetActiveScene();

    /// Makes `handler` the only one in OnBackButtonPressed, unless it is among them. Null clears them.
    void SetOnBackButtonPressed(Callback<> handler);
    void OnAndroidBackButton();
    /// Fires the current view's default action, if it has one.
    void TriggerDefaultAction();
    void ShowExitPrompt();
    void SendAppToBackground();

    /// While anyone listens, the back key does nothing else. Copy it to save it, and assign to restore.
    Event<> OnBackButtonPressed;
    /// With true for portrait.
    Event<bool> OnOrientationChanged;
    Event<> OnLoadingScreenShown;
    Event<> OnLoadingScreenHidden;
    bool IsAndroidBackButtonEnabled = true;
    /// Whether touch handling is switched off during a change.
    bool IsIgnoringTouches = true;

protected:
    using SingletonComponent::Initialize;
    void OnFrame() override;

private:
    /// An action under way.
    struct Change {
        std::shared_ptr<const ActionNode> action;
        Callback<> onViewDisplayed;
        LoadMode loadMode = LoadMode::Additive;
    };

    struct StackedView {
        Ref<View> view;
        std::string key;
        bool wantsOverlay = false;
    };

    struct QueuedAction {
        std::function<void()> trigger;
        /// When set, it is replayed only while this view is current.
        std::shared_ptr<const ViewNode> viewNode;
    };

    int IndexOf(std::string_view viewKey) const;
    int StackSize() const { return static_cast<int>(m_ViewStack.size()); }
    void Postpone(std::string_view actionKey, std::function<void()> trigger);
    void CheckForQueuedActions();
    bool IsViewWillUnload(int index, const ActionNode& action) const;
    bool StartLeaving(const ActionNode& action, const ValueTable& parameters);
    void SetTouchesAllowed(bool allowed) const;

    void DisplayInitialView(Callback<> onViewDisplayed);
    Routine DisplayView(Change change, ValueTable parameters);
    void PopViewsFor(const ActionNode& action);
    void PopView(bool destroyNow);
    void UnloadPoppedViews();
    /// `freesUnused` once the view's scene has made its objects.
    Routine LoadView(Change change, ValueTable parameters, Ref<View>* loaded, bool freesUnused);
    Ref<View> FindUnstackedView(std::string_view name) const;
    /// Lets the screen show again, if `holds`, and clears it.
    static void ReleaseHeldScreen(bool& holds);
    /// `holdsScreen` is the change's hold on the screen, which it releases before the view opens.
    Routine PresentView(Change change, ValueTable parameters, bool wasLoaded, bool wasUncovered,
                        bool& holdsScreen);
    void ReturnFromLeavingView(const std::string& leavingKey);
    Routine ShowLoading(ValueTable parameters);
    Routine HideLoadingScreen();
    void RefreshOverlay(const ActionNode& action);

    void OnOrientationChange(const std::string& message) {
        OnOrientationChanged.Raise(message == "PORTRAIT");
    }
    Routine ExitAfterDelay();

    FlowGraph m_Graph;
    std::string m_InitialViewKey;
    /// Bottom first.
    std::vector<StackedView> m_ViewStack;
    /// Off the stack, but left on screen until the next view has loaded.
    std::vector<Ref<View>> m_ViewToPopStack;
    std::vector<QueuedAction> m_QueuedActions;

    Change m_CurrentChange;
    std::shared_ptr<const ViewNode> m_ViewNodeOnActionTriggered;
    bool m_IsTriggeringAction = false;
    bool m_IsLoading = false;
    /// Between a loaded view's loading hooks and its opening, a frame later.
    bool m_IsPresenting = false;
    int m_NbClosingViews = 0;
    int m_NbOpeningViews = 0;
    int m_ChangesStarted = 0;
    std::string m_LastActiveViewKey;
    std::string m_LastUsedActionKey;

    Ref<LoadingScreen> m_LoadingTemplate;
    Ref<LoadingScreen> m_LoadingScreen;
    Ref<SceneObject> m_OverlayTemplate;
    Ref<SceneObject> m_OverlayInstance;
};

} // namespace plumette
