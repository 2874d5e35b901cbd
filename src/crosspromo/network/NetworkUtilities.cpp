/*
 * Takes dates from the validated time but unix times from the device's clock. The stopwatch builds
 * on the latter, so changing the device's clock shifts its results. The rest rounds numbers,
 * passes app pauses on to a static event and makes sprites from textures.
 */
#include "crosspromo/network/NetworkUtilities.h"

#include "data/time/ValidatedTime.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "platform/device/Clock.h"

#include <cmath>

namespace plumette {
namespace Timestamp {

DateTime GetDateTime() {
    return ValidatedTime::UtcTime().Date();
}

DateTime GetUTCDateTime() {
    return ValidatedTime::UtcTime();
}

double GetUnixTimestamp() {
    return std::trunc(GetUnixTimestampUnTruncated());
}

double GetUnixTimestampUnTruncated() {
    return (Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
}

} // namespace Timestamp

namespace {

double Now(bool unTruncated) {
    return unTruncated ? Timestamp::GetUnixTimestampUnTruncated() : Timestamp::GetUnixTimestamp();
}

} // namespace

void DurationTracker::Begin(bool unTruncated) {
    m_StartTime = Now(unTruncated);
}

// The flag should match the one given to Begin: a start at 10.9 truncated to 10 and an untruncated
// end at 11.2 give 1.2, not 0.3.
double DurationTracker::End(bool unTruncated) {
    const double elapsed = Now(unTruncated) - m_StartTime;
    m_StartTime = m_EndTime = 0;
    return elapsed;
}

double DurationTracker::CurrentTimeElapsed(bool unTruncated) {
    m_EndTime = Now(unTruncated);
    return m_EndTime - m_StartTime;
}

namespace MathExtensions {

double Truncate(double v) {
    return std::trunc(v);
}

float TruncateToTwoDecimals(float v) {
    // Rounds despite its name: 1.239 gives 1.24, where TruncateTwoDecimalsNoRounding gives 1.23.
    return static_cast<float>(std::round(double{v} * PERCENTAGE) / PERCENTAGE);
}

float TruncateTwoDecimalsNoRounding(float v) {
    return std::trunc(v * PERCENTAGE) / PERCENTAGE;
}

} // namespace MathExtensions

void BehaviourHelper::Describe(Fields<BehaviourHelper>& fields) {
    fields.Inherit<SingletonComponentBase>();
}

void BehaviourHelper::Init() {
    PrewarmInstance();
}

void BehaviourHelper::Initialize() {
    if (IsInstanceNull())
        SingletonComponent::Initialize();
    // Without this the object would go with its scene, and later pauses would no longer reach the
    // event.
    Object().KeepAcrossLoads();
}

void BehaviourHelper::OnAppPause(bool paused) {
    OnApplicationPaused(paused);
}

namespace GraphicExtensions {

std::shared_ptr<Sprite> SpriteFromTexture(const std::shared_ptr<Texture>& texture) {
    // A null texture gives a null sprite.
    return texture ? Sprite::Create(texture) : nullptr;
}

} // namespace GraphicExtensions
} // namespace plumette
