#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "toolkit/timing/Timer.h"

#include <string>
#include <vector>

namespace plumette {

class Renderer;
class UIButton;
class VeltoAnimator;
class ZQVHint;

/// The large gift, which bursts at the third tap.
class PayoffGift : public Component {
public:
    static void Describe(Fields<PayoffGift>& fields);

    PayoffGift();

    void Show(Callback<> onShown = {});
    /// From now on it answers taps.
    void Initialize(Callback<> onGiftOpened);

    /// "Red", "Blue", "Purple" or "FTUX".
    std::string GiftColor;

protected:
    void OnStart() override;
    void OnFrame() override { m_Reaction.Update(); }

private:
    void TapGift();
    void UnlockReward();
    void React(const std::string& clip, std::string_view sound);
    void OnReactionEnded();

    Ref<ZQVHint> m_TapHint;
    bool m_PlayOnAwake = false;
    Ref<UIButton> m_GiftUIButton;
    Ref<VeltoAnimator> m_GiftAnimator;
    std::vector<Ref<Renderer>> m_BasicGiftVisuals, m_RedGiftVisuals, m_BlueGiftVisuals, m_PurpleGiftVisuals;

    int m_NumberOfTapGift = 0;
    Timer m_Reaction;
    Callback<> m_OnShown;
    Callback<> m_OnCompleteGiftReveal;
};

} // namespace plumette
