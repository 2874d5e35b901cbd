#pragma once

#include "framework/flow/View.h"

#include <memory>

namespace plumette {

class DailyManiCard;
class ExitMainMenuEvent;
class PulseObject;
class UIButton;

/// The salon. It owns the ways out; what happens during a visit is up to the MainMenuContext beside it.
class MainMenuView : public View {
public:
    static void Describe(Fields<MainMenuView>& fields);

    MainMenuView();
    ~MainMenuView() override;

    void OnViewLoaded(const ValueTable& parameters) override;
    void CloseView(const ValueTable& parameters) override;

protected:
    void OnViewOpened() override;
    void OnDestroy() override;

private:
    void GoToMatchThis();
    void GoToFreeStyle();
    void SettingsButtonFired();
    void GoToSettings();
    void DailyResetAction();
    void LogExit();

    Ref<UIButton> m_DailyManiButton;
    Ref<PulseObject> m_DailyManiPulse;
    Ref<DailyManiCard> m_DailyManiCard;
    Ref<UIButton> m_FreeStyleButton;
    Ref<PulseObject> m_FreeStylePulse;
    Ref<UIButton> m_SettingsButton;

    std::unique_ptr<ExitMainMenuEvent> m_ExitEvent;
};

} // namespace plumette
