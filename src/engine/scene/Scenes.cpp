#include "engine/scene/Scenes.h"

#include "base/Text.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace plumette {

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : m_Roots)
        roots.emplace_back(root.get());
    return roots;
}

Ref<SceneObject> Scene::Find(std::string_view path) const {
    const auto [name, rest] = SplitOnce(path, "/");
    for (const auto& root : m_Roots) {
        if (const auto found = root->Name() == name ? root->Find(rest) : nullptr)
            return found;
    }
    return nullptr;
}

void Scene::Adopt(SceneObject& object) {
    object.MoveTo(nullptr, *this, Keep::WorldPose);
}

/// Reveals the scenes that wait for their pictures, once these are on the GPU.
class ScenePictures {
public:
    /// About what software GL uploads in a few milliseconds.
    static constexpr std::size_t kUploadBytesPerFrame = 4 << 20;
    /// What a frame may spend on them while the screen is held, waiting for their decoding too.
    static constexpr std::chrono::milliseconds kHeldFrameTime{10};
    /// A scene is revealed after this long, whatever it waits for: then what is still missing is made ready
    /// as it is drawn. Until then it waits as many frames as its pictures take, since a picture that is still
    /// decoding or uploading as it is first drawn holds that frame up.
    static constexpr std::chrono::seconds kLongestWait{2};

    static void Wait(Scene& scene) {
        scene.m_StagesPictures = true;
        // Undrawn, a frame has nothing to hide: the pictures go up all the same, for when it is drawn.
        scene.m_WaitsForPictures = Rendering::DrawsScreen();
        scene.m_WaitingSince = std::chrono::steady_clock::now();
    }

    static void StageAgain(Scene& scene) {
        scene.m_StagesPictures = true;
        scene.m_FramesWaited = 0;
        scene.m_WaitingSince = std::chrono::steady_clock::now();
    }

    static void Step(const std::vector<std::unique_ptr<Scene>>& scenes) {
        // A frame that leaves the screen as it is has little else to do.
        if (Rendering::IsScreenHeld())
            Texture::UploadStagedWithin(kHeldFrameTime);
        else
            Texture::UploadStaged(kUploadBytesPerFrame);
        for (const auto& scene : scenes) {
            // Its pictures are staged as it is first drawn, so it waits at least one frame.
            if (scene->m_StagesPictures && ++scene->m_FramesWaited > 1 &&
                (Texture::StagedCount() == 0 ||
                 std::chrono::steady_clock::now() - scene->m_WaitingSince > kLongestWait))
                scene->m_StagesPictures = scene->m_WaitsForPictures = false;
        }
    }
};

namespace Scenes {
namespace {

struct Request {
    /// True once done; until then it is called again in the next frame, and the requests after it wait.
    std::function<bool()> work;
    std::shared_ptr<Operation> operation;
};

/// A scene file being made into objects, a part in each frame, before it joins the loaded scenes.
class Building {
public:
    /// About what a frame can spare for it while the screen is covered, in milliseconds.
    static constexpr double kMillisecondsPerFrame = 6;

    Building(std::string name, const std::filesystem::path& file)
        : m_Objects(std::make_unique<DataNode>(DataNode::ParseFile(file))),
          m_Scene(std::make_unique<Scene>(std::move(name))), m_Builder(*m_Scene) {
        m_Builder.BeginScene(*m_Objects);
    }

    /// Builds on while the frame has time: true once the scene is whole.
    bool Continue() {
        const auto start = std::chrono::steady_clock::now();
        return m_Builder.FinishSome([start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                       .count() < kMillisecondsPerFrame;
        });
    }

    std::unique_ptr<Scene> TakeScene() { return std::move(m_Scene); }

private:
    std::unique_ptr<DataNode> m_Objects;
    std::unique_ptr<Scene> m_Scene;
    SceneBuilder m_Builder;
};

struct Stage {
    Stage() { Lifecycle::BringToLife(persistent); }

