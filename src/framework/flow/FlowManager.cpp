// Triggering an action and displaying its view. Launching and the back key are in FlowManagerLaunch.cpp.

#include "framework/flow/FlowManager.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "engine/render/Rendering.h"
#include "engine/scene/World.h"
#include "framework/flow/LoadingScreen.h"
#include "framework/flow/View.h"
#include "game/scene/cameras/CameraManager.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {
namespace {

void AddParameters(ValueTable& parameters, const ValueTable& more) {
    for (const auto& [key, value] : more) {
        if (!parameters.try_emplace(key, value).second) {
            Log::Message("Tried to add the parameter {} twice with the values \"{}\" and \"{}\"", key,
                         parameters[key].ToString(), value.ToString());
        }
    }
}

void UnloadView(View* view) {
    if (!view)
        return;
    view->Object().SetActive(false);
    Scenes::Unload(view->Object().Name());
}

} // namespace

bool FlowManager::IsBusy() const {
    return m_IsTriggeringAction || m_IsLoading || m_IsPresenting || m_NbClosingViews > 0 ||
           m_NbOpeningViews > 0;
}

Ref<View> FlowManager::CurrentView() const {
    return m_ViewStack.empty() ? nullptr : m_ViewStack.back().view;
}

std::string FlowManager::CurrentViewKey() const {
    return m_ViewStack.empty() ? "" : m_ViewStack.back().key;
}

std::shared_ptr<const ViewNode> FlowManager::CurrentViewNode() const {
    return CurrentView() ? m_Graph.FindView(m_ViewStack.back().key) : nullptr;
}

int FlowManager::IndexOf(std::string_view viewKey) const {
    const auto found = std::ranges::find(m_ViewStack, viewKey, &StackedView::key);
    return found == m_ViewStack.end() ? -1 : static_cast<int>(found - m_ViewStack.begin());
}

bool FlowManager::TriggerAction(std::string_view actionKey, ValueTable parameters, Callback<> onViewDisplayed,
                                LoadMode loadingMode) {
    const std::string key(actionKey);
    if (IsBusy()) {
        Postpone(key, [=, this] { TriggerAction(key, parameters, onViewDisplayed, loadingMode); });
        return false;
    }
    m_IsTriggeringAction = true;
    const ScopeExit endTriggering([this] { m_IsTriggeringAction = false; });
    const auto refuse = [&key](std::string_view reason) {
        Log::Warning("Can't trigger the action {} as {}", key, reason);
        return false;
    };

    const auto from = CurrentViewNode();
    if (!from)
        return refuse("the current view is null");
    const auto action = from->GetAction(key) ? from->GetAction(key) : m_Graph.FindGlobalAction(key);
    if (!action)
        return refuse("it isn't defined in the view " + from->Key);
    m_LastUsedActionKey = key;
    if (!action->View.empty() && !m_Graph.FindView(action->View))
        return refuse("the view " + action->View + " isn't defined");
    AddParameters(parameters, action->Parameters);
    if (!CurrentView()->OnTriggerAction(key, parameters))
        return refuse("the current view " + from->Key +
                      " canceled it in the virtual function OnTriggerAction");

    SetTouchesAllowed(false);
    ++m_ChangesStarted;
    m_ViewNodeOnActionTriggered = from;
    m_CurrentChange = {action, std::move(onViewDisplayed), loadingMode};
    if (!StartLeaving(*action, parameters))
        StartRoutine(DisplayView(m_CurrentChange, parameters));
    return true;
}

void FlowManager::Postpone(std::string_view actionKey, std::function<void()> trigger) {
    const auto actionOf = [actionKey](const auto& view) {
        return view ? view->GetAction(actionKey) : nullptr;
    };
    auto action = actionOf(m_ViewNodeOnActionTriggered);
    const auto boundTo = action ? m_ViewNodeOnActionTriggered : nullptr;
    if (!action)
        action = actionOf(CurrentViewNode());
    if (!action)
        action = m_Graph.FindGlobalAction(actionKey);
    if (action && action->Queue)
        m_QueuedActions.push_back({std::move(trigger), boundTo});
}

void FlowManager::CheckForQueuedActions() {
    if (CurrentView() && CurrentView()->HandlesQueuedActions()) {
        for (QueuedAction& queued : std::exchange(m_QueuedActions, {})) {
            if (!queued.viewNode || queued.viewNode == CurrentViewNode())
                queued.trigger();
            else
                m_QueuedActions.push_back(std::move(queued));
        }
    }
    const auto node = CurrentViewNode();
    if (m_Graph.options.clearActionQueue || (node && node->ClearActionQueue))
        m_QueuedActions.clear();
    m_ViewNodeOnActionTriggered = nullptr;
}

