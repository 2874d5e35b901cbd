/*
 * Runs the cross-promotion tray in two layers: an app-wide drawer that owns the configuration and
 * the launch counts, and a controller that drives the view through its states. The drawer creates
 * both at start-up, but the controller gets its view only when the first server response arrives;
 * from then on a screen can enable the tray at a named location. Visibility changes made here go
 * through ChangeState, which stores the state and then applies it as a show or a hide. Per-frame
 * timers start scrolling and automatic opening, while finished downloads, connection changes and
 * taps feed the same state. Close telemetry reads the taps and the open reason gathered since the
 * opening, so it is sent before the state change that empties the tap list.
 */
#include "crosspromo/tray/CrossPromoDrawer.h"

#include "base/Text.h"
#include "crosspromo/cache/VeltoNetworkContentProvider.h"
#include "crosspromo/tray/CrossPromoUI.h"
#include "crosspromo/tray/DrawerUserActivity.h"
#include "data/saving/SaveManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "framework/core/Veltolog.h"
#include "game/trays/ScrollItemController.h"
#include "game/trays/scrolling/MomentumScrollBehaviour.h"
#include "native/Utils.h"
#include "native/device/VeltoInternetReachability.h"
#include "parents/gate/AgeGateTelemetry.h"
#include "platform/device/Clock.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/widgets/UIButton.h"

#include <cmath>

namespace plumette {
namespace {

// One below the largest 32-bit int, so a counter that grows one step at a time turns over before
// value + 1 can overflow.
constexpr int kLastCount = 2147483646;

// A missing reachability singleton counts as offline; testing for it first means Instance() is not
// called when there is none.
bool IsInternetReachable() {
    return !VeltoInternetReachability::IsInstanceNull() &&
           VeltoInternetReachability::Instance().IsInternetReachable();
}

} // namespace

// The drawer.

Event<const CrossPromoConfiguration&>& CrossPromoDrawer::ConfigurationUpdated() {
    // The function-local static is created on the first call, so listeners can subscribe before
    // any drawer exists, and they all share this one event.
    static Event<const CrossPromoConfiguration&> event;
    return event;
}

void CrossPromoDrawer::Initialize() {
    SingletonComponent::Initialize();
    Object().KeepAcrossLoads();
    if (const Ref<SceneObject> controller = Templates::Instantiate(CONTROLLER_TEMPLATE))
        m_CrossPromoController = controller->GetComponent<CrossPromoController>();
    // The guard keeps a repeated Initialize from creating a second configuration. The handler is
    // added before Load() so that a response raised during the load would still be heard.
    if (!m_Configuration) {
        m_Configuration = DynamicConfiguration::Create<CrossPromoConfiguration>();
        m_Configuration->ServerResponseReceived.Add(this, &CrossPromoDrawer::OnConfigurationUpdated);
        m_Configuration->Load();
    }
    // The first launch stores 1, because a missing key loads as 0. Enable() compares location
    // thresholds with this value, so the current launch is already included.
    IncrementAndSaveCounter(LAUNCH_COUNT_KEY);
}

void CrossPromoDrawer::OnDestroy() {
    if (m_Configuration)
        m_Configuration->ServerResponseReceived.RemoveAll(this);
    SingletonComponent::OnDestroy();
}

void CrossPromoDrawer::OnConfigurationUpdated() {
    // One response is enough: unsubscribing here keeps later responses from attaching the view and
    // initialising the controller again.
    m_Configuration->ServerResponseReceived.RemoveAll(this);
    if (m_CrossPromoController) {
        // Moves the controller under the drawer's own object, which Initialize() marked to be kept
        // across loads.
        m_CrossPromoController->Object().SetParent(&Object());
        m_CrossPromoUI = m_CrossPromoController->GetComponent<CrossPromoUI>();
        if (m_CrossPromoUI)
            m_CrossPromoController->Init(*m_CrossPromoUI);
        else
            Veltolog::LogError(CrossPromoController::LOG_TAG, "[CrossPromoDrawer] CrossPromoUI not found");
    }
    // Raised even when the controller or its view was not found, so a listener can rely on the
    // configuration but should still check UI().
    ConfigurationUpdated().Raise(*m_Configuration);
}

void CrossPromoDrawer::IncrementAndSaveCounter(std::string_view saveKey) {
    SaveManager& save = SaveManager::Instance();
    const int value = save.Load(saveKey, 0);
    save.Save(saveKey, value == kLastCount ? 0 : value + 1);
}

void CrossPromoDrawer::GameLoopCompleted() {
    IncrementAndSaveCounter(GAME_LOOPS_COUNT_KEY);
}

// Needs the configuration made in Initialize(). A refused request does not just return: it
// disables the tray, so one left over from an earlier screen does not stay up. The view is
// obtained through the controller, so checking the view also covers the controller used below.
void CrossPromoDrawer::Enable(const std::string& location) {
    if (!m_Configuration->Enabled() || ShouldSkipLocation(location) || !m_CrossPromoUI) {
        Disable();
        return;
    }
    m_CrossPromoController->Enable(location, *m_Configuration);
}

bool CrossPromoDrawer::ShouldSkipLocation(std::string_view locationName) const {
    const auto location = m_Configuration->Location(locationName);
    // With a threshold of 3, launches 1 and 2 are skipped and launch 3 is allowed. A name the
    // configuration does not know is not skipped, which lets the controller log it as an error.
    return location && SaveManager::Instance().Load(LAUNCH_COUNT_KEY, 1) < location->m_SkipUntilSessionCount;
}

void CrossPromoDrawer::Disable() {
    // The permission lasts for one visit, so it is dropped even when there is no controller to
    // disable.
    m_SuppressExitGateOnSuccess = false;
    if (m_CrossPromoController)
        m_CrossPromoController->Disable();
}

// Sets rather than asks: it copies the configuration's choice into the flag that
// SuppressExitGate() returns and Disable() clears.
void CrossPromoDrawer::ShouldSuppressExitGate() {
    m_SuppressExitGateOnSuccess = m_Configuration->SuppressExitGate();
}

std::string CrossPromoDrawer::CurrentLocationName() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentLocationName() : std::string();
}

