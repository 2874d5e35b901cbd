#pragma once

#include "framework/core/Singleton.h"

namespace plumette {

class SceneTransition;

/// Covers and reveals the screen with the iris. It changes no screens: callers pair it with flow actions.
/// A request replaces the one before it, whose callback is then never called.
class SceneTransitionManager : public SingletonComponent<SceneTransitionManager> {
public:
    /// Default is the colour used last.
    enum class eColor { Default, Black, White };

    static constexpr float DEFAULT_TRANSITION_TIME = 1;

    bool IsScreenHidden() const;

    void HideScreenCutout(Vec3 position, Callback<> onDone = {}, float timeToHide = DEFAULT_TRANSITION_TIME,
                          eColor color = eColor::Default);
    void ShowScreenCutout(Vec3 position, Callback<> onDone = {}, float timeToShow = DEFAULT_TRANSITION_TIME,
                          eColor color = eColor::Default);
    void HideScreenImmediate(eColor color = eColor::Default);
    void ShowScreenImmediate();
    void ToggleTransition();
    /// Puts the colour that Default stands for in place of Default; any other colour becomes it.
    void SetColor(eColor& color);

protected:
    void Initialize() override;

private:
    SceneTransition& VisualIn(eColor color);

    eColor m_LastUsedColor = eColor::Black;
    Ref<SceneTransition> m_Transition;
};

} // namespace plumette
