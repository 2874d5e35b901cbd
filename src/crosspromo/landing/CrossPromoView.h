#pragma once

#include "framework/flow/View.h"

namespace plumette {

class ActionUIButton;
class CrossPromoConfiguration;
class Material;
class Renderer;

/// The landing page: it fades in from white, shows the tray at "LandingPage", plays its own music and moves
/// on with NEXT_ACTION when the continue button is tapped, or at once when the document or the location's
/// rules skip it.
class CrossPromoView : public View {
public:
    static constexpr const char* TIME_SPENT_EVENT = "CrossPromo.CrossPromoScene.TimeSpent";
    static constexpr const char* IMPRESSIONS_EVENT = "CrossPromo.CrossPromoScene.Impressions";
    static constexpr const char* CONTINUE_EVENT = "CrossPromo.CrossPromoScene.ContinueButtonPressed";
    static constexpr const char* NEXT_ACTION = "NEXT_ACTION";
    static constexpr const char* LOCATION = "LandingPage";

    static void Describe(Fields<CrossPromoView>& fields);

    bool ShouldSkipLandingPage() const;
    void OnViewLoaded(const ValueTable& parameters) override;
    virtual void TriggerLandingPageNextAction();
    void OnContinueButtonFired();
    void ConfigurationUpdated(const CrossPromoConfiguration& config);
    void PlayCrossPromoMusic();

    float FadeDuration() const { return m_FadeDuration; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnViewOpened() override;
    void OnViewClosed() override;

    Ref<ActionUIButton> m_CenterContinueButton;
    Ref<Renderer> m_WhiteScreenRenderer;

private:
    std::shared_ptr<Material> m_WhiteScreenMaterial;
    float m_FadeTimer = 0;
    bool m_ActivateFade = false;
    float m_FadeDuration = 1;
};

/// The game's landing page, which also stops its music when it closes.
class ZQVCrossPromoView : public CrossPromoView {
protected:
    void OnViewClosed() override;
};

} // namespace plumette