std::shared_ptr<CrossPromoLocation> CrossPromoDrawer::CurrentLocation() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentLocation() : nullptr;
}

bool CrossPromoDrawer::IsActive() const {
    return m_CrossPromoController && m_CrossPromoController->IsActive();
}

// Without a controller this reports the same state that a new controller starts in, so callers
// need no special case.
CrossPromoController::eState CrossPromoDrawer::CurrentState() const {
    return m_CrossPromoController ? m_CrossPromoController->CurrentState()
                                  : CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON;
}

bool CrossPromoDrawer::IsVisible() const {
    return m_CrossPromoUI && m_CrossPromoUI->IsVisible();
}

void CrossPromoDrawer::SetVisible(bool visible, bool instant) {
    if (m_CrossPromoUI)
        m_CrossPromoUI->SetVisible(visible, instant);
}

// Unlike the getters above, this and the matching removal use the controller without a check, so
// call them only once Controller() is set.
void CrossPromoDrawer::AddOnCrossPromoControllerCloseAction(CrossPromoController::CloseAction handler) {
    m_CrossPromoController->AddOnCrossPromoControllerCloseAction(std::move(handler));
}

void CrossPromoDrawer::RemoveOnCrossPromoControllerCloseAction(
    const CrossPromoController::CloseAction& handler) {
    m_CrossPromoController->RemoveOnCrossPromoControllerCloseAction(handler);
}

// The four tray handlers below go straight to the view, which is null until
// OnConfigurationUpdated() has found it; callers must wait for that.
void CrossPromoDrawer::AddTrayOpened(Callback<> handler) {
    m_CrossPromoUI->TrayOpened.Add(std::move(handler));
}

void CrossPromoDrawer::RemoveTrayOpened(const Callback<>& handler) {
    m_CrossPromoUI->TrayOpened.Remove(handler);
}

void CrossPromoDrawer::AddTrayClosed(Callback<> handler) {
    m_CrossPromoUI->TrayClosed.Add(std::move(handler));
}

void CrossPromoDrawer::RemoveTrayClosed(const Callback<>& handler) {
    m_CrossPromoUI->TrayClosed.Remove(handler);
}

// The controller.

void CrossPromoController::Describe(Fields<CrossPromoController>& fields) {
    fields.Add("m_ScrollItemController", &CrossPromoController::m_ScrollItemController)
        .Add("m_ScrollSpeed", &CrossPromoController::m_ScrollSpeed)
        .Add("m_ScrollTouchController", &CrossPromoController::m_ScrollTouchController);
}

