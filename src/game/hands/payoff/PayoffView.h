#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/flow/View.h"
#include "toolkit/timing/Timer.h"

#include <vector>

namespace plumette {

class ParticleSystem;
class PayoffFlash;
class Renderer;
class TimelinePlayer;
class ZQPayoffAnimator;

/// The photo shoot that ends a design. It saves the design to the album, shows close-ups between white
/// flashes and then the whole hand in confetti, and leaves for the gift, the album or the main menu.
class PayoffView : public View {
public:
    static void Describe(Fields<PayoffView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnViewClosed() override;

private:
    /// Deals the numbers below a count in random order, and starts again when they have run out.
    class Bag {
    public:
        int Draw(int count);

    private:
        std::vector<int> m_Left;
    };

    void PlayCompletionLine();
    Routine SaveNails();
    void OnFlashDelayDone();
    void RandomZoomAndRotateOnFinger();
    void FlashSequenceComplete();
    /// For the gift, the album or the main menu.
    void Leave();
    void StartRewardPayoff();
    void HideScreenMainMenu();
    void UnloadEverything();

    Ref<PayoffFlash> m_Flash;
    Ref<ParticleSystem> m_ConfettiSystem, m_PayoffParticles;
    Ref<Renderer> m_PayoffBackground;
    Ref<TimelinePlayer> m_PayoffDirector;
    Ref<ZQPayoffAnimator> m_PayoffAnimator;
    AudioClipPtr m_PayoffJingle, m_ManiPayoffSFX, m_PediPayoffSFX;

    Timer m_FlashTimer;
    Bag m_Rotations, m_Zooms, m_Fingers;
    /// The close-ups shown so far, and one more once the whole hand has been.
    int m_FlashCounter = 0;
    int m_NumberOfFlashes = 0;
    /// The album could not keep the design.
    bool m_IsDesignLost = false;
};

} // namespace plumette
