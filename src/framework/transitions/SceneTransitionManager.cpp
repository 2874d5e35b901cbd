/*
 * Turns requests to cover or reveal the screen into calls on a single iris, adding the colour and
 * the sounds. Requests that take a colour go through VisualIn, which resolves Default and selects
 * the renderer; the timing and the hidden state belong to the iris.
 */
#include "framework/transitions/SceneTransitionManager.h"

#include "engine/scene/Templates.h"
#include "framework/transitions/SceneTransition.h"
#include "media/audio/AudioManager.h"
#include "toolkit/timing/DelayCall.h"

namespace plumette {
namespace {

constexpr float HIDE_SCREEN_SFX_DELAY = 0.25f;
constexpr const char* OPEN_SFX = "ZQVS_UI_IrisOpen";
constexpr const char* CLOSE_SFX = "ZQVS_UI_IrisClose";

} // namespace

void SceneTransitionManager::Initialize() {
    SingletonComponent::Initialize();
    // Made at once, so that no request can come before there is an iris to answer it.
    m_Transition =
        Templates::Instantiate("Transitions/SceneTransition", &Object())->GetComponent<SceneTransition>();
}

bool SceneTransitionManager::IsScreenHidden() const {
    return m_Transition->IsScreenHidden();
}

void SceneTransitionManager::SetColor(eColor& color) {
    // After a white request, Default gives white until another colour is named.
    if (color == eColor::Default)
        color = m_LastUsedColor;
    else
        m_LastUsedColor = color;
}

SceneTransition& SceneTransitionManager::VisualIn(eColor color) {
    SetColor(color);
    m_Transition->UseWhite(color == eColor::White);
    return *m_Transition;
}

void SceneTransitionManager::HideScreenCutout(Vec3 position, Callback<> onDone, float timeToHide,
                                              eColor color) {
    // Nothing ties this delay to the cut-out, so the sound also plays when the hide takes less
    // than 0.25 s or the screen is hidden already.
    DelayCall::BySeconds(HIDE_SCREEN_SFX_DELAY, [] { AudioManager::Instance().PlaySFX(CLOSE_SFX); });
    VisualIn(color).StartCutout(true, position, timeToHide, std::move(onDone));
}

void SceneTransitionManager::ShowScreenCutout(Vec3 position, Callback<> onDone, float timeToShow,
                                              eColor color) {
    AudioManager::Instance().PlaySFX(OPEN_SFX);
    VisualIn(color).StartCutout(false, position, timeToShow, std::move(onDone));
}

void SceneTransitionManager::HideScreenImmediate(eColor color) {
    VisualIn(color).JumpTo(true);
}

void SceneTransitionManager::ShowScreenImmediate() {
    // Skips VisualIn so that the renderer now showing is the one that JumpTo switches off.
    m_Transition->JumpTo(false);
}

void SceneTransitionManager::ToggleTransition() {
    // Runs in black without touching m_LastUsedColor. The zero position centres the hole, at 0.5
    // on both axes.
    m_Transition->UseWhite(false);
    m_Transition->StartCutout(!IsScreenHidden(), {}, DEFAULT_TRANSITION_TIME, {});
}

} // namespace plumette