void CrossPromoController::OnStart() {
    // Keeps the unscaled padding, because OnTrayScaleChange() overwrites FixedPadding and needs
    // the original to multiply from.
    if (m_ScrollItemController)
        m_InitialScrollItemPadding = m_ScrollItemController->FixedPadding;
    if (!VeltoInternetReachability::IsInstanceNull()) {
        VeltoInternetReachability::Instance().RegisterCallback(
            {this, &CrossPromoController::OnInternetReachabilityChanged});
        // Records that the registration took place, so OnDestroy() undoes only what was done here.
        m_IsReachabilityRegistered = true;
    }
}

void CrossPromoController::OnDestroy() {
    // The singleton is tested again because it may have gone since OnStart().
    if (m_IsReachabilityRegistered && !VeltoInternetReachability::IsInstanceNull())
        VeltoInternetReachability::Instance().UnRegisterCallback(
            {this, &CrossPromoController::OnInternetReachabilityChanged});
    if (m_CrossPromoUI) {
        // These two events carry no arguments and so share one type; the scale and visibility
        // events pass a value and have to be cleared one by one.
        for (Event<>* event : {&m_CrossPromoUI->TrayButtonFired, &m_CrossPromoUI->HideButtonFired})
            event->RemoveAll(this);
        m_CrossPromoUI->TrayScaleChange.RemoveAll(this);
        m_CrossPromoUI->Visible.RemoveAll(this);
        m_CrossPromoUI->Invisible.RemoveAll(this);
    }
    m_Acceleration.Stop();
}

// Called by the drawer once the configuration has its first response, since the download at the
// end throws on a null configuration. AddOnce keeps a second call from doubling the handlers.
void CrossPromoController::Init(CrossPromoUI& ui) {
    VeltoNetworkContentProvider::RequiresCachedAssetCleanup();
    m_CrossPromoUI = &ui;
    ui.TrayScaleChange.AddOnce(this, &CrossPromoController::OnTrayScaleChange);
    ui.Visible.AddOnce(this, &CrossPromoController::OnSetVisible);
    ui.Invisible.AddOnce(this, &CrossPromoController::OnSetInvisible);
    ui.TrayButtonFired.AddOnce(this, &CrossPromoController::OnTrayButtonFired);
    ui.HideButtonFired.AddOnce(this, &CrossPromoController::OnHideButtonFired);
    if (!CrossPromoDrawer::IsInstanceNull())
        DownloadTextures(CrossPromoDrawer::Instance().Configuration().get());
}

// Answers true unless the configuration asks for empty trays to be hidden, so m_TrayHasContent has
// an effect only under that setting.
bool CrossPromoController::TrayHasContent() const {
    if (CrossPromoDrawer::IsInstanceNull() ||
        !CrossPromoDrawer::Instance().Configuration()->HideTrayIfNoContent())
        return true;
    return m_TrayHasContent;
}

