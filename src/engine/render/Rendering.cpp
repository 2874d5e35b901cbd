#include "engine/render/Rendering.h"

#include "base/Log.h"
#include "base/Memory.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <unordered_map>
#include <unordered_set>

namespace plumette::Rendering {
namespace {

bool g_DrawsScreen = true;
const Camera* g_FrameCamera = nullptr;
bool g_TracksDamage = true;
bool g_ScreenChanged = true;
bool g_ChecksDamage = false;
int g_Mismatches = 0;
int g_Holds = 0;

/// A camera's picture as it was last drawn.
struct DrawnCamera {
    std::uint64_t state = 0;
    std::vector<Camera::DrawnItem> items;
    /// That of the target once the camera had drawn into it.
    std::uint64_t targetVersion = 0;
};

/// The screen as it was last drawn; empty until it has been drawn whole.
struct DrawnScreen {
    IVec2 size{};
    std::uint64_t version = 0;
    std::vector<DrawnCamera> cameras;
};

std::optional<DrawnScreen> g_Screen;
/// How fast what changes on the screen moves, in pixels a second, from the last two frames that changed it.
double g_Pace = 0;
constexpr double kFastPace = 1e6;
/// The farthest that anything drawn moved since the screen was last drawn on, in pixels of its picture.
int g_Movement = 0;
/// What has been drawn on the screen since it was last taken.
std::optional<DamageRegion> g_ScreenChanges;
std::unordered_map<const Camera*, DrawnCamera> g_Textures;
/// The textures that were drawn from in this frame, and in the frame before once it begins.
std::unordered_set<const Texture*> g_Seen;
/// The textures whose cameras were left out since they last drew.
std::unordered_set<const Texture*> g_Stale;

bool BringUpToDate(std::span<const Texture* const> textures);

/// Takes in the pace of a frame that changed the screen. Only a pace kept for two frames counts, so that
/// a jump, such as a sprite that shows another picture, is not taken for motion.
void NotePace(double pixelsPerSecond) {
    static double previous = 0;
    const double pace = std::min(pixelsPerSecond, kFastPace);
    g_Pace = std::min(pace, std::exchange(previous, pace));
}

std::vector<Ref<Camera>> Cameras(bool onScreen) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [&](const Ref<Camera>& camera) {
        return !camera->TargetTexture != onScreen || !camera->IsActiveAndEnabled();
    });
    return cameras;
}

/// The pictures that a renderer names, as far as its material and sprite tell: those it would draw with.
template <class Visit>
void ForEachOwnPicture(const Renderer& renderer, const Visit& visit) {
    const Material& material = *renderer.SharedMaterial();
    for (const Shader::Property& property : material.GetShader()->Properties()) {
        if (property.type == Shader::PropertyType::Texture)
            if (const auto& texture = material.GetTexture(property.name))
                visit(*texture);
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
        sprite && sprite->GetSprite() && sprite->GetSprite()->texture)
        visit(*sprite->GetSprite()->texture);
}

/// How far beside its view, in views, a camera's parts have their pictures on the GPU ahead of being seen.
/// What lies further, such as the far sections of a room that the view scrolls round, is brought up only as
/// the view nears it: a screen need not hold what it may never show.
constexpr float kNearViews = 0.25f;

/// Whether every running camera that draws the renderer's layer would have to scroll further than
/// kNearViews to see it. One that no camera draws now may yet be drawn, and is not far.
bool IsFarFromEveryView(const Renderer& renderer, const std::vector<Ref<Camera>>& cameras) {
    const Bounds box = renderer.WorldBounds();
    if (box.size == Vec3(0))
        return false;
    bool drawn = false;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->IsActiveAndEnabled() ||
            !camera->CullingMask.Contains(renderer.Object().Layer()))
            continue;
        if (camera->SeesNear(box, kNearViews))
            return false;
        drawn = true;
    }
    return drawn;
}