    Scene persistent{"Persistent"};
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    std::vector<Request> requests;
    std::vector<Ref<Scene>> unloading;
    std::vector<Callback<>> beforeFirstScene;
    std::vector<Callback<>> afterFirstScene;
    /// Those that have run, for the next game in the process.
    std::vector<Callback<>> ranBefore;
    std::vector<Callback<>> ranAfter;
    Event<Scene&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
};

Stage& TheStage() {
    static auto* stage = new Stage;
    return *stage;
}

std::string Stem(std::string_view path) {
    return std::filesystem::path(path).filename().string();
}

std::optional<std::filesystem::path> FindSceneFile(std::string_view name) {
    for (const std::string& path : Resources::List("scenes", "", ".yaml")) {
        if (Stem(path) == Stem(name))
            return Resources::FindFile("scenes", path, {".yaml"});
    }
    return std::nullopt;
}

std::unique_ptr<Scene> Build(std::string name, const DataNode& objects) {
    auto scene = std::make_unique<Scene>(std::move(name));
    SceneBuilder(*scene).BuildScene(objects);
    return scene;
}

void Empty(Scene& scene) {
    for (auto roots = scene.Roots(); !roots.empty(); roots = scene.Roots()) {
        for (const auto& root : roots)
            DestroyNow(root);
    }
}

void UnloadNow(const Ref<Scene>& target) {
    if (!target)
        return;
    // Taken off the list first, so that objects made by destruction hooks go to another scene.
    Stage& stage = TheStage();
    const auto place = std::ranges::find(stage.loaded, target.Get(), &std::unique_ptr<Scene>::get);
    const std::unique_ptr<Scene> scene = std::move(*place);
    stage.loaded.erase(place);
    if (stage.active == scene.get())
        stage.active = nullptr;
    Empty(*scene);
    stage.sceneUnloaded.Raise(scene->Name());
}

void RunOnce(std::vector<Callback<>>& hooks, std::vector<Callback<>>& ran) {
    for (Callback<>& hook : std::exchange(hooks, {})) {
        World::Guard("a load hook", hook);
        ran.push_back(std::move(hook));
    }
}

void Rearm(std::vector<Callback<>>& hooks, std::vector<Callback<>>& ran) {
    hooks.insert(hooks.begin(), std::make_move_iterator(ran.begin()), std::make_move_iterator(ran.end()));
    ran.clear();
}

void Enter(std::unique_ptr<Scene> built, LoadMode mode, Reveal reveal) {
    Stage& stage = TheStage();
    const auto older = Loaded();
    Scene& scene = *stage.loaded.emplace_back(std::move(built));
    if (reveal == Reveal::WhenPicturesReady)
        ScenePictures::Wait(scene);
    if (mode == LoadMode::Single) {
        stage.active = &scene;
        std::ranges::for_each(older, UnloadNow);
    }
    RunOnce(stage.beforeFirstScene, stage.ranBefore);
    Lifecycle::BringToLife(scene);
    RunOnce(stage.afterFirstScene, stage.ranAfter);
    stage.sceneLoaded.Raise(scene);
}

/// Builds a screen that waits for its pictures a part in each frame, as it is hidden until then anyway, and
/// any other scene at once. When frames are not drawn it is built at once too, so that a scripted run takes
/// the same frames every time.
std::function<bool()> LoadNow(std::string name, LoadMode mode, Reveal reveal) {
    return [name = std::move(name), mode, reveal, building = std::shared_ptr<Building>()]() mutable {
        if (!building) {
            if (reveal == Reveal::AtOnce || !Rendering::DrawsScreen()) {
                Enter(Inspect(name), mode, reveal);
                return true;
            }
            const auto file = FindSceneFile(name);
            if (!file)
                throw DataError("There is no scene '" + name + "'");
            building = std::make_shared<Building>(Stem(name), *file);
        }
        if (!building->Continue())
            return false;
        Enter(building->TakeScene(), mode, reveal);
        return true;
    };
}

std::shared_ptr<Operation> Queue(std::function<bool()> work) {
    World::WakeIn(0);
    return TheStage()
        .requests.emplace_back(Request{std::move(work), std::make_shared<Operation>()})
        .operation;
}

Ref<SceneObject> FindActiveBelow(SceneObject& object, std::string_view name, std::string_view rest) {
    if (!object.IsActiveInHierarchy())
        return nullptr;
    if (const auto found = object.Name() == name ? object.Find(rest) : nullptr;
        found && found->IsActiveInHierarchy())
        return found;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const auto found = FindActiveBelow(object.Child(i), name, rest))
            return found;
    }
    return nullptr;
}

} // namespace

bool Exists(std::string_view name) {
    return FindSceneFile(name).has_value();
}

std::vector<std::string> Available() {
    auto names = Resources::List("scenes", "", ".yaml");
    std::ranges::transform(names, names.begin(), Stem);
    return names;
}