bool FlowManager::IsViewWillUnload(int index, const ActionNode& action) const {
    const bool hasTarget = !action.View.empty();
    const bool isTop = index == StackSize() - 1;
    const int targetIndex = IndexOf(action.View);
    if (index == targetIndex)
        return action.Reload;
    return (!action.Popup && hasTarget) || (isTop && (!hasTarget || action.UnstackPreviousPopup)) ||
           (action.UnstackAllPopup && index > 0) || (targetIndex >= 0 && index > targetIndex);
}

// False when no view has anything to do before the display.
bool FlowManager::StartLeaving(const ActionNode& action, const ValueTable& parameters) {
    const bool goesElsewhere = !action.View.empty() && !IsViewOnTheStack(action.View);
    // Leaving a popup for another screen skips the closing, which would run each view's own way out.
    if (goesElsewhere && StackSize() >= 2 && !action.Popup && !action.UnstackAllPopup &&
        !action.UnstackPreviousPopup)
        return false;

    std::vector<Ref<View>> closing;
    for (int index = 0; index < StackSize(); ++index) {
        if (IsViewWillUnload(index, action))
            closing.push_back(m_ViewStack[index].view);
    }
    if (!closing.empty()) {
        m_NbClosingViews = static_cast<int>(closing.size());
        for (const auto& view : closing)
            view->CloseView(parameters);
        return true;
    }
    if (action.View == CurrentViewKey())
        return false;
    m_NbClosingViews = 1;
    CurrentView()->LoseFocus(parameters);
    return true;
}

void FlowManager::OnViewClosedOrFocusLost(const ValueTable& parameters) {
    m_NbClosingViews = std::max(m_NbClosingViews - 1, 0);
    if (m_NbClosingViews == 0 && m_CurrentChange.action)
        StartRoutine(DisplayView(m_CurrentChange, parameters));
}

void FlowManager::OnViewOpenedOrFocusGained() {
    m_NbOpeningViews = std::max(m_NbOpeningViews - 1, 0);
    if (m_NbOpeningViews > 0)
        return;
    // Touches first: the callback may well start another change, which switches them off again.
    SetTouchesAllowed(true);
    std::exchange(m_CurrentChange.onViewDisplayed, nullptr)();
}

void FlowManager::SetTouchesAllowed(bool allowed) const {
    if (IsIgnoringTouches)
        TouchManager::Instance().SetIsHandlingTouches(allowed);
}

Routine FlowManager::DisplayView(Change change, ValueTable parameters) {
    if (std::exchange(m_IsLoading, true))
        co_return;
    const ActionNode& action = *change.action;
    if (CurrentViewNode())
        m_LastActiveViewKey = CurrentViewKey();
    if (action.Loading)
        co_await ShowLoading(parameters);

    const int sizeBefore = StackSize();
    PopViewsFor(action);
    const bool wasUncovered = StackSize() < sizeBefore;
    if (action.Loading) {
        RefreshOverlay(action);
        co_await NextFrame{}; // The old scenes go at its start.
        Resources::UnloadUnused();
    }

    Ref<View> loaded;
    bool holds = false;
    const ScopeExit release([&holds] { ReleaseHeldScreen(holds); });
    if (!action.View.empty() && (CurrentViewKey() != action.View || action.Reload)) {
        // The screens that leave go just before the next is built, in the same frame, so that the two are
        // never held at once; the pictures that they held alone go once it has made its objects, before its
        // own are read and brought to the GPU. The screen keeps their last picture until the next one has
        // run its loading hooks.
        holds = !m_ViewToPopStack.empty();
        if (holds)
            Rendering::HoldScreen();
        UnloadPoppedViews();
        co_await LoadView(change, parameters, &loaded, holds);
    }
    if (!loaded)
        ReleaseHeldScreen(holds);

    UnloadPoppedViews();
    RefreshOverlay(action);
    // A screen that has loaded frees what the others held alone once it has made all that it uses.
    if (!loaded)
        Resources::UnloadUnused();
    m_IsTriggeringAction = m_IsLoading = false;

    if (CurrentView() && (action.View.empty() || CurrentViewKey() == action.View)) {
        co_await PresentView(change, parameters, loaded != nullptr, wasUncovered, holds);
    } else {
        ReleaseHeldScreen(holds);
        if (action.Loading)
            co_await HideLoadingScreen();
        Resources::UnloadUnused();
        SetTouchesAllowed(true);
    }
    CheckForQueuedActions();
}