void CrossPromoController::Enable(const std::string& location, const CrossPromoConfiguration& config) {
    // An empty name is treated as unknown without a lookup. In both cases the method logs and
    // returns before touching the current location.
    const auto next = location.empty() ? nullptr : config.Location(location);
    if (!next) {
        Veltolog::LogErrorFormat(
            LOG_TAG,
            "Location '{0}' was triggered to be Enabled but that location was not found in the "
            "CrossPromo.json",
            location);
        return;
    }
    // Enabling the current location again changes nothing, so the availability count and the start
    // state are not evaluated twice for one visit.
    if (m_CurrentLocation && location == m_CurrentLocationName) {
        Veltolog::LogErrorFormat(
            LOG_TAG,
            "Location '{0}' has already been Enabled and another Enable on this location was "
            "attempted. Make sure to call Disable() before trying to Enable another location.",
            location);
        return;
    }
    if (m_CurrentLocation) {
        Veltolog::LogWarningFormat(
            LOG_TAG,
            "Location '{0}' has already been Enabled and an Enable on location {1} was "
            "attempted. Calling Disable() on Location '{0}'. Make sure to Disable a location "
            "before Enabling another.",
            m_CurrentLocationName, location);
        Disable();
    } else if (!next->m_Enabled) {
        Disable();
        return;
    }
    // Set before the availability and connection checks: if the device is offline now,
    // OnInternetReachabilityChanged() can still bring up the tray button later, because it looks
    // at this flag.
    m_IsActive = true;
    m_CurrentLocation = next;
    m_CurrentLocationName = location;
    if (m_CrossPromoUI)
        m_CrossPromoUI->SetToAnchor(next->m_TrayOrientation);
    if (!next->TrayIsAvailable())
        return;
    // Counted before the connection check, so an offline visit to an available tray is included.
    next->SetCurrentCountTrayWasAvailable(next->CurrentCountTrayWasAvailable() + 1);
    if (!IsInternetReachable())
        return;

    // Automatic opening may run from here on. An offline Enable() returns before this line and
    // leaves the resuming to the reachability callback.
    m_PauseAutoOpen = false;
    // The location chooses whether its thresholds are measured in launches or in finished game
    // loops; a counter never saved reads as 0.
    const int count =
        SaveManager::Instance().Load(next->m_FrequencyCountType == CrossPromoLocation::FrequencyType::LAUNCHES
                                         ? CrossPromoDrawer::LAUNCH_COUNT_KEY
                                         : CrossPromoDrawer::GAME_LOOPS_COUNT_KEY,
                                     0);
    EvaluateStartState(next->TrayCanStartOpen(), count, next->m_TrayClosedUntilCount,
                       next->m_TrayHiddenUntilCount, next->m_TrayOpenFrequency);
}

