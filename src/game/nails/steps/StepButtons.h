#pragma once

#include "game/GameEnums.h"
#include "game/scene/buttons/HomeButton.h"
#include "ui/widgets/ActionUIButton.h"

namespace plumette {

/// A step's next or back button. A club design hides both, and fires the next button itself: that then
/// leads to the first later step that the nail has not met, or to the whole hand.
class NextModeButton : public ActionUIButton {
public:
    static constexpr std::string_view ACTION_NEXT = "NEXT";

    /// The action that opens a step.
    static std::string GetActivityActionKey(eNailViewActivity activityId);
    /// In a club design, which has no top coat. SHAPES stands for none.
    static eNailViewActivity FindNextActivity(eNailViewActivity targetActivity);

    void Initialize(eNailViewActivity currentActivity);

private:
    void SetupNextActivity(eNailViewActivity next);
};

/// The tick beside the home button: leaves the design for the main menu.
class OkButton : public CancelButton {
public:
    void OnButtonFire() override;
};

/// Shows an overlay while it is held down.
class DailyManiUIButton : public UIButton {
public:
    static void Describe(Fields<DailyManiUIButton>& fields);

    void SwitchSprite(std::string_view name) override;
    /// It starts with the look that its scene gives it.
    void RefreshVisualStartState() override {}

private:
    Ref<SceneObject> m_Overlay;
};

} // namespace plumette
