/*
 * The entry point through which the game logs events, times them, stacks contexts and sets user
 * properties. A logged event has its name recorded and normalised, is raised to listeners, and is
 * then logged or queued by each active service. While an awaited service has not registered,
 * events are also held here and replayed to it when it does. All state sits in one per-run object,
 * except the event that listeners subscribe to.
 */
#include "telemetry/core/VeltoTelemetry.h"

#include "ads/core/AdvertisementHelper.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "data/json/VeltoJson.h"
#include "native/device/VeltoInternetReachability.h"
#include "platform/PerRun.h"
#include "platform/storage/Folders.h"
#include "telemetry/core/TelemetryServiceManager.h"
#include "telemetry/core/VeltoTelemetryWrapperConfiguration.h"
#include "telemetry/producers/GooglePlayTelemetry.h"

namespace plumette::VeltoTelemetry {
namespace {

struct Facade {
    bool isInitialized = false;
    // Null until Configuration() is first called; until then RecordName collects nothing.
    std::shared_ptr<VeltoTelemetryWrapperConfiguration> configuration;
    std::optional<GooglePlayTelemetry> googlePlay;
    // A set of names: the keys matter, and each value is simply true.
    ValueTable eventNames;
    std::vector<std::shared_ptr<TelemetryContext>> contexts;
    /// Events are held, to be replayed, until each of these services has registered.
    std::vector<std::string> pendingServices{"Amplitude"};
    std::vector<sQueuedEvent> heldEvents;
};

/// What a run holds: the next run, after the platform starts again, begins without the last one's held
/// events, contexts and start.
Facade& TheFacade() {
    return PerRun<Facade>();
}

void RecordName(std::string_view eventName) {
    Facade& facade = TheFacade();
    if (!facade.configuration || !facade.configuration->IsEventNameCollectionEnabled)
        return;
    // A repeated name leaves the table as it was, but the whole file is still written again.
    facade.eventNames[eventName] = true;
    Files::Write(GetTelemetryEventsFilePath(), VeltoJson::jsonEncode(facade.eventNames, true).value_or(""));
}

/// Marks the segments that a name built from parts is missing.
std::string Normalised(std::string_view eventName) {
    // "SHOP..OPEN" becomes "SHOP.UNKNOWN.OPEN". A name with just a single dot at its start or end,
    // such as "SHOP.", has no two dots in a row and passes unchanged.
    if (!Contains(eventName, ".."))
        return std::string(eventName);
    std::vector<std::string> segments = Split(eventName, ".");
    std::ranges::replace(segments, std::string(), std::string("UNKNOWN"));
    return Join(segments, ".");
}

void Deliver(TelemetryService& service, const sQueuedEvent& event, bool mustWait) {
    // A disabled service queues the event too, for as long as it has a queue. CanLogEvent is not
    // asked here for queued events but when the queue is sent, as the answer may have changed by
    // then.
    if (mustWait || !service.IsEnabled())
        service.QueueEvent(event.EventName, event.Parameters);
    else if (service.CanLogEvent(event.EventName))
        service.LogEvent(event.EventName, event.Parameters);
}

void OfferAdLocation(std::string_view eventName, std::string_view prefix) {
    AdvertisementHelper::ShowTelemetryInterstitial(std::string(eventName), std::string(prefix));
}

void OnServiceAdded(TelemetryService& service) {
    Facade& facade = TheFacade();
    // Nothing is erased when the service was not awaited or has already had its replay, so held
    // events are not sent to it twice.
    if (std::erase(facade.pendingServices, service.Name()) == 0)
        return;
    // The last awaited service takes the held events away, while an earlier one gets a copy and
    // leaves them for the rest. Either way the loop below walks its own list, which events logged
    // meanwhile cannot disturb.
    const auto held =
        facade.pendingServices.empty() ? std::exchange(facade.heldEvents, {}) : facade.heldEvents;
    const auto active = TelemetryServiceManager::ListOfServices();
    // AddService activates a service before announcing it, so the list is current here. An
    // inactive service gets no replay, yet it no longer counts as awaited.
    if (std::ranges::none_of(active, [&service](const auto& listed) { return listed.get() == &service; }))
        return;
    for (const sQueuedEvent& event : held)
        Deliver(service, event, false);
}

} // namespace

void Initialize() {
    // The flag is set before the work starts, so a call made from within the steps below returns
    // at once.
    if (std::exchange(TheFacade().isInitialized, true))
        return;
    // Having run, Initialize returns at once: a new document changes nothing here.
    Configuration().Updated.AddOnce(&Initialize);
    if (const auto localization = CoreServices::Get<ILocalizationService>())
        localization->LocaleUpdated.AddOnce(&UpdateUserProperties);
    TelemetryServiceManager::ServiceAdded().AddOnce(&OnServiceAdded);
    // What a write killed midway left is no list.
    Files::RemoveDraft(GetTelemetryEventsFilePath());
    // Names from earlier runs are loaded before the install referrer step below. RecordName writes
    // the whole table, so a name recorded into an empty one would replace the older names in the
    // file.
    if (const auto names = Files::Read(GetTelemetryEventsFilePath()))
        TheFacade().eventNames = VeltoJson::hashtableFromJson(*names);
    TheFacade().googlePlay.emplace().LogInstallReferrerDetails();
}

VeltoTelemetryWrapperConfiguration& Configuration() {
    auto& configuration = TheFacade().configuration;
    if (!configuration) {
        // Stored before Load runs, so that a call to Configuration() during loading finds this
        // object and does not make another.
        configuration = DynamicConfiguration::Create<VeltoTelemetryWrapperConfiguration>();
        configuration->Load();
    }
    return *configuration;
}

void LogEvent(const TelemetryEvent& event) {
    LogEvent(event.EventName(), event.GetParameters());
}

void LogEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    // The record keeps the name as the caller built it; listeners and services get the normalised
    // one.
    RecordName(eventName);
    const sQueuedEvent event{Normalised(eventName), parameters};
    EventLogged().Raise(event);
    // Online, events wait for the server's word on what may be sent. Offline, none will come.
    for (const auto& service : TelemetryServiceManager::ListOfServices())
        Deliver(*service, event,
                service->CanQueueEvents() && VeltoInternetReachability::Instance().IsInternetReachable());
    // Services already active have had the event above. It is held for those still to register,
    // and once none is awaited the holding stops.
    if (!TheFacade().pendingServices.empty())
        TheFacade().heldEvents.push_back(event);
    OfferAdLocation(event.EventName, "LogEvent");
}

