/*
 * Plays the part of an advertisement mediation library on the desktop, answering through events
 * some frames after each call. The usual path is Init, LoadInterstitial, ShowInterstitial and
 * Close, and the fill setting chooses whether loading or showing fails or stays unanswered. Delays
 * are steps polled by the platform, which must therefore be running its frames. All state is one
 * State per run, so pending answers look it up anew instead of holding references to it.
 */
#include "platform/ads/MediationSdk.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "platform/PlatformSettings.h"
#include "platform/ads/InterstitialAdScreen.h"

#include <algorithm>

namespace plumette::MediationSdk {
namespace {

// How long the networks take, in frames.
constexpr int kInitFrames = 12;
constexpr int kLoadFrames = 18;
constexpr int kShowFrames = 3;
constexpr int kAdQualityFrames = 6;

constexpr const char* kNetworkName = "DesktopHouseAds";

// Made on first use, which reads the fill setting, so the settings must be loaded by then. An
// empty or unknown value leaves Fill in place, and the unknown one is logged.
struct State {
    State() {
        const std::string setting = PlatformSettings::Text("adMediation.fill");
        if (setting == "NoFill")
            fill = AdFill::NoFill;
        else if (setting == "Silent")
            fill = AdFill::Silent;
        else if (setting == "Fail")
            fill = AdFill::Fail;
        else if (!setting.empty() && setting != "Fill")
            Log::Warning("The ad fill \"{}\" is none of Fill, NoFill, Silent and Fail", setting);
    }

