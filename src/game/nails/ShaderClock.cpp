/*
 * Feeds a wrapped time to one material, once a frame.
 */
#include "game/nails/ShaderClock.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <numbers>

namespace plumette {

void ShaderClock::OnFrame() {
    // The wrap happens in double, before the narrowing, so the float stays precise however long
    // the app runs.
    const auto seconds = static_cast<float>(std::fmod(Time::Now(), 2 * std::numbers::pi));
    GetComponent<Renderer>()->GetMaterial()->SetFloat("_Time", seconds);
}

} // namespace plumette
