#include "engine/scene/TypeRegistry.h"
#include "game/scene/cameras/CameraComponents.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/scene/cameras/CameraManagerInitializer.h"
#include "game/scene/cameras/GrabPass.h"
#include "game/scene/effects/Outline.h"
#include "game/scene/effects/SceneBlur.h"
#include "game/scene/effects/ShaderTextureAnimation.h"
#include "game/scene/layout/Frames.h"
#include "game/scene/layout/RepositionToResizeCam.h"
#include "game/scene/layout/ScreenScalers.h"

namespace plumette {

void RegisterGameSceneTypes(TypeRegistry& types) {
    // Cameras
    types.Add<CameraAspect, SceneCameraSetup, CameraManagerSettings, CameraManagerInitializer>();
    types.Add<ManagedCamera, CameraSetup, GrabPass, GrabPassRenderer>();

    // Effects
    types.Add<Outline, SpriteOutline, SceneBlur, ShaderTextureAnimation>();

    // Layout
    types.Add<AspectRatioTransformer, BinaryAspectRatioTransformer, RepositionToResizeCam>();
    types.Add<AlignToRenderer, AlignRendererToTransform, CenterAndScale, UniformSpacing>();
    types.Add<NineSliceScaler, ScalableBox>();
    types.Add<ScaleByDeviceScreenSize, ScaleToResolution, ScaleToRatio, TransformToScreenRatio,
              ScaleToDevice>();
}

} // namespace plumette
