/*
 * Tells the type registry about the framework's types in a single call, grouped by the part of the
 * framework they belong to, then hands two start-up functions to Scenes::BeforeFirstScene. Nothing
 * is created here.
 */
#include "engine/scene/TypeRegistry.h"
#include "framework/core/Context.h"
#include "framework/core/DisplayDebugButtons.h"
#include "framework/flow/AnimatedLoadingScreen.h"
#include "framework/flow/FlowManagerInitializer.h"
#include "framework/flow/ScreenBufferLoadingScreen.h"
#include "framework/flow/SplashView.h"
#include "framework/metadata/ProjectMetadata.h"
#include "framework/pause/AnimationPauseHandler.h"
#include "framework/startup/AppInitializer.h"
#include "framework/startup/InitializationScreen.h"
#include "framework/transitions/CircleTransitionManager.h"
#include "framework/transitions/Overlay.h"
#include "framework/transitions/SceneTransition.h"

namespace plumette {

void RegisterFrameworkTypes(TypeRegistry& types) {
    // Bases stand ahead of what derives from them: Context and State both inherit the fields that
    // SubjectObserver describes.
    types.Add<Subject, Observer, SubjectObserver, Context, State, DisplayDebugButtons>();
    types.Add<ProjectMetadata, UniqueProjectIdentifier>();
    types.Add<AppInitializer, FrameworkSettings>();
    types.Add<InitializationScreen, InitializationSettings, InitializationInitializer>();
    types.Add<FlowManagerSettings, FlowManagerInitializer, FlowManagerPostInitializationAction>();
    types.Add<View, SplashView, LoadingScreen, AnimatedLoadingScreen, ScreenBufferLoadingScreen>();
    types.Add<SceneTransition, CircleTransitionManager, Overlay>();

    // The functions are passed, not called, so when they run is up to Scenes.
    Scenes::BeforeFirstScene(AnimationPauseHandler::Initialize);
    Scenes::BeforeFirstScene(InitializationSceneLoader::InitializeOnLoad);
}

} // namespace plumette
