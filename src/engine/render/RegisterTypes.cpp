/*
 * Adds the render components, from cameras and renderers to image effects and the shader warm-up,
 * to the type registry that the caller passes in.
 */
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderWarmUp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace plumette {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, MeshRenderer, SpriteRenderer, LineRenderer, BlurEffect, MaterialEffect, ShaderWarmUp>();
}

} // namespace plumette
