/*
 * Keeps a status record for each ad service, raises its statuses to subscribers and times out
 * caching and display. A status enters through SendServiceStatus, which updates the record before
 * raising it; a display also updates the one served-locations list that the records share.
 * Starting a time-out puts its tracker in a process-wide set, and the frame event drives it until
 * it is stopped or expires. When the platform stops, the shared state is reset, and the next new
 * record, display or time-out arranges that again.
 */
#include "ads/records/AdService.h"

#include "ads/core/AdvertisementHelper.h"
#include "ads/records/AdUtils.h"
#include "platform/PerRun.h"
#include "toolkit/timing/UpdateRunner.h"

#include <algorithm>
#include <set>

namespace plumette {

namespace {

/// Started trackers that their record no longer holds still run to their end.
std::set<std::shared_ptr<AdvertisementTimerTracker>>& RunningTrackers() {
    // Never destroyed: at exit, the frame event that a tracker leaves may be gone.
    static auto* trackers = new std::set<std::shared_ptr<AdvertisementTimerTracker>>;
    return *trackers;
}

bool g_EndsWithTheRun = false;

/// The served-locations list, the default record and the running time-outs are the run's.
void EndWithTheRun() {
    if (!std::exchange(g_EndsWithTheRun, true))
        AtPlatformStop([] {
            // Cleared before the reset, so that a later run can register its own stop handler.
            g_EndsWithTheRun = false;
            AdStatusListener::ResetShared();
        });
}

void Forget(AdvertisementTimerTracker* tracker) {
    // Erasing may release the last reference and destroy the tracker, so callers that go on using
    // it hold one of their own.
    std::erase_if(RunningTrackers(), [tracker](const auto& running) { return running.get() == tracker; });
}

} // namespace

AdvertisementTimerTracker::AdvertisementTimerTracker(float seconds) : m_Timer(seconds, true) {}

AdvertisementTimerTracker::~AdvertisementTimerTracker() {
    UpdateRunner::UpdateCallback.Remove({this, &AdvertisementTimerTracker::OnUpdate});
}

void AdvertisementTimerTracker::Start(eTimerType type) {
    if (m_Timer.IsStarted())
        return;
    m_Type = type;
    UpdateRunner::UpdateCallback.AddOnce({this, &AdvertisementTimerTracker::OnUpdate});
    // A tracker started again would otherwise keep its earlier handler and report twice.
    m_Timer.m_OnDone.Clear();
    m_Timer.m_OnDone.Add(this, &AdvertisementTimerTracker::OnTimeOut);
    m_Timer.Start();
}

void AdvertisementTimerTracker::Stop() {
    UpdateRunner::UpdateCallback.Remove({this, &AdvertisementTimerTracker::OnUpdate});
    m_Timer.m_OnDone.Clear();
    m_Timer.Stop();
    Forget(this);
}

void AdvertisementTimerTracker::OnUpdate() {
    // The flag is used up here: one Resume skips one update, and two before the same frame still
    // skip only one.
    if (std::exchange(m_Resume, false))
        return;
    m_Timer.Update();
}

// The report goes to the service being processed now, not to the record that started the tracker,
// and is dropped when there is none. The record's own pointer is left as it is, so it can hold a
// finished tracker until that is stopped or replaced.
void AdvertisementTimerTracker::OnTimeOut() {
    UpdateRunner::UpdateCallback.Remove({this, &AdvertisementTimerTracker::OnUpdate});
    // Keeps this alive while the report runs: a listener may drop it.
    std::shared_ptr<AdvertisementTimerTracker> self;
    for (const auto& running : RunningTrackers())
        if (running.get() == this)
            self = running;
    Forget(this);
    const auto service = AdvertisementHelper::CurrentProcessingAdService();
    if (!service)
        return;
    switch (m_Type) {
    case eTimerType::AD_CACHING:
        return service->Listener()->SendServiceStatus(eAdvertisementServiceStatus::AD_CACHE_TIME_OUT);
    case eTimerType::AD_DISPLAY:
        return service->Listener()->SendServiceStatus(eAdvertisementServiceStatus::AD_DISPLAY_TIME_OUT);
    case eTimerType::NONE:
        return service->Listener()->SendServiceStatus(eAdvertisementServiceStatus::UNKNOWN);
    }
}

const AdService::Info& AdService::Info::Empty() {
    // Copies of this Info copy the pointer, not the list, which is how all records come to share
    // it.
    static const Info empty{std::make_shared<std::list<std::string>>(std::list<std::string>{"DEFAULT"}), "",
                            0, ""};
    return empty;
}

AdStatusListener& AdStatusListener::DEFAULT_SERVICE() {
    static auto* listener = [] {
        auto* created = new AdStatusListener(std::string(DEFAULT_SERVICE_NAME));
        // Never started, so it is not in the running set.
        created->m_Timer = std::make_shared<AdvertisementTimerTracker>(DEFAULT_WAIT_TIME);
        return created;
    }();
    return *listener;
}

void AdStatusListener::ResetShared() {
    // Stop erases from the running set, so the loop walks a set that has been taken out of it. The
    // list is then overwritten in place, because existing records hold pointers to it.
    for (const auto& tracker : std::exchange(RunningTrackers(), {}))
        tracker->Stop();
    *AdService::Info::Empty().LocationsServed = {std::string(DEFAULT_SERVICE_NAME)};
    AdStatusListener& record = DEFAULT_SERVICE();
    record.m_Status = eAdvertisementServiceStatus::UNKNOWN;
    // The copy blanks the name, so the name is set after it. Subscribers of the default record
    // stay.
    record.m_AdInfo = AdService::Info::Empty();
    record.m_AdInfo.ServiceName = std::string(DEFAULT_SERVICE_NAME);
    record.m_RefreshRequested = record.m_DidSucceedLastAttempt = false;
    record.m_Timer = std::make_shared<AdvertisementTimerTracker>(DEFAULT_WAIT_TIME);
}

AdStatusListener::AdStatusListener(std::string serviceName) : m_AdInfo(AdService::Info::Empty()) {
    EndWithTheRun();
    m_AdInfo.ServiceName = std::move(serviceName);
    // Raising never finds the event empty.
    m_OnAdStatusReceived.Add([](AdStatusListener&) {});
}

// The status and the display data are written before the raise, so subscribers read the new values
// from the record they are given.
void AdStatusListener::SendServiceStatus(eAdvertisementServiceStatus status) {
    m_Status = status;
    if (status == eAdvertisementServiceStatus::AD_DISPLAYED) {
        // The record may have outlived an earlier run's reset, so a display arranges the next one
        // itself.
        EndWithTheRun();
        std::list<std::string>& served = *m_AdInfo.LocationsServed;
        const std::string& location = AdvertisementHelper::LocationBeingShown();
        // From {DEFAULT}, showing A gives {A, DEFAULT}, then B gives {B, A, DEFAULT}, and A again
        // gives {A, B, DEFAULT}. Either branch leaves the location at the front, where the next
        // step reads it.
        if (const auto known = std::ranges::find(served, location); known != served.end())
            served.splice(served.begin(), served, known);
        else
            served.push_front(location);
        m_AdInfo.LastShownLocation = served.front();
        m_AdInfo.LastShownTime = AdUtils::GetUnixTimestamp();
        // Stopped before the raise, so a time-out that a subscriber starts in answer is not cut
        // off.
        StopAdvertisementTimer();
    }
    m_OnAdStatusReceived.Raise(*this);
}

void AdStatusListener::StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType type, float seconds) {
    EndWithTheRun();
    m_Timer = std::make_shared<AdvertisementTimerTracker>(seconds);
    // This reference lets the tracker run on to its end even if a later start replaces it in the
    // record.
    RunningTrackers().insert(m_Timer);
    m_Timer->Start(type);
}