/// The scenes loaded when the screens last changed, and the frame of that change.
std::vector<const Scene*> g_ScenesLoaded;
int g_ScenesChangedAt = 0;
bool g_PicturesReleased = true;

/// The pictures that the renderers in the scenes name, as those that a part keeps and those that only running
/// parts far beside every view of the screen name. Such a far part gets its pictures back as the view nears
/// it (StageNearPictures); a hidden one may show at any time, and one that only cameras drawing into
/// textures show is not brought up ahead.
struct NamedPictures {
    std::unordered_set<const Texture*> kept, far;
};

NamedPictures PicturesNamed() {
    const std::vector<Ref<Camera>> onScreen = Cameras(true);
    NamedPictures named;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        for (const Ref<Renderer>& renderer :
             root->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
            auto& into = renderer->IsActiveAndEnabled() && IsFarFromEveryView(*renderer, onScreen)
                             ? named.far
                             : named.kept;
            ForEachOwnPicture(*renderer, [&](const Texture& texture) { into.insert(&texture); });
        }
    }
    return named;
}

constexpr int kSettlingFrames = 30;

bool AnySceneStages() {
    return std::ranges::any_of(g_ScenesLoaded, [](const Scene* scene) {
        return scene->WaitsForPictures() || scene->StagesPictures();
    });
}

/// The pictures of objects let go of for good, and the frame in which the last were added.
std::unordered_set<const Texture*> g_LetGo;
int g_LetGoAt = 0;

/// Gives up the GPU copies of the pictures let go of that nothing names now and that were not drawn in the
/// frame before. One that is still named after the screens have had time to settle is left to the rule
/// below.
void ReleaseLetGoPictures() {
    constexpr int kMostFrames = 30;
    if (g_LetGo.empty())
        return;
    if (Time::FrameCount() - g_LetGoAt > kMostFrames) {
        g_LetGo.clear();
        return;
    }
    std::unordered_set<const Texture*> named;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
            ForEachOwnPicture(*renderer, [&](const Texture& texture) { named.insert(&texture); });
    }
    std::unordered_set<const Texture*> alive;
    for (const Texture* texture : Texture::Loaded()) {
        if (!g_LetGo.contains(texture))
            continue;
        if (!named.contains(texture) && (texture->ReleaseIfIdle(1) > 0 || !texture->IsResident()))
            continue;
        alive.insert(texture);
    }
    g_LetGo = std::move(alive);
}

/// Once the scenes loaded have stayed the same for half a second and nothing is on its way to the GPU, the
/// pictures that no renderer in them names, or only running parts far beside every view, and that nothing
/// has drawn meanwhile lose their GPU copies: those that only a kept template holds, or that a screen now
/// gone used alone, and the sections of a room that the screen has left. They are decoded again if asked for.
void ReleaseUnusedPictures() {
    ReleaseLetGoPictures();
    std::vector<const Scene*> loaded;
    for (const Ref<Scene>& scene : Scenes::Loaded())
        loaded.push_back(scene.Get());
    if (loaded != g_ScenesLoaded) {
        g_ScenesLoaded = std::move(loaded);
        g_ScenesChangedAt = Time::FrameCount();
        g_PicturesReleased = false;
    }
    if (g_PicturesReleased || AnySceneStages() || Texture::StagedCount() > 0 ||
        Time::FrameCount() - g_ScenesChangedAt < kSettlingFrames)
        return;
    g_PicturesReleased = true;
    const NamedPictures named = PicturesNamed();
    for (const Texture* texture : Texture::Loaded()) {
        if (!named.kept.contains(texture))
            texture->ReleaseIfIdle(kSettlingFrames);
    }
    // So do the compiled shaders that nothing drew with since the screens settled before, those of the
    // warm-up or of the screens before, and the heap gives back what the screen change let go.
    Shader::ReleaseIdlePrograms();
    ReturnFreedMemory();
}

