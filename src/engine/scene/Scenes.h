#pragma once

#include <chrono>

#include "base/Enum.h"
#include "engine/scene/Operation.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

/// A named group of objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    std::vector<Ref<SceneObject>> Roots() const;
    /// By a path from the top, such as "Menu/Panel"; inactive objects are found too.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Moves an object, with its world pose, to the top of this scene.
    void Adopt(SceneObject& object);

    /// While this holds, the cameras that draw to the screen leave the scene out, and only bring its pictures
    /// to the GPU, a part in each frame. It ends once they are all there.
    bool WaitsForPictures() const { return m_WaitsForPictures; }
    /// While this holds, its pictures are brought to the GPU; it is shown meanwhile only if frames are not
    /// drawn.
    bool StagesPictures() const { return m_StagesPictures; }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class ScenePictures;

    std::string m_Name;
    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    /// False while loading, and for ever in a template: no object in it is active in the hierarchy.
    bool m_Live = false;
    bool m_WaitsForPictures = false;
    bool m_StagesPictures = false;
    int m_FramesWaited = 0;
    std::chrono::steady_clock::time_point m_WaitingSince;
};

enum class LoadMode { Single, Additive };
BOOST_DESCRIBE_ENUM(LoadMode, Single, Additive)

/// When a loaded scene is first drawn: at once, or once its pictures are on the GPU (`WaitsForPictures`).
enum class Reveal { AtOnce, WhenPicturesReady };

/// The loaded scenes. A scene is the file NAME.yaml anywhere under scenes/: a list of objects.
namespace Scenes {

bool Exists(std::string_view name);
/// The names of all scene files.
std::vector<std::string> Available();

/// Loads at the start of the next frame, and completes after the scene's OnStart hooks. A scene that is
/// missing or malformed is logged and completes all the same. One name may be loaded several times.
/// While frames are drawn, a scene that waits for its pictures is built a few milliseconds a frame, out of
/// sight, and the scene changes asked for after it wait for it.
std::shared_ptr<Operation> Load(std::string_view name, LoadMode mode = LoadMode::Single,
                                Reveal reveal = Reveal::AtOnce);
/// Unloads the oldest scene now loaded under this name, at the start of the next frame. Null when there is
/// none.
std::shared_ptr<Operation> Unload(std::string_view name);
/// Brings to the GPU once more, as for a scene that waits for them but without leaving it out of the frame,
/// the pictures that a loaded scene names and shows now: for what its screen's loading hooks have shown or
/// named since it was revealed.
void StagePicturesAgain(Scene& scene);
/// Adds a scene at once from parsed data. Throws DataError.
Ref<Scene> Add(std::string name, const DataNode& objects);
/// Builds a scene file without running it, to find its mistakes. Throws DataError.
std::unique_ptr<Scene> Inspect(std::string_view name);

/// Where new objects go: the last scene loaded singly, unless another was chosen.
Scene& Active();
void SetActive(Scene& scene);
/// The scene of the objects that are kept across loads.
Scene& Persistent();
/// Oldest first; without the persistent one.
std::vector<Ref<Scene>> Loaded();
/// The newest loaded scene of this name.
Ref<Scene> Find(std::string_view name);

/// The top objects of every scene, the persistent one first.
std::vector<Ref<SceneObject>> AllRoots();
/// The first active object of this name, or at the end of this path, anywhere.
Ref<SceneObject> FindObject(std::string_view name);

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const auto& root : AllRoots()) {
        if (search == Search::IncludeInactive || root->IsActiveInHierarchy())
            std::ranges::move(root->GetComponentsInChildren<T>(search), std::back_inserter(found));
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    const auto found = FindComponents<T>(search);
    return found.empty() ? nullptr : found.front();
}

// Load hooks, added from a folder's RegisterTypes. Each runs once, in the first Load after it was added:
// before or after the OnCreate hooks of that scene, which is the active scene in both. A new game runs them
// again at its first Load.
void BeforeFirstScene(Callback<> hook);
void AfterFirstScene(Callback<> hook);

/// Raised after the scene's OnEnable hooks and before its OnStart hooks.
Event<Scene&>& SceneLoaded();
Event<const std::string&>& SceneUnloaded();

// For World.
/// For Game: one that begins after another in the same process runs the load hooks again at its first Load.
void BeginGame();
void RunRequests();
void UnloadAll();

} // namespace Scenes
} // namespace plumette