void LogDebug(std::string_view typeName, TelemetryParameters& parameters) {
    // A "TYPE" that the caller has set is kept. Otherwise it is added to the caller's own table,
    // where it remains after the call.
    parameters.try_emplace("TYPE", typeName);
    LogEvent("DEBUG", parameters);
}

void LogDebug(std::string_view typeName, TelemetryParameters&& parameters) {
    // A named parameter is an lvalue, so this calls the overload above and not itself.
    LogDebug(typeName, parameters);
}

void StartTimedEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    RecordName(eventName);
    // Timed events go straight to the services: they are not normalised, raised to listeners, held
    // or queued here.
    TelemetryServiceManager::StartTimedEvent(eventName, parameters);
    OfferAdLocation(eventName, "StartTimedEvent");
}

void EndTimedEvent(std::string_view eventName, const TelemetryParameters& parameters) {
    RecordName(eventName);
    TelemetryServiceManager::EndTimedEvent(eventName, parameters);
    OfferAdLocation(eventName, "EndTimedEvent");
}

Event<const sQueuedEvent&>& EventLogged() {
    // Made once and not destroyed, so listeners stay subscribed across runs and can still
    // unsubscribe while the process exits.
    static auto* logged = new Event<const sQueuedEvent&>;
    return *logged;
}

void StartContext(std::shared_ptr<TelemetryContext> context) {
    if (context)
        TheFacade().contexts.push_back(std::move(context));
}

void EndContext() {
    // The context is still on the stack while its events are logged, so GetFullContext includes it
    // for whoever listens.
    if (HasContext())
        GetCurrentContext()->LogEvents();
    // Asked again because logging reaches listeners, which may have cleared the stack, and
    // pop_back on an empty vector is undefined.
    if (HasContext())
        TheFacade().contexts.pop_back();
}

void ClearContext() {
    // Drops the contexts without logging the events they have gathered.
    TheFacade().contexts.clear();
}

bool HasContext() {
    return !TheFacade().contexts.empty();
}

std::shared_ptr<TelemetryContext> GetCurrentContext() {
    if (HasContext())
        return TheFacade().contexts.back();
    Log::Error("There is no context on the stack");
    return nullptr;
}

std::string GetFullContext() {
    std::string names;
    // Runs from the outermost context inwards and ends each name with a dot: "SHOP" and then
    // "OFFER" give "SHOP.OFFER.", ready for an event name to follow. An empty stack gives an empty
    // text.
    for (const auto& context : TheFacade().contexts)
        names += context->ContextName() + '.';
    return names;
}

void SetUserProperty(std::string_view key, std::string_view value) {
    TelemetryServiceManager::SetUserProperty(key, value);
}

void SetUserProperty(std::string_view key, std::function<std::string()> value) {
    TelemetryServiceManager::SetUserProperty(key, std::move(value));
}

void SetUserProperties(const ValueTable& properties) {
    TelemetryServiceManager::SetUserProperties(properties);
}

void AddUserProperty(std::string_view key, const TelemetryParameters& parameters) {
    TelemetryServiceManager::AddUserProperty(key, parameters);
}

void AppendUserProperty(std::string_view key, const TelemetryParameters& parameters) {
    TelemetryServiceManager::AppendUserProperty(key, parameters);
}

void UpdateUserProperties() {
    TelemetryServiceManager::UpdateUserProperties();
}

std::filesystem::path GetTelemetryEventsFilePath() {
    return Folders::PersistentData() / "TelemetryEvents.json";
}

int GetTotalEventCounts() {
    // Counts distinct names, including those read from the file, and not how often they were
    // logged: one name logged three times adds 1.
    return static_cast<int>(TheFacade().eventNames.size());
}

} // namespace plumette::VeltoTelemetry
