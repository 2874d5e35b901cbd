#include "engine/render/Rendering.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace plumette::Rendering {
namespace {

bool g_DrawsScreen = true;

std::vector<Ref<Camera>> Cameras(bool onScreen) {
    std::vector<Ref<Camera>> cameras = Camera::All();
    std::erase_if(cameras, [&](const Ref<Camera>& camera) { return !camera->TargetTexture != onScreen; });
    return cameras;
}

void Render(const std::vector<Ref<Camera>>& cameras) {
    for (const Ref<Camera>& camera : cameras)
        if (camera && camera->IsActiveAndEnabled())
            World::Guard(std::string(camera->Object().Name()), [&] { camera->Render(); });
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
    Render(Cameras(false));
    if (g_DrawsScreen)
        RenderScreen();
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