void FlowManager::PopViewsFor(const ActionNode& action) {
    if (action.View.empty()) {
        PopView(false);
        return;
    }
    int keep = StackSize();
    if (const int targetIndex = IndexOf(action.View); targetIndex >= 0)
        keep = action.Reload ? targetIndex : targetIndex + 1;
    else if (!action.Popup)
        keep = 0;
    else if (action.UnstackAllPopup)
        keep = 1;
    else if (action.UnstackPreviousPopup)
        keep = std::max(StackSize() - 1, 1);
    while (StackSize() > keep)
        PopView(action.Loading);
}

void FlowManager::UnloadPoppedViews() {
    for (const auto popped = std::exchange(m_ViewToPopStack, {}); View * view : popped | std::views::reverse)
        UnloadView(view);
}

void FlowManager::PopView(bool destroyNow) {
    if (m_ViewStack.empty())
        return;
    const Ref<View> view = m_ViewStack.back().view;
    m_ViewStack.pop_back();
    if (view)
        view->OnRemovedFromStack();
    if (destroyNow)
        UnloadView(view);
    else
        m_ViewToPopStack.push_back(view);
}

Routine FlowManager::LoadView(Change change, ValueTable parameters, Ref<View>* loaded, bool freesUnused) {
    const ActionNode& action = *change.action;
    const auto node = m_Graph.FindView(action.View);
    // The screen opens once its pictures are on the GPU; until then, the screen holds what it showed.
    const auto loading = Scenes::Load(node->Name, change.loadMode, Reveal::WhenPicturesReady);
    co_await loading;
    if (freesUnused)
        Resources::UnloadUnused();
    for (Ref<Scene> scene = Scenes::Find(node->Name); scene && scene->WaitsForPictures();)
        co_await NextFrame{};

    const Ref<View> view = FindUnstackedView(node->Name);
    if (!view) {
        Log::Error("No view object named {} was found. A view's name must match its scene object's name.",
                   node->Name);
        co_return;
    }
    view->SetKey(node->Key);
    view->OnViewLoading(parameters);
    while (view->IsLoading())
        co_await NextFrame{};

    if (action.Reposition) {
        const FlowOptions& options = m_Graph.options;
        const float depth = action.Popup ? options.popupDepth + options.popupDepthOffset * StackSize() : 0;
        view->GetTransform().SetLocalPosition({0, 0, depth});
    }
    m_ViewStack.push_back({view, node->Key, action.Popup && action.Overlay});
    *loaded = view;
}

Ref<View> FlowManager::FindUnstackedView(std::string_view name) const {
    const auto views = Scenes::FindComponents<View>();
    for (const Ref<View>& view : views | std::views::reverse) {
        const bool isInUse = std::ranges::count(m_ViewStack, view, &StackedView::view) > 0 ||
                             std::ranges::count(m_ViewToPopStack, view) > 0;
        if (view->Object().Name() == name && !isInUse)
            return view;
    }
    return nullptr;
}

void FlowManager::ReleaseHeldScreen(bool& holds) {
    if (std::exchange(holds, false))
        Rendering::ReleaseScreen();
}

Routine FlowManager::PresentView(Change change, ValueTable parameters, bool wasLoaded, bool wasUncovered,
                                 bool& holdsScreen) {
    // Held from here on: the view's own hooks may start the next change and alter the stack.
    const Ref<View> view = CurrentView();
    if (!CameraManager::IsInstanceNull() && CameraManager::Instance().GetCameraSetup())
        CameraManager::Instance().GetCameraSetup()->RefreshCamerasForScene(view->Key());

    ValueTable viewParameters;
    viewParameters[ActionNode::FROM_PARAM] = m_LastActiveViewKey;
    AddParameters(viewParameters, parameters);
    AddParameters(viewParameters, CurrentViewNode()->Parameters);

    // A screen that fails part-way is logged, and must not leave the flow stuck behind it.
    const int changesBefore = m_ChangesStarted;
    if (wasLoaded) {
        World::Guard(view->Key(), [&] { view->OnViewLoaded(viewParameters); });
        Resources::UnloadUnused();
    }
    // Behind the held picture, the loading hooks take a frame of their own; the pictures that they showed or
    // named go to the GPU in the next, where the cameras that draw into textures, as a card's, first draw
    // them; and the opening and the first drawing of the screen come in the third. Each can take tens of
    // milliseconds. Undrawn, there is nothing to spread, and a scripted run keeps its frames.
    if (holdsScreen && view && !IsDestroyPending(*view) && m_ChangesStarted == changesBefore &&
        Rendering::DrawsScreen()) {
        m_IsPresenting = true;
        Scenes::StagePicturesAgain(view->Object().GetScene());
        co_await NextFrame{};
        co_await NextFrame{};
        m_IsPresenting = false;
    }
    ReleaseHeldScreen(holdsScreen);
    const bool isLeaving = !view || IsDestroyPending(*view);
    if (change.action->Loading)
        co_await HideLoadingScreen();
    if (!view || isLeaving) {
        // No opening will be reported. Unless the screen went on to another change, which has switched
        // touches off for itself, the flow must go back to a screen that can take the next action.
        if (m_ChangesStarted == changesBefore)
            ReturnFromLeavingView(change.action->View);
        co_return;
    }

    if (wasLoaded) {
        ++m_NbOpeningViews;
        view->OpenView(viewParameters);
    } else if (wasUncovered) {
        ++m_NbOpeningViews;
        view->GainFocus(viewParameters);
    } else {
        view->HandleAction(change.action->Key, viewParameters);
        SetTouchesAllowed(true);
        change.onViewDisplayed();
    }
    NotifyObservers(viewParameters);
}