void AdStatusListener::StopAdvertisementTimer() {
    // The member is emptied first, so a second call does nothing, and the local reference keeps
    // the tracker alive while Stop removes it from the set.
    if (const auto timer = std::exchange(m_Timer, nullptr))
        timer->Stop();
}

void AdStatusListener::ResumeTimer() {
    if (m_Timer)
        m_Timer->Resume();
}

void AdvertisementStatusHandler::RegisterAdvertisementCallbacks(const Callback<AdStatusListener&>& callback) {
    for (const auto& service : AdvertisementHelper::RegisteredServices()) {
        service->Listener()->Unsubscribe(callback);
        service->Listener()->Subscribe(callback);
    }
}

void AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(
    const Callback<AdStatusListener&>& callback) {
    for (const auto& service : AdvertisementHelper::RegisteredServices())
        service->Listener()->Unsubscribe(callback);
}

bool AdvertisementStatusHandler::DidShowAdAtLocation(std::string_view location,
                                                     const std::vector<std::string>& servicesToCheck) {
    // The served list is shared by all services, so the first one answers for them; a rule that names
    // only later services is not met.
    const auto& services = AdvertisementHelper::RegisteredServices();
    if (services.empty())
        return false;
    const auto& first = services.front();
    const bool isChecked = servicesToCheck.empty() ||
                           std::ranges::find(servicesToCheck, first->ServiceName()) != servicesToCheck.end();
    return isChecked && CheckIfLocationWasServed(location, *first);
}

// The list holds "DEFAULT" from the start, so that location counts as served before any ad was
// shown.
bool AdvertisementStatusHandler::CheckIfLocationWasServed(std::string_view location,
                                                          const AdService& service) {
    // AdInfo returns a temporary; copying the pointer out keeps the list reachable after it is
    // gone.
    const auto served = service.Listener()->AdInfo().LocationsServed;
    return std::ranges::find(*served, location) != served->end();
}

// Reaches the tracker that each record holds now, not one that a later start has replaced.
void AdvertisementStatusHandler::StopAdvertisementTimerForAllServices() {
    for (const auto& service : AdvertisementHelper::RegisteredServices())
        service->Listener()->StopAdvertisementTimer();
}

} // namespace plumette