/// Every 60 frames, the same for the pictures that only running parts far beside every view name: a screen
/// that scrolls through a room, as the hub does, leaves its sections behind without changing screens.
void ReleaseFarPictures() {
    constexpr int kFramesApart = 60;
    if (Time::FrameCount() % kFramesApart != 0 || !g_PicturesReleased || AnySceneStages() ||
        Texture::StagedCount() > 0)
        return;
    const NamedPictures named = PicturesNamed();
    std::size_t freed = 0;
    for (const Texture* texture : named.far) {
        if (!named.kept.contains(texture))
            freed += texture->ReleaseIfIdle(kSettlingFrames);
    }
    if (freed > 0)
        ReturnFreedMemory();
}

/// Brings to the GPU, a few frames apart, the pictures of the parts that the views are nearing, so that they
/// are there as they scroll in.
void StageNearPictures(const std::vector<Ref<Camera>>& cameras) {
    constexpr int kFramesApart = 4;
    if (Time::FrameCount() % kFramesApart != 0)
        return;
    DrawList nearing;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->IsActiveAndEnabled())
            continue;
        for (Renderer* renderer : Renderer::NearlySeenBy(*camera, kNearViews))
            World::Guard("a part that the view nears", [&] { renderer->Draw(nearing, *camera); });
    }
    nearing.StageMissing(Camera::FewestPixelsPerUnit(cameras));
}

/// Brings to the GPU the pictures of every renderer in the scenes that wait for theirs, seen or not: those
/// that are not running yet too, as a screen often shows its parts only as it opens. Parts far beside the
/// view are left to StageNearPictures.
void StageWaitingScenes(const std::vector<Ref<Camera>>& cameras) {
    const auto camera = std::ranges::find_if(cameras, [](const Ref<Camera>& each) { return bool(each); });
    if (camera == cameras.end())
        return;
    DrawList waiting;
    for (const Ref<Scene>& scene : Scenes::Loaded()) {
        if (!scene->StagesPictures())
            continue;
        for (const Ref<SceneObject>& root : scene->Roots()) {
            for (const Ref<Renderer>& renderer :
                 root->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
                // A hidden part's size when it shows is not known: its reduced copies, decoded ahead,
                // could wait in memory for good. A first small draw reads them then.
                if (!renderer->IsActiveAndEnabled())
                    ForEachOwnPicture(*renderer, [](const Texture& texture) { texture.Stage(false); });
                else if (!IsFarFromEveryView(*renderer, cameras))
                    World::Guard("a scene that waits for its pictures",
                                 [&] { renderer->Draw(waiting, **camera); });
            }
        }
    }
    waiting.Stage(Camera::FewestPixelsPerUnit(cameras));
}

/// Makes the camera the frame's while it lives.
struct FrameCameraScope {
    explicit FrameCameraScope(const Camera& camera) : previous(std::exchange(g_FrameCamera, &camera)) {}
    ~FrameCameraScope() { g_FrameCamera = previous; }
    FrameCameraScope(const FrameCameraScope&) = delete;
    FrameCameraScope& operator=(const FrameCameraScope&) = delete;
    const Camera* previous;
};

/// Of the camera's state, and of the GPU context, whose change loses every picture.
std::uint64_t StateOf(const Camera& camera, bool drawsMore) {
    Digest digest;
    digest.Add(camera.StateDigest());
    digest.Add(drawsMore);
    digest.Add(static_cast<std::uint64_t>(GpuObject::Context()));
    return digest.Value();
}

bool CoversScreen(const Camera& camera) {
    return camera.Clear == ClearMode::SolidColor && camera.PixelRect().Size() == Vec2(Screen::Size());
}

