#pragma once

#include "framework/flow/View.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class AdStatusListener;

/// Tries to show an ad at "IntroVideo" and goes on, once, when it closes, fails or takes too long.
class AdvertisementIntroView : public View {
public:
    static constexpr std::string_view LOCATION = "IntroVideo";

    static void Describe(Fields<AdvertisementIntroView>& fields);

    virtual void OnInterstitialClick() {}
    virtual void GoToNextScene();
    void GoToNextSceneClose() { GoToNextScene(); }
    void StopTimer() { m_TimeOut.Stop(); }

    bool IsGoingOn() const { return m_IsGoingOn; }
    const Timer& TimeOut() const { return m_TimeOut; }

protected:
    void OnViewOpened() override;
    void OnFrame() override { m_TimeOut.Update(); }
    void OnDestroy() override;

private:
    void OnPreloadResult(bool success, const std::string& location);
    void OnAdStatusReceived(AdStatusListener& listener);
    Routine GoOnWhenTheFlowIsFree();

    std::string m_ActionKey;
    Timer m_TimeOut;
    bool m_IsGoingOn = false;
    RoutineHandle m_WaitRoutine;
};

} // namespace plumette