std::shared_ptr<Operation> Load(std::string_view name, LoadMode mode, Reveal reveal) {
    return Queue(LoadNow(std::string(name), mode, reveal));
}

std::shared_ptr<Operation> Unload(std::string_view name) {
    auto& unloading = TheStage().unloading;
    std::erase(unloading, nullptr);
    for (const Ref<Scene>& scene : Loaded()) {
        if (scene->Name() == Stem(name) && !std::ranges::count(unloading, scene)) {
            unloading.push_back(scene);
            return Queue([scene] {
                UnloadNow(scene);
                // Freed at once, so that what only they held can go before a scene loaded next in the frame
                // is built. The requests run before any hook of the frame, when no object's code is running.
                Lifecycle::FreeDestroyed();
                return true;
            });
        }
    }
    return nullptr;
}

void StagePicturesAgain(Scene& scene) {
    ScenePictures::StageAgain(scene);
}

Ref<Scene> Add(std::string name, const DataNode& objects) {
    const Ref<Scene> scene = TheStage().loaded.emplace_back(Build(std::move(name), objects)).get();
    Lifecycle::BringToLife(*scene);
    return scene;
}

std::unique_ptr<Scene> Inspect(std::string_view name) {
    const auto file = FindSceneFile(name);
    if (!file)
        throw DataError("There is no scene '" + std::string(name) + "'");
    return Build(Stem(name), DataNode::ParseFile(*file));
}

Scene& Active() {
    Stage& stage = TheStage();
    if (stage.active)
        return *stage.active;
    return stage.loaded.empty() ? stage.persistent : *stage.loaded.front();
}

void SetActive(Scene& scene) {
    TheStage().active = &scene;
}

Scene& Persistent() {
    return TheStage().persistent;
}

std::vector<Ref<Scene>> Loaded() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : TheStage().loaded)
        scenes.emplace_back(scene.get());
    return scenes;
}

Ref<Scene> Find(std::string_view name) {
    for (const auto& scene : TheStage().loaded | std::views::reverse) {
        if (scene->Name() == name)
            return scene.get();
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> AllRoots() {
    auto roots = Persistent().Roots();
    for (const auto& scene : TheStage().loaded)
        std::ranges::move(scene->Roots(), std::back_inserter(roots));
    return roots;
}

Ref<SceneObject> FindObject(std::string_view name) {
    const auto [first, rest] = SplitOnce(name, "/");
    for (const auto& root : AllRoots()) {
        if (const auto found = FindActiveBelow(*root, first, rest))
            return found;
    }
    return nullptr;
}

void BeforeFirstScene(Callback<> hook) {
    TheStage().beforeFirstScene.push_back(std::move(hook));
}

void AfterFirstScene(Callback<> hook) {
    TheStage().afterFirstScene.push_back(std::move(hook));
}

Event<Scene&>& SceneLoaded() {
    return TheStage().sceneLoaded;
}

Event<const std::string&>& SceneUnloaded() {
    return TheStage().sceneUnloaded;
}

void BeginGame() {
    Stage& stage = TheStage();
    Rearm(stage.beforeFirstScene, stage.ranBefore);
    Rearm(stage.afterFirstScene, stage.ranAfter);
}

void RunRequests() {
    Stage& stage = TheStage();
    ScenePictures::Step(stage.loaded);
    // Those that the hooks make go in the next frame.
    auto due = std::exchange(stage.requests, {});
    for (auto request = due.begin(); request != due.end(); ++request) {
        // One that fails counts as done.
        bool done = true;
        World::Guard("a scene change", [&] { done = request->work(); });
        if (!done) {
            stage.requests.insert(stage.requests.begin(), std::make_move_iterator(request),
                                  std::make_move_iterator(due.end()));
            World::WakeIn(0);
            return;
        }
        Lifecycle::RunStarts();
        request->operation->Complete();
    }
}

void UnloadAll() {
    Stage& stage = TheStage();
    while (!stage.loaded.empty())
        UnloadNow(stage.loaded.back().get());
    // Managers call one another as they end, so all of them end before any is taken away.
    const auto kept = FindComponents<Component>(Search::IncludeInactive);
    for (const auto& component : kept | std::views::reverse) {
        if (component)
            Lifecycle::Finish(*component);
    }
    Empty(stage.persistent);
    stage.requests.clear();
}

} // namespace Scenes
} // namespace plumette