/// Adds to `damage` the pixels where an item that is otherwise unchanged shows parts of its textures that
/// were drawn again.
void CompareShown(const Camera::DrawnItem& before, const Camera::DrawnItem& now, DamageRegion& damage) {
    if (before.shown.size() != now.shown.size()) {
        damage.Add(now.pixels);
        return;
    }
    for (size_t i = 0; i < now.shown.size(); ++i) {
        const Camera::ShownTexture &old = before.shown[i], &shown = now.shown[i];
        if (old.version == shown.version && old.texture == shown.texture)
            continue;
        const std::optional<std::vector<PixelBox>> changed =
            old.texture == shown.texture ? shown.texture->ChangedBetween(old.version, shown.version)
                                         : std::nullopt;
        if (!changed || !shown.followed || old.triangles.size() != shown.triangles.size()) {
            damage.Add(now.pixels);
            return;
        }
        const Vec2 size(shown.texture->Size());
        for (const PixelBox& box : *changed) {
            // A smooth filter reads a texel beyond, and past the edges the edge texels go on.
            const PixelBox read = box.Grown(1);
            constexpr float kFar = std::numeric_limits<float>::infinity();
            const Vec2 from =
                glm::mix(Vec2(read.min) / size, Vec2(-kFar), glm::lessThanEqual(read.min, IVec2(0)));
            const Vec2 to =
                glm::mix(Vec2(read.max) / size, Vec2(kFar), glm::greaterThanEqual(read.max, IVec2(size)));
            for (const Camera::ShownTexture::Triangle& triangle : shown.triangles)
                damage.Add(triangle.PixelsShowing(from, to));
        }
    }
}

/// Adds the pixels that the item may cover: those of each of its parts where it told them apart.
void AddCovered(DamageRegion& damage, const Camera::DrawnItem& item) {
    if (item.parts.empty())
        damage.Add(item.pixels);
    for (const PixelBox& part : item.parts)
        damage.Add(part);
}

/// How far, in pixels, a quad moved or grew, as a sprite does. What is made of several pieces, as particles
/// and text are, is left out, as its box tells more of how its pieces spread than of how they move.
int Movement(const Camera::DrawnItem& before, const Camera::DrawnItem& now) {
    constexpr std::size_t kQuadCorners = 4;
    if (before.vertexCount != kQuadCorners || now.vertexCount != kQuadCorners || before.pixels.IsEmpty() ||
        now.pixels.IsEmpty())
        return 0;
    const IVec2 moved =
        glm::max(glm::abs(now.pixels.min - before.pixels.min), glm::abs(now.pixels.max - before.pixels.max));
    return std::max(moved.x, moved.y);
}

/// Adds to `damage` the pixels where `now` draws other than `before` did, and raises `movement` to the
/// farthest that an item moved.
void Compare(const std::vector<Camera::DrawnItem>& before, const std::vector<Camera::DrawnItem>& now,
             DamageRegion& damage, int& movement) {
    std::unordered_map<std::uint64_t, size_t> earlier;
    earlier.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i)
        earlier.emplace(before[i].renderer, i);

    std::vector<bool> kept(before.size());
    // For each unchanged item, where it stood before; the others are drawn again anyway.
    std::vector<std::pair<size_t, size_t>> unchanged;
    for (size_t i = 0; i < now.size(); ++i) {
        const auto found = earlier.find(now[i].renderer);
        if (found == earlier.end()) {
            AddCovered(damage, now[i]);
            continue;
        }
        kept[found->second] = true;
        const Camera::DrawnItem& old = before[found->second];
        if (old.digest == now[i].digest && old.pixels == now[i].pixels) {
            unchanged.emplace_back(found->second, i);
            CompareShown(old, now[i], damage);
        } else {
            movement = std::max(movement, Movement(old, now[i]));
            AddCovered(damage, old);
            AddCovered(damage, now[i]);
        }
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!kept[i])
            AddCovered(damage, before[i]);

    // Unchanged items that keep their order among themselves stay as they are; the longest such run is
    // found, and those outside it are drawn again where they lie.
    std::vector<size_t> tails; // the index into `unchanged` that ends the best run of each length
    std::vector<size_t> parent(unchanged.size(), SIZE_MAX);
    for (size_t k = 0; k < unchanged.size(); ++k) {
        const auto place = std::ranges::lower_bound(tails, unchanged[k].first, {},
                                                    [&](size_t t) { return unchanged[t].first; });
        if (place != tails.begin())
            parent[k] = *(place - 1);
        if (place == tails.end())
            tails.push_back(k);
        else
            *place = k;
    }
    std::vector<bool> inOrder(unchanged.size());
    for (size_t k = tails.empty() ? SIZE_MAX : tails.back(); k != SIZE_MAX; k = parent[k])
        inOrder[k] = true;
    for (size_t k = 0; k < unchanged.size(); ++k)
        if (!inOrder[k])
            AddCovered(damage, now[unchanged[k].second]);
}