// Hiding is tested first, so it wins where the ranges overlap. With hiddenUntil 2, closedUntil 3
// and frequency 4, count 1 hides the tray, count 2 shows only the button, and counts 3 and 7 open
// it, as (7 - 3) % 4 is 0. A frequency of 0 turns start-open off and is tested before the modulo,
// which would otherwise divide by zero.
void CrossPromoController::EvaluateStartState(bool canStartOpen, int count, int closedUntil, int hiddenUntil,
                                              int frequency) {
    if (count < hiddenUntil) {
        GoTo(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    } else if (count < closedUntil) {
        GoTo(eState::HIDE_WITH_TRAY_BUTTON);
    } else if (canStartOpen && frequency != 0 && (count - closedUntil) % frequency == 0) {
        m_CurrentLocation->SetCurrentCountTrayStartedOpen(m_CurrentLocation->CurrentCountTrayStartedOpen() +
                                                          1);
        SendTrayOpenTelemetry(eTelemetryOpenReason::startOpen);
        GoTo(eState::SHOW);
    }
}

// Entering the current state again is ignored, so the close handlers are not called twice for one
// hide. Forcing applies the state again, which OnSetVisible() needs. The state is stored before it
// is applied, so it holds the new value even if Show() returns early.
void CrossPromoController::ChangeState(eState newState, bool forceChange) {
    if (m_State == newState && !forceChange)
        return;
    m_State = newState;
    Apply(newState);
}

void CrossPromoController::Apply(eState state) {
    switch (state) {
    case eState::HIDE_WITH_TRAY_BUTTON: Hide(false, false); break;
    case eState::HIDE_IMMEDIATE_WITH_TRAY_BUTTON: Hide(true, false); break;
    case eState::HIDE_WITHOUT_TRAY_BUTTON: Hide(false, true); break;
    case eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON: Hide(true, true); break;
    case eState::SHOW: Show(); break;
    }
}

void CrossPromoController::Hide(bool hideImmediately, bool hideTrayButton) {
    // Restarts the wait for automatic opening, so it is measured from the latest hide.
    m_AutoOpenTimer = 0;
    StopScrolling();
    // Besides stopping the timer in OnFrame(), this flag ends the loop in Accelerate().
    m_PauseScrolling = true;
    if (m_CrossPromoUI)
        m_CrossPromoUI->Hide(hideImmediately, hideTrayButton, TrayHasContent());
    // The list is emptied before the handlers run, so each tap is reported once, even if a handler
    // causes another hide. Handlers are also called when nothing was tapped.
    const std::vector<std::string> tapped = std::exchange(m_CurrentAppNamesTapped, {});
    m_OnCrossPromoControllerCloseAction(tapped);
}

// With no content this returns while m_State already says SHOW. OnDownloadComplete() relies on
// that and calls Show() directly once icons have arrived.
void CrossPromoController::Show() {
    if (!TrayHasContent())
        return;
    // Auto-scrolling is on when there is no drawer to ask.
    const bool autoScrolling = CrossPromoDrawer::IsInstanceNull() ||
                               CrossPromoDrawer::Instance().Configuration()->AutoScrollingEnabled();
    if (!autoScrolling)
        StopScrolling();
    m_PauseScrolling = !autoScrolling;
    if (m_CrossPromoUI)
        m_CrossPromoUI->Show();
    // The exchange returns the old flag, so only the first successful show resets the scroller;
    // later ones keep its position.
    if (!std::exchange(m_HasScrollControllerReset, true))
        ResetScrollControllerWhenVisible();
}

void CrossPromoController::ResetScrollControllerWhenVisible() {
    // While the view is invisible the reset is only noted; OnSetVisible() carries it out and
    // clears the note.
    if (m_CrossPromoUI && !m_CrossPromoUI->IsVisible()) {
        m_ResetScrollControllerUponVisible = true;
        return;
    }
    if (m_ScrollItemController)
        m_ScrollItemController->ResetScrollController();
}

void CrossPromoController::SetPauseScrolling(bool pause) {
    m_PauseScrolling = pause;
    if (pause)
        StopScrolling();
}

void CrossPromoController::StopScrolling() {
    m_Acceleration.Stop();
    if (m_ScrollItemController)
        m_ScrollItemController->StopScroll();
    // Makes the next automatic scroll wait the full SCROLL_TIMEOUT again.
    m_ScrollTimer = 0;
}

void CrossPromoController::OnFrame() {
    // Time counts only while the visible tray stands still, so the wait does not advance during a
    // running scroll. The timer is initialised to SCROLL_TIMEOUT, so unless StopScrolling() has
    // zeroed it, scrolling begins on the first counted frame instead of after three seconds.
    if (!m_PauseScrolling && m_CrossPromoUI && m_CrossPromoUI->IsVisible() && m_ScrollItemController &&
        m_ScrollItemController->IsScrollable() && !m_ScrollItemController->IsScrolling()) {
        m_ScrollTimer += Time::Delta();
        if (m_ScrollTimer > SCROLL_TIMEOUT) {
            StartScrolling();
            m_ScrollTimer = 0;
        }
    }

    // An open time of 0 switches automatic opening off. Otherwise the tray opens on the first
    // frame whose total exceeds it: with 10 seconds, a total of exactly 10 still waits.
    const bool autoOpens = !CrossPromoDrawer::IsInstanceNull() &&
                           CrossPromoDrawer::Instance().Configuration()->AutoOpenTime() != 0;
    if (autoOpens && !m_PauseAutoOpen && m_State != eState::SHOW) {
        m_AutoOpenTimer += Time::Delta();
        if (m_AutoOpenTimer > CrossPromoDrawer::Instance().Configuration()->AutoOpenTime()) {
            m_AutoOpenTimer = 0;
            SendTrayOpenTelemetry(eTelemetryOpenReason::automatic);
            GoTo(eState::SHOW);
        }
    }
}

// The caller must have checked the scroll controller for null, as OnFrame() does. Behaviours other
// than MomentumScrollBehaviour are left alone, and an earlier ramp is stopped so that two never
// drive the scroller together.
void CrossPromoController::StartScrolling() {
    if (!m_ScrollItemController->IsScrollable() ||
        !dynamic_cast<MomentumScrollBehaviour*>(m_ScrollItemController->GetScrollBehaviour()))
        return;
    m_Acceleration.Stop();
    m_Acceleration = StartRoutine(Accelerate(m_ScrollSpeed, SCROLL_ACCELERATION_TIME));
}

// Ramps the velocity linearly from its current value to the target. From 0 to 50 over 2 seconds
// the step is 25 per second, so frames of 0.5 seconds give 12.5, 25, 37.5 and 50. The last frame
// can run slightly past the duration and so past the target. Pausing or losing visibility ends the
// ramp early.
Routine CrossPromoController::Accelerate(float target, float duration) {
    ScrollBehaviour* behaviour = m_ScrollItemController->GetScrollBehaviour();
    float velocity = behaviour->CurrentVelocity();
    const float step = (target - velocity) / duration;
    const bool forward = target >= 0;
    float elapsed = 0;
    while (elapsed < duration && !m_PauseScrolling && (!m_CrossPromoUI || m_CrossPromoUI->IsVisible())) {
        elapsed += Time::Delta();
        velocity += step * Time::Delta();
        // Fetched again on every pass, because the controller or its behaviour may have changed
        // while the routine was suspended.
        if (m_ScrollItemController && m_ScrollItemController->GetScrollBehaviour())
            m_ScrollItemController->GetScrollBehaviour()->ScrollLoop(velocity, forward);
        co_await NextFrame{};
    }
}

void CrossPromoController::OnInternetReachabilityChanged(bool isReachable) {
    if (!isReachable) {
        m_PauseAutoOpen = true;
        // Must come before GoTo(): the test needs the old state, and hiding empties the tap list
        // that the event counts.
        if (m_State == eState::SHOW)
            SendTrayCloseTelemetry(eTelemetryCloseReason::automatic);
        GoTo(eState::HIDE_WITHOUT_TRAY_BUTTON);
        Utils::CloseStore();
        // GoTo() does nothing if the tray was already hidden without its button, so the ramp is
        // stopped here as well.
        m_Acceleration.Stop();
        StopAllRoutines();
        return;
    }
    // A returning connection brings back the button, not an open tray, even if the tray was open
    // when the connection dropped. An inactive tray stays as it is, but its textures are still
    // requested.
    if (m_IsActive) {
        m_PauseAutoOpen = false;
        GoTo(eState::HIDE_WITH_TRAY_BUTTON);
    }
    if (!CrossPromoDrawer::IsInstanceNull())
        DownloadTextures(CrossPromoDrawer::Instance().Configuration().get());
}

void CrossPromoController::DownloadTextures(const CrossPromoConfiguration* config) {
    if (!config)
        throw std::invalid_argument("Value cannot be null. (Parameter 'configuration')");
    const std::vector<std::string> uris = config->GetRemoteTextureUris();
    // With no addresses nothing is requested, and OnDownloadComplete() is not triggered from here.
    if (!uris.empty())
        VeltoNetworkContentProvider::Download(uris, {this, &CrossPromoController::OnDownloadComplete}, true);
}

void CrossPromoController::OnDownloadComplete() {
    // A disable that destroyed the tray also ended this callback; one that did not leaves nothing to fill.
    if (CrossPromoDrawer::IsInstanceNull() || CrossPromoDrawer::Instance().Controller() != this)
        return;
    CrossPromoConfiguration& config = *CrossPromoDrawer::Instance().Configuration();
    // The configuration is loaded again first, and UpdateScrollData() then creates items for new
    // apps, so the loop below can find them.
    config.Load();
    config.SaveAppCycleSettings();
    UpdateScrollData(config);

    // Taken before the flag is cleared, to tell a tray that has just gained content from one that
    // already had it.
    const bool had = TrayHasContent();
    m_TrayHasContent = false;
    std::vector<std::string> displayed;
    bool someHaveNoIcon = false;
    for (const auto& [code, app] : config.AppDetails()) {
        const Ref<CrossPromoItem>* found = m_CrossPromoItems.Find(code);
        // A template copy without a CrossPromoItem is stored as a null entry, so finding the key
        // is not enough.
        if (!found || !*found)
            continue;
        CrossPromoItem& item = **found;
        item.SetStore(app->StoreKey());
        app->CalculateWeightedCreative();
        const std::shared_ptr<Texture> icon = VeltoNetworkContentProvider::GetTextureForUri(
                                           app->TrayIconImagePath()),
                                       mask = VeltoNetworkContentProvider::GetTextureForUri(
                                           config.MaskImagePath()),
                                       highlight = VeltoNetworkContentProvider::GetTextureForUri(
                                           config.HighlightImagePath());
        // A single icon is enough for the tray to count as having content.
        m_TrayHasContent = m_TrayHasContent || icon != nullptr;
        item.SetTextures(icon, mask, highlight);
        if (config.HideTrayIfNoContent())
            item.Object().SetActive(m_TrayHasContent);
        if (item.Button())
            item.Button()->SetActive(!config.DisableAppButtonUntilLoaded() || icon != nullptr);
        if (!icon) {
            someHaveNoIcon = true;
            // The entry is disabled and the list refreshed before the item is destroyed, so the
            // scroller is updated while the object still exists.
            if (const Ref<ScrollDataItem> entry = item.ParentScrollDataItem()) {
                entry->SetEnabled(false);
                RefreshScrollData();
            }
            Destroy(&item.Object());
            continue;
        }
        displayed.push_back(code);
    }
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::NB_ICONS_DISPLAYED,
                                     std::to_string(displayed.size()));
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::LIST_ICONS_DISPLAYED, Join(displayed, ","));
    if (config.HideTrayIfNoContent() && someHaveNoIcon)
        RefreshScrollData();

    // Items are prepared even for an inactive tray, but its state is left alone.
    if (!m_IsActive)
        return;
    // If empty trays are not hidden, both this test and the earlier one are true, so the method
    // returns here and the state changes below do not happen.
    if (TrayHasContent()) {
        if (had || m_State == eState::HIDE_WITH_TRAY_BUTTON)
            return;
        // The state is already SHOW, so GoTo() would be ignored; calling Show() directly opens the
        // tray that was held back for lack of content.
        if (m_State == eState::SHOW)
            Show();
        else
            GoTo(eState::HIDE_WITH_TRAY_BUTTON);
    } else {
        if (m_State == eState::SHOW)
            SendTrayCloseTelemetry(eTelemetryCloseReason::automatic);
        GoTo(eState::HIDE_WITHOUT_TRAY_BUTTON);
    }
}

