#include "toolkit/timing/DelayCall.h"

#include "base/EmptyRefError.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "framework/core/Veltolog.h"
#include "platform/PerRun.h"
#include "toolkit/timing/UpdateRunner.h"

#include <fmt/format.h>

namespace plumette::DelayCall {
namespace {

constexpr int kLastID = 65535;
/// Names a timed call in its failure message; builds for players keep no names.
constexpr std::string_view kTargetName = "[Non-Debug Build]";

/// A slot for one timed call, reused once it is complete.
struct TimeDelayedCall {
    float SecondsRemaining = 0;
    bool IsComplete = false;
    /// Keeps the slot from being reused by its own callback, even one that cancels itself.
    bool IsRunning = false;
    int ID = 0;
    std::string Tag;
    DelayedDelegate Call;
};

std::vector<DelayedDelegate> s_QueuedDelayedInvoke;
std::vector<DelayedDelegate> s_DelayedInvoke;
std::vector<TimeDelayedCall> s_TimeDelayedCalls;
int s_NextID = 0;

void InvokeDelayedCalls();
void TimedCallsUpdate();
bool s_DelayedSubscribed = false;
bool s_TimedCallsUpdateSubscribed = false;
bool s_DroppedAtStop = false;

/// The calls belong to their run: those still waiting when the platform stops are dropped, so that none runs
/// in the next run, on what its own run left.
void DropAtStop() {
    if (std::exchange(s_DroppedAtStop, true))
        return;
    AtPlatformStop([] {
        s_QueuedDelayedInvoke.clear();
        s_DelayedInvoke.clear();
        s_TimeDelayedCalls.clear();
        UpdateRunner::UpdateCallback.Remove(&InvokeDelayedCalls);
        UpdateRunner::UpdateCallback.Remove(&TimedCallsUpdate);
        s_DelayedSubscribed = s_TimedCallsUpdateSubscribed = s_DroppedAtStop = false;
    });
}

/// The runner's object may have gone, with every object, since the tick was added: each new call brings it
/// back, or the calls waiting on the tick would never run.
void Subscribe(void (*tick)(), bool& subscribed) {
    DropAtStop();
    UpdateRunner::CreateInstance();
    if (!std::exchange(subscribed, true))
        UpdateRunner::UpdateCallback.Add(tick);
}

// Each call is guarded on its own: one that throws must not drop the calls that others queued behind it.
void Invoke(const DelayedDelegate& callback) {
    try {
        callback();
    } catch (const EmptyRefError& failure) {
        Veltolog::LogError(fmt::format("The object behind a delayed callback was destroyed ({}). Cancel the "
                                       "requests that are no longer needed before cleaning up.",
                                       failure.what()));
    } catch (const std::exception& failure) {
        Veltolog::LogException(failure);
    }
}

void InvokeTimed(const DelayedDelegate& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Veltolog::LogError(fmt::format("Unable to invoke delayed call '{}' as an exception was thrown\n{}",
                                       kTargetName, failure.what()));
    }
}

void InvokeDelayedCalls() {
    std::ranges::for_each(s_DelayedInvoke, Invoke);
    s_DelayedInvoke.clear();
    s_DelayedInvoke.swap(s_QueuedDelayedInvoke);
    if (s_DelayedInvoke.empty()) {
        UpdateRunner::UpdateCallback.Remove(&InvokeDelayedCalls);
        s_DelayedSubscribed = false;
    }
}

void TimedCallsUpdate() {
    bool anyPending = false;
    // By index: a callback may add slots.
    for (std::size_t i = 0; i < s_TimeDelayedCalls.size(); ++i) {
        TimeDelayedCall& call = s_TimeDelayedCalls[i];
        if (call.IsComplete)
            continue;
        anyPending = true;
        call.SecondsRemaining -= Time::Delta();
        if (call.SecondsRemaining > 0) {
            World::WakeIn(call.SecondsRemaining, true);
            continue;
        }
        call.IsRunning = true;
        InvokeTimed(std::exchange(call.Call, nullptr));
        s_TimeDelayedCalls[i].IsRunning = false;
        s_TimeDelayedCalls[i].IsComplete = true;
    }
    if (!anyPending) {
        UpdateRunner::UpdateCallback.Remove(&TimedCallsUpdate);
        s_TimedCallsUpdateSubscribed = false;
    }
}

void Cancel(TimeDelayedCall& call) {
    call.IsComplete = true;
    call.Call = nullptr;
}

} // namespace

void ByOneFrame(DelayedDelegate callback) {
    World::WakeIn(0);
    s_QueuedDelayedInvoke.push_back(std::move(callback));
    Subscribe(&InvokeDelayedCalls, s_DelayedSubscribed);
}

int BySeconds(float length, DelayedDelegate callback, std::string_view tag) {
    s_NextID = s_NextID % kLastID + 1;
    TimeDelayedCall call{
        .SecondsRemaining = length, .ID = s_NextID, .Tag = std::string(tag), .Call = std::move(callback)};
    const auto free = std::ranges::find_if(
        s_TimeDelayedCalls, [](const auto& slot) { return slot.IsComplete && !slot.IsRunning; });
    if (free == s_TimeDelayedCalls.end())
        s_TimeDelayedCalls.push_back(std::move(call));
    else
        *free = std::move(call);
    Subscribe(&TimedCallsUpdate, s_TimedCallsUpdateSubscribed);
    return s_NextID;
}

bool CancelWithID(int callID) {
    for (TimeDelayedCall& call : s_TimeDelayedCalls) {
        if (!call.IsComplete && call.ID == callID) {
            Cancel(call);
            return true;
        }
    }
    return false;
}

bool CancelWithTag(std::string_view callTag) {
    bool any = false;
    for (TimeDelayedCall& call : s_TimeDelayedCalls) {
        if (!call.IsComplete && !callTag.empty() && call.Tag == callTag) {
            Cancel(call);
            any = true;
        }
    }
    return any;
}

} // namespace plumette::DelayCall
