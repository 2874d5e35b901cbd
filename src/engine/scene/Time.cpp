/*
 * Keeps one clock with a scaled and an unscaled time, which move together in Advance and are only
 * read by the getters, so all code within a frame sees the same values.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace plumette::Time {
namespace {

constexpr float kShortestFrameSeconds = 1e-5f;
constexpr float kLongestFrameSeconds = 1.0f / 3;

struct {
    float delta = 1.0f / 30;
    float unscaledDelta = 1.0f / 30;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    int frame = 0;
} g_Clock;

} // namespace

float Delta() {
    return g_Clock.delta;
}

float UnscaledDelta() {
    return g_Clock.unscaledDelta;
}

double Now() {
    return g_Clock.now;
}

double UnscaledNow() {
    return g_Clock.unscaledNow;
}

int FrameCount() {
    return g_Clock.frame;
}

float Scale() {
    return g_Clock.scale;
}

// Takes effect on the frame length at the next Advance. A negative scale becomes 0: game time may
// stop but not run back.
void SetScale(float scale) {
    g_Clock.scale = std::max(scale, 0.0f);
}

void Advance(float seconds) {
    g_Clock.unscaledDelta = std::max(seconds, kShortestFrameSeconds);
    // The cap comes before the scale: 0.5 s at scale 2 gives 0.667, not 1, while the unscaled time
    // moves by the full 0.5.
    g_Clock.delta = std::min(g_Clock.unscaledDelta, kLongestFrameSeconds) * g_Clock.scale;
    g_Clock.unscaledNow += g_Clock.unscaledDelta;
    g_Clock.now += g_Clock.delta;
    ++g_Clock.frame;
}

void Restart() {
    g_Clock = {};
}

} // namespace plumette::Time
