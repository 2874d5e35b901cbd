// The edges of the flow: launching the first view, the back key and leaving the app.

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "framework/flow/FlowManager.h"
#include "framework/flow/View.h"
#include "framework/startup/AppInitializer.h"
#include "toolkit/touch/TouchManager.h"
#include "ui/dialogs/DialogBuilder.h"

namespace plumette {
namespace {

// Shared by the Add and Unload calls in LaunchFromScene, which must name the same scene.
constexpr std::string_view kStandInScene = "FlowManager";

} // namespace

void FlowManager::Describe(Fields<FlowManager>& fields) {
    fields.Inherit<SubjectObserver>().Method("OnOrientationChange", &FlowManager::OnOrientationChange);
}

// Each argument counts only if it is not empty. An empty path keeps the graph already loaded,
// which is how LaunchFromScene changes just the initial view with Launch("", key).
void FlowManager::Initialize(std::string_view path, std::string_view initialViewKey) {
    if (!path.empty()) {
        // The options of the old graph are handed to the new one. Both flags are cleared, so an
        // action or load begun under the old graph does not leave the manager marked as busy.
        m_Graph = FlowGraph::Load(path, m_Graph.options);
        m_IsTriggeringAction = m_IsLoading = false;
    }
    if (!initialViewKey.empty())
        m_InitialViewKey = initialViewKey;
}

void FlowManager::Launch() {
    DisplayInitialView({});
}

void FlowManager::Launch(std::string_view path, std::string_view initialViewKey) {
    Initialize(path, initialViewKey);
    Launch();
}

// The callback is kept in m_CurrentChange and goes with the change of view. If the key is empty or
// the graph has no such view, no change starts and the callback is not used.
void FlowManager::DisplayInitialView(Callback<> onViewDisplayed) {
    if (m_InitialViewKey.empty()) {
        Log::Error("Cannot launch flow. m_InitialViewKey is null/empty. Was Initialize() called?");
    } else if (m_Graph.FindView(m_InitialViewKey)) {
        // No action of the graph leads to the first view, so one is made up here to let
        // DisplayView treat the launch like other changes.
        const ActionNode launch{.View = m_InitialViewKey, .Overlay = false};
        m_CurrentChange = {std::make_shared<ActionNode>(launch), std::move(onViewDisplayed)};
        StartRoutine(DisplayView(m_CurrentChange, {}));
    }
}

// From the initialization scene this is a plain launch. From another scene, the first view whose
// node has that scene's name becomes the initial view; if none matches, nothing is launched.
void FlowManager::LaunchFromScene(const Scene& scene) {
    if (scene.Name() == InitializationSceneLoader::kSceneName) {
        Launch();
        return;
    }
    for (const auto& [key, node] : m_Graph.views) {
        if (node->Name == scene.Name()) {
            // The view is loaded again, this time through the flow, and an empty scene stands in meanwhile.
            Scenes::Add(std::string(kStandInScene), DataNode::Parse("[]"));
            // The lambda runs once the scene is unloaded, after this loop has been left, so it
            // holds its own copy of the key.
            const auto relaunch = [this, key = key] {
                Launch("", key);
                Scenes::Unload(kStandInScene);
                Resources::UnloadUnused();
            };
            Scenes::Unload(scene.Name())->WhenDone({this, relaunch});
            return;
        }
    }
}

// Runs in a fixed order: load the graph, empty the stack if asked, show the initial view, call
// onViewDisplayed, then trigger actionOnLoaded unless it is empty.
void FlowManager::LaunchWithAction(std::string_view path, std::string_view initialViewKey, bool clearViews,
                                   Callback<> onViewDisplayed, std::string actionOnLoaded,
                                   ValueTable actionParameters) {
    Initialize(path, initialViewKey);
    if (clearViews) {
        while (!m_ViewStack.empty())
            PopView(true);
        // One refresh after the loop is enough for the whole stack, however many views were
        // popped.
        RefreshOverlay({});
    }
    DisplayInitialView({this, [=, this] {
                            onViewDisplayed();
                            if (!actionOnLoaded.empty())
                                TriggerAction(actionOnLoaded, actionParameters);
                        }});
}

void FlowManager::SetActiveScene(const View& view) {
    Scenes::SetActive(view.Object().GetScene());
}

// The initialization scene must still be loaded, because the result of Find is dereferenced.
void FlowManager::ResetActiveScene() {
    Scenes::SetActive(*Scenes::Find(InitializationSceneLoader::kSceneName));
}

void FlowManager::OnFrame() {
    if (IsAndroidBackButtonEnabled && Input::KeyReleased(Key::Back))
        OnAndroidBackButton();
}

// Keeps a single handler: a new one replaces the last, and setting the same one again changes
// nothing.
void FlowManager::SetOnBackButtonPressed(Callback<> handler) {
    if (OnBackButtonPressed.Contains(handler))
        return;
    OnBackButtonPressed.Clear();
    OnBackButtonPressed.Add(std::move(handler));
}

// The key is ignored while there is no current view or touches are not being handled. Otherwise
// exactly one thing happens: a registered handler comes first, then the exit prompt if the view's
// node has ExitsOnBack, then the node's default action.
void FlowManager::OnAndroidBackButton() {
    const auto node = CurrentViewNode();
    if (!node || !TouchManager::Instance().IsHandlingTouches())
        return;
    if (!OnBackButtonPressed.IsEmpty())
        OnBackButtonPressed.Raise();
    else if (node->ExitsOnBack)
        ShowExitPrompt();
    else
        TriggerDefaultAction();
}

void FlowManager::TriggerDefaultAction() {
    if (const auto node = CurrentViewNode(); node && !node->DefaultAction.empty())
        TriggerAction(node->DefaultAction);
}

void FlowManager::ShowExitPrompt() {
    DialogBuilder dialog;
    // With this set, the texts below are keys to be looked up, not the wording shown.
    dialog.IsLocalized = true;
    dialog.MessageText = "QUIT_CONFIRMATION_MESSAGE";
    dialog.ConfirmButtonText = "CONFIRM_BUTTON_MSG";
    dialog.CancelButtonText = "CANCEL_BUTTON_MSG";
    dialog.Confirmed.Add(this, &FlowManager::SendAppToBackground);
    dialog.Cancelled.Add(&DialogBuilder::CloseDialog);
    dialog.ShowDialog();
}

// The close action is triggered first; the app is minimized only EXIT_DELAY seconds later, by a
// routine that does not hold up the caller.
void FlowManager::SendAppToBackground() {
    TriggerAction(FLOW_ACTION_CLOSE);
    StartRoutine(ExitAfterDelay());
}

Routine FlowManager::ExitAfterDelay() {
    co_await Seconds{EXIT_DELAY};
    Application::Minimize();
}

} // namespace plumette