void CrossPromoController::RefreshScrollData() {
    if (m_ScrollItemController && m_ScrollItemController->GetScrollData())
        m_ScrollItemController->GetScrollData()->RefreshComponentList();
}

void CrossPromoController::UpdateScrollData(const CrossPromoConfiguration& config) {
    const Ref<SceneObject> itemTemplate = Templates::Find(ITEM_TEMPLATE);
    const Ref<ScrollData> data = m_ScrollItemController ? m_ScrollItemController->GetScrollData() : nullptr;
    if (!data || !itemTemplate)
        return;
    for (const auto& [code, app] : config.AppDetails()) {
        // Existing items are kept, so repeated downloads add copies only for new codes.
        if (m_CrossPromoItems.contains(code))
            continue;
        const Ref<SceneObject> copy = Instantiate(*itemTemplate, &data->Object());
        const Ref<ScrollDataItem> entry = copy->GetComponent<ScrollDataItem>();
        const Ref<CrossPromoItem> item =
            copy->GetComponentInChildren<CrossPromoItem>(Search::IncludeInactive);
        if (entry)
            entry->SetItemId(code);
        if (item) {
            item->ButtonFired.AddOnce(this, &CrossPromoController::OnIconItemFired);
            // When empty trays are hidden, items start inactive and OnDownloadComplete() activates
            // them once there is an icon.
            item->Object().SetActive(!config.HideTrayIfNoContent());
            if (item->Button() && !config.HideTrayIfNoContent() && config.DisableAppButtonUntilLoaded())
                item->Button()->SetActive(false);
        }
        // Stored even when the copy has no item, so the check above does not create another copy
        // next time.
        m_CrossPromoItems.insert_or_assign(code, item);
        copy->GetTransform().SetLocalScale(Vec3(1));
    }
    int hidden = 0;
    // Apps that have left the configuration are hidden but stay in the map, so they have to be
    // subtracted: 5 entries with 2 hidden give 3 active items.
    for (const auto& [code, item] : m_CrossPromoItems) {
        if (item && !config.Item(code)) {
            item->Object().SetActive(false);
            ++hidden;
        }
    }
    m_CurrentNumberOfActiveItems = static_cast<int>(m_CrossPromoItems.size()) - hidden;
    data->RefreshComponentList();
}

