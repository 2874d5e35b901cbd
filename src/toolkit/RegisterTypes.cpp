/*
 * Adds the toolkit's types to the registry it is given and hands three start-up functions to
 * Scenes, to be run before the first scene.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeRegistry.h"
#include "toolkit/animation/TweenHelpers.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "toolkit/color/ColorRamp.h"
#include "toolkit/geometry/Polygon.h"
#include "toolkit/helpers/DisplayHelpers.h"
#include "toolkit/helpers/Gizmo.h"
#include "toolkit/maths/BezierPath.h"
#include "toolkit/pooling/SceneObjectPool.h"
#include "toolkit/sprites/VeltoAnimatedSprite.h"
#include "toolkit/timing/UpdateRunner.h"
#include "toolkit/touch/TouchComponents.h"
#include "toolkit/touch/TouchManager.h"

namespace plumette {

// The types are template arguments, so a renamed or removed type fails at compile time and not at
// run time.
void RegisterToolkitTypes(TypeRegistry& types) {
    types.Add<TouchManager, TouchBlocker, UpdateRunner>();
    types
        .Add<OrientationSetup, RendererRatioToUV, ShaderSwitcher, ShowFPS, EditorOnly, FPSDisplay, iPhoneX>();
    types.Add<VeltoSprite, VeltoAnimatedSprite, VeltoAnimationCurveSprite, VeltoSpriteAnimationData>();
    types.Add<VeltoAnimator, TweenPath, ColorRampResource, DynamicColorRamp, Polygon, SceneObjectPool>();
    types.Add<BezierPath, GizmoDot, GizmoLine, GizmoPolygon>();

    // UpdateRunner's callback list is what drives objects outside the scene, such as
    // TimedEventsManager. The functions are passed by address, which leaves the moment of the call
    // to Scenes.
    Scenes::BeforeFirstScene(&UpdateRunner::CreateInstance);
    // A touch component that registers before there is a manager is lost.
    Scenes::BeforeFirstScene(&TouchManager::PrewarmInstance);
    Scenes::BeforeFirstScene(&TweenPauseHandler::Initialize);
}

} // namespace plumette