struct Frame {
    Ref<Camera> camera;
    DrawnCamera drawn;
    DrawList list;
    bool drawsMore = false;
};

/// Compares a picture that was kept or drawn in part with the same drawn whole into `scratch`.
void Check(std::string_view what, const RenderTexture& kept, const RenderTexture& scratch) {
    const Image expected = scratch.ReadPixels(), actual = kept.ReadPixels();
    if (expected == actual)
        return;
    ++g_Mismatches;
    PixelBox wrong{actual.Size(), {0, 0}};
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if (!(actual.At(x, y) == expected.At(x, y)))
                wrong = {glm::min(wrong.min, IVec2(x, y)), glm::max(wrong.max, IVec2(x + 1, y + 1))};
    Log::Error("{} differs from a whole drawing at frame {}, between ({}, {}) and ({}, {})", what,
               Time::FrameCount(), wrong.min.x, wrong.min.y, wrong.max.x, wrong.max.y);
}

void CheckScreen(std::vector<Frame>& frames) {
    const std::shared_ptr<RenderTexture> scratch = Graphics::Temporary(Screen::Size());
    if (frames.empty() || !CoversScreen(*frames.front().camera))
        Graphics::Clear(*scratch, Color::Black());
    for (Frame& frame : frames)
        frame.camera->DrawCollected(*scratch, frame.list);
    Check("The screen", Screen::Target(), *scratch);
}

/// Draws the camera into its texture where its picture changed since it last drew there.
void DrawIntoTexture(Camera& camera) {
    const FrameCameraScope scope(camera);
    const std::shared_ptr<RenderTexture> target = camera.TargetTexture;
    g_Stale.erase(target.get());
    // A camera that does not clear adds to what is there, so it must draw every time.
    if (!g_TracksDamage || camera.Clear != ClearMode::SolidColor || camera.DrawsMoreThanRenderers()) {
        g_Textures.erase(&camera);
        camera.Render();
        return;
    }
    Frame frame{&camera, {StateOf(camera, false)}};
    camera.Collect(frame.list, frame.drawn.items);
    const bool refreshed = BringUpToDate(frame.list.Textures());

    DamageRegion damage(PixelBox{{0, 0}, target->Size()});
    const auto before = g_Textures.find(&camera);
    if (refreshed || before == g_Textures.end() || before->second.state != frame.drawn.state ||
        before->second.targetVersion != target->Version())
        damage.AddAll();
    else
        Compare(before->second.items, frame.drawn.items, damage, g_Movement);
    if (!damage.IsEmpty()) {
        const std::uint64_t version = target->Version();
        camera.DrawCollected(*target, frame.list,
                             damage.IsWhole() ? std::span<const PixelBox>() : damage.Boxes());
        if (!damage.IsWhole())
            target->NoteChangedWithin(version, damage.Boxes());
    }
    if (g_ChecksDamage && !damage.IsWhole()) {
        const std::shared_ptr<RenderTexture> scratch = Graphics::Temporary(target->Size());
        camera.DrawCollected(*scratch, frame.list);
        Check(fmt::format("The picture of {}", camera.Object().Name()), *target, *scratch);
    }
    frame.drawn.targetVersion = target->Version();
    g_Textures[&camera] = std::move(frame.drawn);
}

