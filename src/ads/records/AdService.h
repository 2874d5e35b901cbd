#pragma once

#include "base/Enum.h"
#include "base/Event.h"
#include "toolkit/timing/Timer.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace plumette {

class AdWrapper;
class AdStatusListener;

/// Every status that an ad service reports goes through AdStatusListener::SendServiceStatus.
enum class eAdvertisementServiceStatus {
    UNKNOWN = 0,
    AD_CACHE_REQUESTED = 1,
    AD_DISPLAY_REQUESTED = 2,
    AD_DISPLAY_TIME_OUT = 3,
    AD_DISPLAYED = 4,
    AD_CLOSED_BY_USER = 5,
    AD_DISPLAY_FAILED = 6,
    AD_DISMISSED = 7,
    AD_CACHE_SUCCESS = 8,
    AD_CACHE_FAILED = 9,
    AD_CACHE_TIME_OUT = 10,
    AD_CLICKED_BY_USER = 11,
    AD_PAUSED = 12,
    AD_PLAYING = 13,
    AD_STOPPED = 14,
    AD_REWARD_RECEIVED = 15,
    AD_STATUS_CHECK = 16
};
BOOST_DESCRIBE_ENUM(eAdvertisementServiceStatus, UNKNOWN, AD_CACHE_REQUESTED, AD_DISPLAY_REQUESTED,
                    AD_DISPLAY_TIME_OUT, AD_DISPLAYED, AD_CLOSED_BY_USER, AD_DISPLAY_FAILED, AD_DISMISSED,
                    AD_CACHE_SUCCESS, AD_CACHE_FAILED, AD_CACHE_TIME_OUT, AD_CLICKED_BY_USER, AD_PAUSED,
                    AD_PLAYING, AD_STOPPED, AD_REWARD_RECEIVED, AD_STATUS_CHECK)

/// A service's time-out while it caches or displays an ad. It counts unscaled time and ignores the game's
/// pause; at the end it reports to the service being asked at that moment.
class AdvertisementTimerTracker : public Tracked {
public:
    enum class eTimerType { NONE = 0, AD_CACHING = 1, AD_DISPLAY = 2 };

    explicit AdvertisementTimerTracker(float seconds);
    ~AdvertisementTimerTracker() override;

    /// Does nothing while it runs already. A started tracker stays alive until it ends or is stopped.
    void Start(eTimerType type);
    void Stop();
    /// The next frame does not count: the app is coming back from the background.
    void Resume() { m_Resume = true; }

    bool IsRunning() const { return m_Timer.IsStarted(); }
    eTimerType Type() const { return m_Type; }
    float TimeLeft() const { return m_Timer.TimeLeft(); }

private:
    void OnUpdate();
    void OnTimeOut();

    Timer m_Timer;
    eTimerType m_Type = eTimerType::NONE;
    bool m_Resume = false;
};

/// One registered ad service.
class AdService {
public:
    /// What a service has shown.
    struct Info {
        /// Location "DEFAULT" in the one served-locations list that every record shares.
        static const Info& Empty();

        /// Each location displayed so far, by any service, once, most recent first.
        std::shared_ptr<std::list<std::string>> LocationsServed;
        std::string LastShownLocation;
        /// Unix seconds.
        double LastShownTime = 0;
        std::string ServiceName;
    };

    AdService(std::string serviceName, std::shared_ptr<AdWrapper> wrapper,
              std::shared_ptr<AdStatusListener> listener, int priority = 0)
        : m_ServiceName(std::move(serviceName)), m_Priority(priority), m_Advertisement(std::move(wrapper)),
          m_Listener(std::move(listener)) {}

    /// The module key the wrapper registered under, such as "IRONSOURCE".
    const std::string& ServiceName() const { return m_ServiceName; }
    int Priority() const { return m_Priority; }
    const std::shared_ptr<AdWrapper>& Advertisement() const { return m_Advertisement; }
    const std::shared_ptr<AdStatusListener>& Listener() const { return m_Listener; }

private:
    std::string m_ServiceName;
    int m_Priority;
    std::shared_ptr<AdWrapper> m_Advertisement;
    std::shared_ptr<AdStatusListener> m_Listener;
};

/// The status record of one service, and the event that its statuses are raised on.
class AdStatusListener {
public:
    static constexpr float DEFAULT_WAIT_TIME = 10;
    static constexpr std::string_view DEFAULT_SERVICE_NAME = "DEFAULT";
    /// Nothing reads it.
    static AdStatusListener& DEFAULT_SERVICE();
    /// For the end of a run: the served-locations list holds "DEFAULT" alone again, the default record is as
    /// new, and the time-outs still running are dropped.
    static void ResetShared();

    explicit AdStatusListener(std::string serviceName);

    eAdvertisementServiceStatus Status() const { return m_Status; }
    /// A copy; its served-locations list is the shared one.
    AdService::Info AdInfo() const { return m_AdInfo; }
    bool RefreshRequested() const { return m_RefreshRequested; }
    void SetRefreshRequested(bool requested) { m_RefreshRequested = requested; }
    bool DidSucceedLastAttempt() const { return m_DidSucceedLastAttempt; }
    void SetDidSucceedLastAttempt(bool succeeded) { m_DidSucceedLastAttempt = succeeded; }

    /// A callback is subscribed at most once: subscribing again moves it to the end.
    void Subscribe(const Callback<AdStatusListener&>& callback) { m_OnAdStatusReceived.AddOnce(callback); }
    void Unsubscribe(const Callback<AdStatusListener&>& callback) { m_OnAdStatusReceived.Remove(callback); }

    /// Records the status and raises it. A display also moves the shown location to the front of the
    /// served-locations list, and ends the running time-out.
    void SendServiceStatus(eAdvertisementServiceStatus status);

    /// Replaces the running time-out without stopping it: callers stop it first.
    void StartAdvertisementTimer(AdvertisementTimerTracker::eTimerType type, float seconds);
    void StopAdvertisementTimer();
    void ResumeTimer();
    const std::shared_ptr<AdvertisementTimerTracker>& RunningTimer() const { return m_Timer; }

private:
    Event<AdStatusListener&> m_OnAdStatusReceived;
    eAdvertisementServiceStatus m_Status = eAdvertisementServiceStatus::UNKNOWN;
    std::shared_ptr<AdvertisementTimerTracker> m_Timer;
    AdService::Info m_AdInfo;
    bool m_RefreshRequested = false;
    bool m_DidSucceedLastAttempt = false;
};

/// Reaches the status records of every registered service at once.
namespace AdvertisementStatusHandler {

/// Subscribes to the services registered now; later ones do not get the callback.
void RegisterAdvertisementCallbacks(const Callback<AdStatusListener&>& callback);
void UnRegisterAdvertisementCallbacks(const Callback<AdStatusListener&>& callback);
/// Whether a registered service that `servicesToCheck` names (every one when it names none) has displayed an
/// ad at the location. The served list is shared, so this is whether the location was ever displayed.
bool DidShowAdAtLocation(std::string_view location, const std::vector<std::string>& servicesToCheck);
bool CheckIfLocationWasServed(std::string_view location, const AdService& service);
void StopAdvertisementTimerForAllServices();

} // namespace AdvertisementStatusHandler

} // namespace plumette