// The screen on top took itself away as it loaded. Left on the stack, it would refuse every action and the
// back key; so it leaves, and the screen that it covered gains the focus again, or, where it left none, the
// screen that the change came from opens again.
void FlowManager::ReturnFromLeavingView(const std::string& leavingKey) {
    PopView(true);
    RefreshOverlay({});
    m_CurrentChange.onViewDisplayed = nullptr;
    if (const Ref<View> below = CurrentView()) {
        ValueTable parameters{{ActionNode::FROM_PARAM, leavingKey}};
        AddParameters(parameters, CurrentViewNode()->Parameters);
        ++m_NbOpeningViews;
        below->GainFocus(parameters);
        NotifyObservers(parameters);
    } else if (m_LastActiveViewKey != leavingKey && m_Graph.FindView(m_LastActiveViewKey)) {
        const ActionNode back{.View = m_LastActiveViewKey, .Overlay = false};
        m_CurrentChange = {std::make_shared<ActionNode>(back), nullptr};
        StartRoutine(DisplayView(m_CurrentChange, {}));
    } else {
        SetTouchesAllowed(true);
    }
}

void FlowManager::SetLoadingScreenTemplate(LoadingScreen* screen) {
    m_LoadingTemplate = screen;
}

void FlowManager::SetLoadingScreen(LoadingScreen* screen) {
    if (m_LoadingScreen && m_LoadingScreen != screen) {
        Log::Warning("Tried to set a new loading screen while the previous was not destroyed");
        Destroy(&m_LoadingScreen->Object());
    }
    m_LoadingScreen = screen;
}

Routine FlowManager::ShowLoading(ValueTable parameters) {
    if (!m_LoadingScreen && m_LoadingTemplate)
        m_LoadingScreen = Instantiate(*m_LoadingTemplate);
    if (!m_LoadingScreen)
        co_return;
    m_LoadingScreen->Object().SetParent(&Object());
    m_LoadingScreen->GetTransform().SetLocalPosition({0, 0, m_Graph.options.loadingDepth});
    m_LoadingScreen->Show({this, [this] { OnLoadingScreenShown.Raise(); }}, parameters);
    while (m_LoadingScreen && m_LoadingScreen->IsBusy())
        co_await NextFrame{};
}

Routine FlowManager::HideLoadingScreen() {
    if (!m_LoadingScreen)
        co_return;
    const bool destroysItself = m_LoadingScreen->DestroyOnHidden();
    m_LoadingScreen->Hide({this, [this] { OnLoadingScreenHidden.Raise(); }});
    while (m_LoadingScreen && m_LoadingScreen->IsBusy())
        co_await NextFrame{};
    if (destroysItself) {
        m_LoadingScreen = nullptr;
        Resources::UnloadUnused();
    }
}

void FlowManager::RefreshOverlay(const ActionNode& action) {
    const bool isShown =
        (action.Popup && action.Overlay) || std::ranges::any_of(m_ViewStack, &StackedView::wantsOverlay);
    if (isShown && !m_OverlayInstance && m_OverlayTemplate)
        m_OverlayInstance = Instantiate(*m_OverlayTemplate, &Object());
    if (!m_OverlayInstance)
        return;

    float depth = m_Graph.options.overlayDepth;
    const auto target = m_Graph.FindView(action.View);
    const auto offset = target ? target->OverlayOffset : m_Graph.options.overlayOffset;
    if (offset && CurrentView())
        depth = std::min(depth, CurrentView()->GetTransform().LocalPosition().z + *offset);
    m_OverlayInstance->GetTransform().SetLocalPosition({0, 0, depth});
    m_OverlayInstance->SetActive(isShown);
}

} // namespace plumette