/// Draws each camera into its texture, but leaves out, as behind, one whose texture nothing drew in the
/// frame before, such as a picture on a screen that another covers, while the screen is drawn.
void RenderTextures() {
    const std::vector<Ref<Camera>> cameras = Cameras(false);
    std::erase_if(g_Textures, [&](const auto& entry) {
        return std::ranges::none_of(cameras,
                                    [&](const Ref<Camera>& camera) { return camera.Get() == entry.first; });
    });
    const std::unordered_set<const Texture*> seen = std::exchange(g_Seen, {});
    for (const Ref<Camera>& camera : cameras) {
        if (!camera)
            continue;
        const RenderTexture* target = camera->TargetTexture.get();
        const bool mayWait = g_DrawsScreen && g_TracksDamage && camera->Clear == ClearMode::SolidColor &&
                             g_Textures.contains(camera.Get()) && !seen.contains(target);
        if (mayWait)
            g_Stale.insert(target);
        else
            World::Guard(std::string(camera->Object().Name()), [&] { DrawIntoTexture(*camera); });
    }
}

} // namespace

void JoinFrameLoop() {
    static bool joined = false;
    if (!std::exchange(joined, true))
        World::AddSystem(Phase::Render, &RenderFrame);
}

void SetDrawsScreen(bool draws) {
    g_DrawsScreen = draws;
}

bool DrawsScreen() {
    return g_DrawsScreen;
}

void SetTracksDamage(bool tracks) {
    g_TracksDamage = tracks;
    g_Screen.reset();
    g_Textures.clear();
}

bool TracksDamage() {
    return g_TracksDamage;
}

void HoldScreen() {
    ++g_Holds;
}

void ReleaseScreen() {
    g_Holds = std::max(g_Holds - 1, 0);
}

bool IsScreenHeld() {
    return g_Holds > 0;
}

void LetGoOfPictures(const SceneObject& object) {
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        ForEachOwnPicture(*renderer, [](const Texture& texture) { g_LetGo.insert(&texture); });
    g_LetGoAt = Time::FrameCount();
}

void StagePictures(const SceneObject& object) {
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>(Search::IncludeInactive))
        ForEachOwnPicture(*renderer, [](const Texture& texture) { texture.Stage(); });
}

void SetChecksDamage(bool checks) {
    g_ChecksDamage = checks;
}

int DamageMismatches() {
    return g_Mismatches;
}

bool BringUpToDate(const Texture* texture) {
    if (!g_Stale.erase(texture))
        return false;
    for (const Ref<Camera>& camera : Cameras(false))
        if (camera && camera->TargetTexture.get() == texture)
            World::Guard(std::string(camera->Object().Name()), [&] { DrawIntoTexture(*camera); });
    return true;
}

namespace {

bool BringUpToDate(std::span<const Texture* const> textures) {
    bool refreshed = false;
    for (const Texture* texture : textures) {
        g_Seen.insert(texture);
        refreshed |= Rendering::BringUpToDate(texture);
    }
    return refreshed;
}

} // namespace

double SecondsOfCalm() {
    // Slow motion then moves about two pixels a frame, at a tenth of a second at most.
    constexpr double kPixelsAFrame = 2, kLongestSeconds = 0.1;
    return g_Pace > 0 ? std::min(kPixelsAFrame / g_Pace, kLongestSeconds) : kLongestSeconds;
}

bool TakeScreenChanged() {
    return std::exchange(g_ScreenChanged, false);
}

std::vector<PixelBox> TakeScreenChanges() {
    if (!g_ScreenChanges)
        return {};
    const std::span<const PixelBox> boxes = g_ScreenChanges->Boxes();
    std::vector<PixelBox> changes(boxes.begin(), boxes.end());
    g_ScreenChanges.reset();
    return changes;
}

