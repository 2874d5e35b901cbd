#pragma once

#include "framework/core/Observer.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

class UIButton;

/// Plumette behind her desk, or beside the photo choice: chains her clips into waves and rests.
/// Start from the template "Menu/DeskPlumette".
class ZQDeskAnimation : public SubjectObserver {
public:
    static constexpr const char* ZQ_PHOTO_START_ANIM = "PhotostepBasicToWave";
    static constexpr const char* DEFAULT_LAYER = "Default";

    static void Describe(Fields<ZQDeskAnimation>& fields);

    void Initialize(std::string_view layer);
    void Activate() { m_ZQAnimator->ToggleRoot(true); }
    void Deactivate() { m_ZQAnimator->ToggleRoot(false); }

    void Play(std::string clip, AnimationParameters parameters = {});
    void PlayIdle();
    /// She rises from behind the desk and waves.
    void PlayDeskInSequence(float restSeconds, Callback<> onLoopCompleted, Callback<> onSequenceCompleted);
    /// With a rest she waves again after each one, and the sequence never completes.
    void PlaySequence(std::string firstClip, float restSeconds, Callback<> onLoopCompleted = {},
                      Callback<> onSequenceCompleted = {});
    void StartPhotoZQWave() { Play(ZQ_PHOTO_START_ANIM); }
    /// Only while she is at rest.
    void StartDeskZQWave();

    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnFrame() override { m_ZQIdleTimer.Update(); }

private:
    void OnClipEnded(std::string_view clip);
    void EndLoop(std::string endClip);
    void EndSequence(Callback<> repeat);

    Ref<UIButton> m_DeskWaveButton;
    Ref<VeltoAnimator> m_ZQAnimator;

    float m_InBetweenSequenceTime = 0;
    Timer m_ZQIdleTimer;
    Callback<> m_OnLoopCompleted;
    Callback<> m_OnSequenceCompleted;
};

} // namespace plumette