    AdFill fill = AdFill::Fill;
    std::vector<std::string> calls;
    std::vector<std::string> cappedPlacements;
    // Set by the first Init, even one without a key, whereas `initialized` follows only when the
    // networks have come up.
    bool initStarted = false;
    bool initialized = false;
    bool loading = false;
    // A loaded advertisement is waiting. ShowInterstitial uses it up, so each show needs a load of
    // its own.
    bool ready = false;
    // True from Open to Close, not yet during the frames between ShowInterstitial and Open.
    bool showing = false;
    std::string shownPlacement;
    Ref<SceneObject> screen;
    Event<> initializationCompleted;
    InterstitialEvents interstitial;
};

State& Sdk() {
    return PerRun<State>();
}

void Record(std::string call) {
    Log::Message("Ad mediation: {}", call);
    Sdk().calls.push_back(std::move(call));
}

/// Runs `action` after `frames` frames, unless the platform stops first.
void After(int frames, std::function<void()> action) {
    // The step counts its own copy down once per poll: 3 goes to 2, 1 and 0, so the action runs on
    // the third poll, and 1 runs on the first.
    Platform::Poll([frames, action = std::move(action)]() mutable {
        if (--frames > 0)
            return false;
        action();
        return true;
    });
}

// Answers a frame later, so the caller does not hear of the failure from inside its own call to
// ShowInterstitial.
void FailShow(int code, std::string description) {
    After(1,
          [error = MediationError{code, std::move(description)}] { Sdk().interstitial.showFailed(error); });
}

void Open(std::string placement) {
    State& sdk = Sdk();
    // Set before `opened` is raised, so a listener that asks IsShowing is told true.
    sdk.showing = true;
    sdk.shownPlacement = std::move(placement);
    // Without graphics there is no picture, but the advertisement still counts as showing until
    // Close is called.
    if (Graphics::IsAvailable() && !World::IsShuttingDown()) {
        sdk.screen = Templates::Instantiate("Platform/InterstitialAd");
        sdk.screen->KeepAcrossLoads();
    }
    sdk.interstitial.opened();
    After(1, [placement = sdk.shownPlacement] {
        // An advertisement closed before this frame earns no impression.
        if (Sdk().showing)
            Sdk().interstitial.impressionSucceeded({kNetworkName, placement});
    });
}

} // namespace

void SetConsent(bool consent) {
    Record(fmt::format("setConsent {}", consent));
}

void SetMetaData(std::string key, std::string value) {
    Record(fmt::format("setMetaData {} {}", key, value));
}

void Init(std::string appKey) {
    Record(fmt::format("init {}", appKey));
    State& sdk = Sdk();
    // Only the first call of a run goes further. The flag is set before the key is checked, so a
    // call after one with a blank key does nothing more either.
    if (std::exchange(sdk.initStarted, true))
        return;
    if (Trim(appKey).empty()) {
        // As on the phone: without an application key the library never comes up.
        Log::Warning("Ad mediation: no application key, so the networks stay off");
        return;
    }
    After(kInitFrames, [] {
        Sdk().initialized = true;
        Sdk().initializationCompleted();
    });
}

bool IsInterstitialPlacementCapped(std::string_view placement) {
    return std::ranges::find(Sdk().cappedPlacements, placement) != Sdk().cappedPlacements.end();
}

bool IsInterstitialReady() {
    return Sdk().ready && !Sdk().showing;
}

void LoadInterstitial() {
    Record("loadInterstitial");
    State& sdk = Sdk();
    if (!sdk.initialized) {
        After(1, [] { Sdk().interstitial.loadFailed({510, "Load failed: the library is not initialised"}); });
        return;
    }
    // A load asked for while another is under way gets no answer of its own; the one `ready` or
    // `loadFailed` serves both.
    if (sdk.fill == AdFill::Silent || std::exchange(sdk.loading, true))
        return;
    After(kLoadFrames, [] {
        // The fill is read again when the answer is due, so a SetFill during the wait decides it.
        // Fail still loads here, and goes wrong only at the show.
        State& answering = Sdk();
        answering.loading = false;
        if (answering.fill == AdFill::NoFill) {
            answering.interstitial.loadFailed({509, "No ads to show"});
        } else if (answering.fill != AdFill::Silent) {
            answering.ready = true;
            answering.interstitial.ready();
        }
    });
}

void ShowInterstitial(std::string placement) {
    Record(fmt::format("showInterstitial {}", placement));
    State& sdk = Sdk();
    if (sdk.fill == AdFill::Silent)
        return;
    if (sdk.showing)
        return FailShow(520, "Show failed: an ad is showing already");
    if (IsInterstitialPlacementCapped(placement))
        return FailShow(524, "Show failed: the placement is capped");
    if (!sdk.ready)
        return FailShow(509, "Show failed: no ad is loaded");
    // Cleared at once, not in Open, so a second call during the wait fails with 509 instead of
    // opening twice. It also comes before the Fail case, so a failed show uses up the
    // advertisement.
    sdk.ready = false;
    if (sdk.fill == AdFill::Fail)
        return FailShow(510, "Show failed: the ad could not be played");
    After(kShowFrames, [placement = std::move(placement)]() mutable { Open(std::move(placement)); });
}

void OnApplicationPause(bool paused) {
    Record(fmt::format("onApplicationPause {}", paused));
}

Event<>& InitializationCompleted() {
    return Sdk().initializationCompleted;
}

InterstitialEvents& Interstitial() {
    return Sdk().interstitial;
}

void AdQualitySetUserConsent(bool consent) {
    Record(fmt::format("adQuality.setUserConsent {}", consent));
}

void AdQualityInitialize(std::string appKey, AdQualitySettings settings) {
    Record(fmt::format("adQuality.initialize {} {}", appKey, settings.userIdSet ? settings.userId : ""));
    // Whether the key is blank is settled now, and only the listener is kept for the answer.
    // Either callback may be unset.
    After(kAdQualityFrames, [empty = Trim(appKey).empty(), listener = std::move(settings.listener)] {
        if (empty && listener.onFailed)
            listener.onFailed(1, "The ad-quality component needs an application key");
        else if (!empty && listener.onSuccess)
            listener.onSuccess();
    });
}

void SetFill(AdFill fill) {
    Sdk().fill = fill;
}

AdFill Fill() {
    return Sdk().fill;
}

void SetCappedPlacements(std::vector<std::string> placements) {
    Sdk().cappedPlacements = std::move(placements);
}

const std::vector<std::string>& Calls() {
    return Sdk().calls;
}

bool IsShowing() {
    return Sdk().showing;
}

void Close() {
    State& sdk = Sdk();
    // A repeated call ends here, so one showing raises `closed` once.
    if (!std::exchange(sdk.showing, false))
        return;
    Destroy(sdk.screen);
    sdk.screen = nullptr;
    After(1, [] { Sdk().interstitial.closed(); });
}

// Reports the click a frame later and leaves the advertisement open; only Close takes it down.
void Click() {
    if (Sdk().showing)
        After(1, [] { Sdk().interstitial.clicked(); });
}

} // namespace plumette::MediationSdk