void RenderFrame() {
    Graphics::Stats() = {};
    Graphics::AgeTemporaries();
    StageWaitingScenes(Camera::All());
    StageNearPictures(Cameras(true));
    ReleaseUnusedPictures();
    ReleaseFarPictures();
    RenderTextures();
    if (g_DrawsScreen && g_Holds == 0)
        RenderScreen();
    else
        // With no picture presented, software GL would gather each frame's drawing into textures until its
        // buffer of work fills, tens of MiB of heap, before it drew any of it.
        Graphics::Flush();
}

const Camera* FrameCamera() {
    return g_FrameCamera;
}

void RenderScreen() {
    if (!Graphics::IsAvailable())
        return;
    RenderTexture& target = Screen::Target();
    std::vector<Frame> frames;
    bool failed = false;
    for (const Ref<Camera>& camera : Cameras(true)) {
        const bool drawsMore = camera->DrawsMoreThanRenderers();
        Frame& frame =
            frames.emplace_back(camera, DrawnCamera{StateOf(*camera, drawsMore)}, DrawList{}, drawsMore);
        try {
            const FrameCameraScope scope(*camera);
            camera->Collect(frame.list, frame.drawn.items);
        } catch (...) {
            // Drawn as before, where the error is then reported.
            failed = true;
        }
    }

    bool refreshed = false;
    for (const Frame& frame : frames)
        refreshed |= BringUpToDate(frame.list.Textures());

    // Few boxes: each costs every layer under it a draw call, which in software costs more than drawing
    // again the pixels between nearby changes that merging them takes in.
    DamageRegion damage(PixelBox{{0, 0}, Screen::Size()}, 3);
    const std::optional<DrawnScreen> before = std::move(g_Screen);
    g_Screen.reset();
    const bool whole = refreshed || !g_TracksDamage || failed || !before || before->size != Screen::Size() ||
                       before->version != target.Version() || before->cameras.size() != frames.size() ||
                       std::ranges::any_of(frames, &Frame::drawsMore) ||
                       !std::ranges::equal(
                           frames, before->cameras, {}, [](const Frame& frame) { return frame.drawn.state; },
                           &DrawnCamera::state);
    if (whole)
        damage.AddAll();
    else
        for (size_t i = 0; i < frames.size(); ++i)
            Compare(before->cameras[i].items, frames[i].drawn.items, damage, g_Movement);
    if (damage.IsEmpty()) {
        if (g_ChecksDamage)
            CheckScreen(frames);
        g_Screen = before;
        return;
    }

    g_ScreenChanged = true;
    // What covers much of the screen is taken to change fast, as a fade between screens does.
    NotePace(whole || damage.PixelCount() * 2 > damage.Area().Area()
                 ? kFastPace
                 : std::exchange(g_Movement, 0) / Time::UnscaledDelta());
    if (!g_ScreenChanges || g_ScreenChanges->Area() != damage.Area())
        g_ScreenChanges.emplace(damage.Area());
    for (const PixelBox& box : damage.Boxes())
        g_ScreenChanges->Add(box);
    Graphics::Stats().drawnPixels = damage.PixelCount();
    const std::span<const PixelBox> within = whole ? std::span<const PixelBox>() : damage.Boxes();
    if (frames.empty() || !CoversScreen(*frames.front().camera)) {
        if (whole)
            Graphics::Clear(target, Color::Black());
        for (const PixelBox& box : within)
            Graphics::Clear(target, Color::Black(), box.ToRect());
    }
    for (Frame& frame : frames) {
        World::Guard(std::string(frame.camera->Object().Name()), [&] {
            if (frame.drawsMore || failed) {
                const FrameCameraScope scope(*frame.camera);
                frame.camera->Render();
            } else {
                frame.camera->DrawCollected(target, frame.list, within);
            }
        });
    }
    if (failed)
        return;
    if (g_ChecksDamage && !whole)
        CheckScreen(frames);
    DrawnScreen drawn{Screen::Size(), target.Version()};
    for (Frame& frame : frames)
        drawn.cameras.push_back(std::move(frame.drawn));
    g_Screen = std::move(drawn);
}

} // namespace plumette::Rendering
