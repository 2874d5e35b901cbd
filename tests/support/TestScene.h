#pragma once

// Helpers for tests that run the real engine without a window.

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

#include <filesystem>

namespace plumette {

constexpr float kTestFrameSeconds = 1.0f / 30;

void StepFrames(int count = 1);
/// Steps whole frames that add up to about this time.
void StepSeconds(float seconds);
/// Steps until the condition holds; false when it still does not after `seconds`.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

/// Adds a running scene from YAML text, with all the game's types registered. No load hook runs.
Ref<Scene> LoadTestScene(std::string_view yaml);

/// Lays a file such as "templates/Pot.yaml" over the packed assets, for the rest of the test.
void AddTestAsset(const std::filesystem::path& file, std::string_view content);
/// Takes the files that AddTestAsset laid away again. Runs at the end of every test.
void RemoveTestAssets();

/// The component on the loaded object at this path, active or not. Throws when there is none.
SceneObject& ObjectAt(std::string_view path);
template <class T>
T& ComponentAt(std::string_view path) {
    return *ObjectAt(path).GetComponent<T>();
}

/// A component on a new object of its own.
template <class T>
Ref<T> Spawn(std::string name = TypeName<T>()) {
    return SceneObject::Create(std::move(name))->AddComponent<T>();
}

/// Collects the log while it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// Whether any line, of any level, contains `text`.
    bool Contains(std::string_view text) const;

    std::vector<std::string> lines;
    /// The errors and exceptions among them.
    std::vector<std::string> errors;

private:
    Log::Sink m_Previous;
};

} // namespace plumette
