#include "engine/render/Rendering.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace plumette::Rendering {
namespace {

bool g_DrawsScreen = true;
const Camera* g_FrameCamera = nullptr;

std::vector<Ref<Camera>> Cameras(bool onScreen) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return !camera->TargetTexture != onScreen; });
    return cameras;
}

void Render(const std::vector<Ref<Camera>>& cameras) {
    for (const Ref<Camera>& camera : cameras)
        if (camera && camera->IsActiveAndEnabled())
            World::Guard(std::string(camera->Object().Name()), [&] {
                g_FrameCamera = camera.Get();
                camera->Render();
                g_FrameCamera = nullptr;
            });
}

/// The pictures that a renderer that is not running would draw with, as far as its material and sprite tell.
void StageOwnPictures(Renderer& renderer) {
    const Material& material = *renderer.SharedMaterial();
    for (const Shader::Property& property : material.GetShader()->Properties()) {
        if (property.type == Shader::PropertyType::Texture)
            if (const auto& texture = material.GetTexture(property.name))
                texture->Stage();
    }
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
        sprite && sprite->GetSprite() && sprite->GetSprite()->texture)
        sprite->GetSprite()->texture->Stage();
}

/// Brings to the GPU the pictures of every renderer in the scenes that wait for theirs, seen or not: those
/// that are not running yet too, as a screen often shows its parts only as it opens.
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
                if (!renderer->IsActiveAndEnabled())
                    StageOwnPictures(*renderer);
                else
                    World::Guard("a scene that waits for its pictures",
                                 [&] { renderer->Draw(waiting, **camera); });
            }
        }
    }
    waiting.Stage();
}

bool CoversScreen(const Camera& camera) {
    return camera.Clear == ClearMode::SolidColor && camera.PixelRect().Size() == Vec2(Screen::Size());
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

void RenderFrame() {
    Graphics::Stats() = {};
    Graphics::AgeTemporaries();
    StageWaitingScenes(Camera::All());
    Render(Cameras(false));
    if (g_DrawsScreen)
        RenderScreen();
}

const Camera* FrameCamera() {
    return g_FrameCamera;
}

void RenderScreen() {
    if (!Graphics::IsAvailable())
        return;
    const std::vector<Ref<Camera>> cameras = Cameras(true);
    if (cameras.empty() || !CoversScreen(*cameras.front()))
        Graphics::Clear(Screen::Target(), Color::Black());
    Render(cameras);
}

} // namespace plumette::Rendering
