#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace plumette {

class Bloop;
class BoundedText;
class LocalizedText;
class Texture;
class VeltoSprite;

/// The bar and the countdown on the club-design card, until the next designs come.
class DailyManiTimer : public Component {
public:
    static void Describe(Fields<DailyManiTimer>& fields);

    /// hh:mm:ss, with all the hours.
    static std::string FormatCountdown(TimeSpan remaining);
    /// How full the bar is, from 0 to 1.
    static float Fill(TimeSpan remaining, int timerMinutes);

    void Initialize();
    void Refresh();
    void UpdateState(bool activeState, bool canPlaySFX, bool isOnBoarding);

private:
    void PopIn();
    void ShowOnBoardingText();
    void ColorBar(bool isOnBoarding);

    Ref<BoundedText> m_DailyRefreshText;
    Ref<LocalizedText> m_OnBoardingText, m_ClubText;
    Ref<VeltoSprite> m_TimerSprite, m_BackgroundSprite;
    std::vector<Ref<VeltoSprite>> m_TimerFullRampSprites;
    Ref<Transform> m_OnBoardingAnchor, m_ClubAnchor;
    // Where the bar ends when it is empty and when it is full.
    Ref<Transform> m_EmptyAnchor, m_FullAnchor;
    std::shared_ptr<Texture> m_OnBoardingEmptyTexture, m_OnBoardingFullTexture;
    std::shared_ptr<Texture> m_ClubEmptyTexture, m_ClubFullTexture;
    Ref<Bloop> m_Bloop;

    bool m_CanPlaySFX = false;
    std::string m_Countdown;
};

} // namespace plumette
