#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/Templates.h"
#include "framework/startup/ModuleInitializer.h"

namespace plumette {

class InitializationScreen;

/// Runs start-up: one step a frame without waiting for the one before, then, when the last has reported,
/// the game initializer and the actions that follow it.
class AppInitializer : public Component {
public:
    static void Describe(Fields<AppInitializer>& fields);

    /// Shows a copy of the template until start-up has succeeded.
    static void Show(const InitializationScreen& screenTemplate);
    /// Ends the game after the current frame.
    static void Quit();

protected:
    void OnFrame() override;

private:
    void StartStep(ModuleInitializer<>* step);
    void OnSucceeded(ScriptableInitializer& step);
    void OnFailed(ScriptableInitializer& step);
    void InitializeGame();
    void OnGameInitializerSuccess();

    static inline Ref<InitializationScreen> m_InitializationScreen;

    std::vector<std::shared_ptr<ModuleInitializer<>>> m_ModuleInitializers;
    std::vector<std::shared_ptr<ScriptableAction>> m_PostInitializationActions;
    std::size_t m_NextStep = 0;
    Ref<ScriptableInitializer> m_CurrentInitializer;
    /// The current step failed and halts the sequence.
    bool m_IsHalted = false;
    std::shared_ptr<GameInitializer> m_GameInitializer;
};

/// Makes sure that the start-up scene is there when the game is started from another scene.
namespace InitializationSceneLoader {

constexpr std::string_view kSceneName = "Initialization";

bool IsEnabled();
void SetIsEnabled(bool enabled);
void InitializeOnLoad();

} // namespace InitializationSceneLoader

/// For steps that make scene objects.
namespace InitializerUtility {

/// A new copy of the settings asset or the template of type T at the path, which itself stays as it is;
/// null for an empty path, or when there is none of that type there.
template <class T>
auto CreateResourceInstance(std::string_view path) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        const std::shared_ptr<Template> source = path.empty() ? nullptr : Resources::Load<Template>(path);
        return source ? plumette::Instantiate(source->Root()) : Ref<SceneObject>();
    } else {
        static_assert(std::is_base_of_v<SettingsAsset, T>, "a settings asset or a template");
        const std::shared_ptr<T> source = path.empty() ? nullptr : Resources::Load<T>(path);
        return source ? SettingsAsset::Copy(*source) : std::shared_ptr<T>();
    }
}

/// Copies of the templates, without the empty entries.
std::vector<Ref<SceneObject>> Instantiate(const std::vector<Ref<SceneObject>>& targets);
void DontDestroyOnLoad(const std::vector<Ref<SceneObject>>& targets);

} // namespace InitializerUtility
} // namespace plumette