void CrossPromoController::OnIconItemFired(const std::string& appName) {
    // Repeated taps on one app are all kept, so two taps on it count as two in the close
    // telemetry.
    if (!appName.empty())
        m_CurrentAppNamesTapped.push_back(appName);
    int index = 0;
    for (const auto& [code, item] : m_CrossPromoItems) {
        ++index;
        if (code == appName)
            break;
    }
    // Positions start at 1 in map order and include hidden items. For an unknown name the loop
    // ends with the index of the last entry, so the lookup replaces that with 0.
    const std::string position = std::to_string(m_CrossPromoItems.contains(appName) ? index : 0);
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::APP_POSITION, position);
    DrawerUserActivity::AddDrawerAppTappedPosition(position);
    AgeGateTelemetry::AddProperty("parent_position_number", position);
}

// Works as a toggle: it opens a tray that is not shown, but closes a shown one only if the
// location allows it.
void CrossPromoController::OnTrayButtonFired() {
    if (m_State != eState::SHOW) {
        SendTrayOpenTelemetry(eTelemetryOpenReason::player);
        GoTo(eState::SHOW);
    } else if (m_CurrentLocation && m_CurrentLocation->m_AllowTrayToClose) {
        OnHideButtonFired();
    }
}

void CrossPromoController::OnHideButtonFired() {
    // Sent first, because the hide that follows clears the taps this event counts.
    SendTrayCloseTelemetry(eTelemetryCloseReason::player);
    GoTo(eState::HIDE_WITH_TRAY_BUTTON);
}

