/*
 * Drives start-up from OnFrame, which starts the listed module steps and then waits until
 * m_CurrentInitializer is null. StartStep sets that field, and the steps' reports clear it or halt
 * the sequence. After that the game initializer runs, and its success hides the screen and invokes
 * the closing actions. The helpers at the end bring in the start-up scene and copy or keep scene
 * objects.
 */
#include "framework/startup/AppInitializer.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "framework/startup/InitializationScreen.h"
#include "platform/storage/Preferences.h"

namespace plumette {
namespace {

constexpr std::string_view kGameInitializerPath = "Initialization/GameInitializer";
constexpr std::string_view kSceneLoaderKey = "Initialization.SceneLoader.IsEnabled";

} // namespace

void AppInitializer::Describe(Fields<AppInitializer>& fields) {
    fields.Add("m_ModuleInitializers", &AppInitializer::m_ModuleInitializers);
    fields.Add("m_PostInitializationActions", &AppInitializer::m_PostInitializationActions);
}

void AppInitializer::Show(const InitializationScreen& screenTemplate) {
    m_InitializationScreen = Instantiate(screenTemplate);
    // Destroying on the event, not right after Hide, lets a screen that overrides OnHidden raise
    // it later, for instance after a fade.
    m_InitializationScreen->Hidden.Add([](InitializationScreen& screen) { screen.Destroy(); });
    m_InitializationScreen->Show();
}

void AppInitializer::Quit() {
    Application::Quit();
}

void AppInitializer::OnFrame() {
    // Steps start whether or not the previous one has reported: with three of them, frames one to
    // three start them and frame four is the first that can reach InitializeGame.
    if (m_NextStep < m_ModuleInitializers.size()) {
        StartStep(m_ModuleInitializers[m_NextStep++].get());
    } else if (!m_CurrentInitializer) {
        // Disabling comes first so that no later frame runs InitializeGame again.
        SetEnabled(false);
        InitializeGame();
    }
}

void AppInitializer::StartStep(ModuleInitializer<>* step) {
    // The fields and handlers are set before Initialize, because a step may report from inside
    // that call and its report must not be overwritten. An empty entry leaves nothing to wait for.
    m_CurrentInitializer = step;
    m_IsHalted = false;
    if (!step)
        return;
    step->Failed.AddOnce(this, &AppInitializer::OnFailed);
    step->Succeeded.AddOnce(this, &AppInitializer::OnSucceeded);
    step->Initialize();
}

// Whichever step reports ends the wait for the last one, but a halt that the last step called is lifted only
// by that step's own success: another step's late report must not start the game past a vital failure.
void AppInitializer::OnSucceeded(ScriptableInitializer& step) {
    if (m_IsHalted && m_CurrentInitializer != &step)
        return;
    m_CurrentInitializer = nullptr;
    m_IsHalted = false;
}

// A halting failure counts only from the step started last: m_CurrentInitializer then stays set
// and OnFrame goes no further. A failure that does not halt ends the wait just as a success would,
// unless a halt is in force.
void AppInitializer::OnFailed(ScriptableInitializer& step) {
    if (step.HaltOnFailure())
        m_IsHalted = m_IsHalted || m_CurrentInitializer == &step;
    else if (!m_IsHalted)
        m_CurrentInitializer = nullptr;
}

void AppInitializer::InitializeGame() {
    m_GameInitializer = Resources::Load<GameInitializer>(kGameInitializerPath);
    if (!m_GameInitializer) {
        Log::Warning("Missing GameInitializer (\"Resources/{}\").", kGameInitializerPath);
        // A missing initializer counts as a success, or the screen would never be hidden.
        OnGameInitializerSuccess();
        return;
    }
    // Only success is listened for; until it comes, the screen stays and no closing action runs.
    m_GameInitializer->Succeeded.AddOnce(this, &AppInitializer::OnGameInitializerSuccess);
    m_GameInitializer->Initialize();
}

void AppInitializer::OnGameInitializerSuccess() {
    if (m_InitializationScreen)
        m_InitializationScreen->Hide();
    for (const auto& action : m_PostInitializationActions) {
        if (action)
            action->Invoke();
    }
}

bool InitializationSceneLoader::IsEnabled() {
    // Enabled unless a stored value says otherwise.
    return Preferences::GetInt(kSceneLoaderKey, 1) == 1;
}

void InitializationSceneLoader::SetIsEnabled(bool enabled) {
    Preferences::SetInt(kSceneLoaderKey, enabled ? 1 : 0);
}

void InitializationSceneLoader::InitializeOnLoad() {
    // Additive loading keeps the scene that the game was started from.
    if (Scenes::Active().Name() != kSceneName && IsEnabled())
        Scenes::Load(kSceneName, LoadMode::Additive);
}

// Empty entries are dropped, so a copy's index may differ from its target's.
std::vector<Ref<SceneObject>> InitializerUtility::Instantiate(const std::vector<Ref<SceneObject>>& targets) {
    std::vector<Ref<SceneObject>> copies;
    for (const auto& target : targets) {
        if (target)
            copies.push_back(plumette::Instantiate(*target));
    }
    return copies;
}

void InitializerUtility::DontDestroyOnLoad(const std::vector<Ref<SceneObject>>& targets) {
    for (const auto& target : targets) {
        if (target)
            target->KeepAcrossLoads();
    }
}

} // namespace plumette
