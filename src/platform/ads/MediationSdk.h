#pragma once

#include "base/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace plumette {

/// What the desktop's ad networks do when they are asked for an interstitial.
enum class AdFill {
    /// Load, open, and wait for the close control.
    Fill,
    /// Every load fails: there is no ad.
    NoFill,
    /// Loads and shows are never answered.
    Silent,
    /// Loads succeed, and every show fails.
    Fail,
};

struct MediationError {
    int code = 0;
    std::string description;
};

struct ImpressionData {
    std::string adNetwork;
    std::string placement;
};

/// How the ad-quality component reports its start.
struct AdQualityInitListener {
    std::function<void()> onSuccess;
    std::function<void(int code, const std::string& message)> onFailed;
};

struct AdQualitySettings {
    std::string userId;
    bool userIdSet = false;
    bool testMode = false;
    /// 0 none, 1 error, 2 warning, 3 info, 4 debug, 5 verbose.
    int logLevel = 1;
    AdQualityInitListener listener;
};

/// The phone's ad mediation library, in desktop form. Its answers come in later frames, on the main thread,
/// and an interstitial is a full-screen picture of our own with a close control, drawn over everything.
namespace MediationSdk {

// The agent.
void SetConsent(bool consent);
void SetMetaData(std::string key, std::string value);
void Init(std::string appKey);
bool IsInterstitialPlacementCapped(std::string_view placement);
bool IsInterstitialReady();
void LoadInterstitial();
void ShowInterstitial(std::string placement);
void OnApplicationPause(bool paused);

/// Raised once, some frames after Init.
Event<>& InitializationCompleted();

struct InterstitialEvents {
    Event<> ready;
    Event<const MediationError&> loadFailed;
    Event<> opened;
    Event<> closed;
    Event<const MediationError&> showFailed;
    Event<const ImpressionData&> impressionSucceeded;
    Event<> clicked;
};
InterstitialEvents& Interstitial();

// The ad-quality component.
void AdQualitySetUserConsent(bool consent);
void AdQualityInitialize(std::string appKey, AdQualitySettings settings);

// The desktop's controls. The fill starts as the setting "adMediation.fill" says.

void SetFill(AdFill fill);
AdFill Fill();
/// Placements that report capped from now on.
void SetCappedPlacements(std::vector<std::string> placements);
/// Every call that the game has made, in order, written as "setMetaData do_not_sell true".
const std::vector<std::string>& Calls();
/// An interstitial has opened and is not closed yet.
bool IsShowing();
/// Presses the close control of the showing interstitial.
void Close();
/// Taps the showing interstitial's picture.
void Click();

} // namespace MediationSdk
} // namespace plumette
