#pragma once

// Small helpers that the studio network's modules share.

#include "base/DateTime.h"
#include "base/Event.h"
#include "framework/core/Singleton.h"

#include <memory>

namespace plumette {

class Sprite;
class Texture;

/// Dates by the trusted clock, and unix times by the device's.
namespace Timestamp {

/// Midnight of the trusted UTC date.
DateTime GetDateTime();
DateTime GetUTCDateTime();
/// Whole seconds since 1970-01-01 by the device's UTC clock.
double GetUnixTimestamp();
double GetUnixTimestampUnTruncated();

} // namespace Timestamp

/// A stopwatch in unix seconds.
class DurationTracker {
public:
    void Begin(bool unTruncated = false);
    /// The time since Begin; both times are then cleared, so a second call measures from 1970.
    double End(bool unTruncated = false);
    /// The time since Begin, which keeps running.
    double CurrentTimeElapsed(bool unTruncated = false);

private:
    double m_StartTime = 0;
    double m_EndTime = 0;
};

namespace MathExtensions {

constexpr int PERCENTAGE = 100;

/// Drops the fraction, towards zero.
double Truncate(double v);
/// The nearest hundredth, halves away from zero.
float TruncateToTwoDecimals(float v);
/// Drops what lies beyond the hundredths, towards zero.
float TruncateTwoDecimalsNoRounding(float v);

} // namespace MathExtensions

/// Tells the network's modules when the app goes to the background and comes back.
class BehaviourHelper : public SingletonComponent<BehaviourHelper> {
public:
    static void Describe(Fields<BehaviourHelper>& fields);
    /// Makes the object now.
    static void Init();

    /// True on the way to the background, false on the way back.
    static inline Event<bool> OnApplicationPaused;

protected:
    void Initialize() override;
    void OnAppPause(bool paused) override;
};

namespace GraphicExtensions {

/// The whole texture, pivot in the middle, one pixel to the unit.
std::shared_ptr<Sprite> SpriteFromTexture(const std::shared_ptr<Texture>& texture);

} // namespace GraphicExtensions
} // namespace plumette
