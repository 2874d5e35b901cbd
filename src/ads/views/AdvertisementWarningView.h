#pragma once

#include "ads/config/AdConfig.h"
#include "engine/scene/Scenes.h"
#include "framework/flow/View.h"
#include "parents/gate/AgeGate.h"

namespace plumette {

/// A stop before the first screen: from the advertising configuration and the stored birth year, it shows
/// a message, a parental gate, both, or nothing, and then moves on, once.
class AdvertisementWarningView : public View {
public:
    using eWarningViewAction = AdvertisementAdConfig::eWarningViewAction;
    static constexpr std::string_view PASSED_AGE_GATE_KEY = "PASSED_ADVERTISEMENT_AGEGATE";
    static constexpr std::string_view BIRTH_YEAR_KEY = "BIRTHYEAR";

    static void Describe(Fields<AdvertisementWarningView>& fields);

    /// Each time a warning view leaves.
    static inline Event<> OnDidPassAdWarningView;

    virtual void ShowAdvertisementMessageBox(eWarningViewAction action);
    virtual void TriggerNextSceneFlowAction();
    void ShowAdvertisementAgeGate();

    bool HasLeft() const { return m_HasLeft; }

protected:
    void OnViewOpened() override;

private:
    void OnMessageBoxClosed(eWarningViewAction action);
    void OnAgeGateSucceeded();
    void OnAgeGateClosed(AgeGate::eResult result);

    std::string m_NextSceneActionKey = "GO_TO_MAIN_MENU";
    LoadMode m_SceneLoadingMode = LoadMode::Additive;
    std::string m_DialogMessageKey = "AGEGATE_DISABLE_ADS";
    bool m_HasLeft = false;
};

} // namespace plumette
