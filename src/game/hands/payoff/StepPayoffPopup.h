#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/flow/View.h"
#include "game/GameEnums.h"

#include <vector>

namespace plumette {

class AlignToRenderer;
class LocalizedText;

/// A word of praise over a club design's step that has just been met, with a burst of hearts when that
/// completes the nail. It closes itself.
class StepPayoffPopup : public View {
public:
    /// What was matched. Callers may pass one under kIconParameterName; the popup looks the same without.
    struct IconData {
        std::string ItemID;
        eNailViewActivity ActivityView{};
    };

    static constexpr const char* kOpenAction = "GO_TO_STEP_PAYOFF_POPUP";
    static constexpr const char* kIconParameterName = "icon_anchor";

    static void Describe(Fields<StepPayoffPopup>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OpenView(const ValueTable& parameters) override;

protected:
    void OnDestroy() override;

private:
    void PlayHeartBurst();

    Ref<Transform> m_ZoomAnchor;
    Ref<LocalizedText> m_Text;
    std::vector<Ref<AlignToRenderer>> m_Hearts;
    AudioClipPtr m_LastStepPayoffSFX;
    /// String keys, in the order of the spoken lines.
    std::vector<std::string> m_Words;
    bool m_LastStep = false;
    int m_RandomTextChoice = 0;
};

} // namespace plumette