void CrossPromoController::OnTrayScaleChange(float trayScaler) {
    if (!m_ScrollItemController)
        return;
    // Always scales the original padding: 10 scaled by 1.5 and then by 2 gives 15 and then 20, not
    // 30.
    m_ScrollItemController->FixedPadding = m_InitialScrollItemPadding * trayScaler;
    ResetScrollControllerWhenVisible();
}

void CrossPromoController::OnSetVisible(bool instant) {
    if (m_ScrollTouchController)
        m_ScrollTouchController->SetActive(true);
    // The state value did not change while the view was invisible, so it has to be forced to be
    // applied again. Instant changes skip this; Disable() asks for one and then sets its own
    // state.
    if (!instant)
        ChangeState(m_State, true);
    if (std::exchange(m_ResetScrollControllerUponVisible, false) && m_ScrollItemController)
        m_ScrollItemController->ResetScrollController();
}

void CrossPromoController::OnSetInvisible(bool /*instant*/) {
    StopScrolling();
    if (m_ScrollTouchController)
        m_ScrollTouchController->SetActive(false);
}

void CrossPromoController::Disable() {
    m_CurrentLocation = nullptr;
    m_CurrentLocationName.clear();
    // Together with clearing m_IsActive, this keeps the frame timer and a returning connection
    // from bringing the tray back before the next Enable().
    m_PauseAutoOpen = true;
    m_IsActive = false;
    if (m_CrossPromoUI && !m_CrossPromoUI->IsVisible())
        m_CrossPromoUI->SetVisible(true, true);
    if (m_State == eState::SHOW)
        SendTrayCloseTelemetry(eTelemetryCloseReason::automatic);
    GoTo(eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON);
    // Destruction comes last, after the hide has told the close handlers. It removes the drawer
    // too, so later code has to test IsInstanceNull() before using it.
    if (!CrossPromoDrawer::IsInstanceNull() &&
        CrossPromoDrawer::Instance().Configuration()->DestroyCrossPromoOnDisable()) {
        Destroy(&Object());
        Destroy(&CrossPromoDrawer::Instance().Object());
    }
}

void CrossPromoController::SendTrayOpenTelemetry(eTelemetryOpenReason reason) {
    // Reason and time are kept for the matching close event, which reports why the tray opened and
    // for how long.
    m_CurrentOpenReason = reason;
    m_TrayOpenTime = Clock::Now();
    VeltoTelemetry::LogEvent(OPEN_EVENT,
                             {{"location", m_CurrentLocationName},
                              {"open_reason", std::string(EnumName(reason))},
                              {"nb_icon_displayed", std::to_string(m_CurrentNumberOfActiveItems)}});
}

void CrossPromoController::SendTrayCloseTelemetry(eTelemetryCloseReason reason) {
    // Rounded to whole seconds; in the default rounding mode halves go to the even number, so 2.5
    // is logged as 2 and 3.5 as 4. The integer cast keeps decimals out of the text.
    const double seconds = (Clock::Now() - m_TrayOpenTime).TotalSeconds();
    VeltoTelemetry::LogEvent(CLOSE_EVENT,
                             {{"location", m_CurrentLocationName},
                              {"duration", std::to_string(static_cast<long long>(std::nearbyint(seconds)))},
                              {"open_reason", std::string(EnumName(m_CurrentOpenReason))},
                              {"close_reason", std::string(EnumName(reason))},
                              {"nb_icon_displayed", std::to_string(m_CurrentNumberOfActiveItems)},
                              {"nb_icon_tapped", std::to_string(m_CurrentAppNamesTapped.size())}});
}

} // namespace plumette
