#include "support/OneProcess.h"

#include "engine/Application.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/core/Services.h"
#include "platform/PerRun.h"
#include "platform/Platform.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>

namespace plumette {
namespace {

class EndOfTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { ClearTestState(); }
};

} // namespace

void ClearTestState() {
    Scenes::UnloadAll();
    Lifecycle::DestroyPending();
    Lifecycle::FreeDestroyed();
    Templates::UnloadAll();
    Resources::UnloadAll();
    RemoveTestAssets();
    // The services that the test registered, as start-up would.
    CoreServices::Locator().Clear();
    PlumetteServices::Locator().Clear();
    // What the destroyed objects left for the end of their run; a platform that the test stopped has run it.
    if (!Platform::IsRunning())
        EndRunWithoutPlatform();

    Input::SetModal(false);
    Input::CancelAll();
    Input::SetMultiTouchEnabled(true);
    // The cancelled fingers are listed for one frame, and gone in the next.
    Input::BeginFrame(1 / 30.0f);
    Input::BeginFrame(1 / 30.0f);
    // A world that the test shut down makes objects again, on a clock at 0 and at its normal pace.
    World::Begin();
    Screen::SetSize({1024, 768});
    Rendering::SetDrawsScreen(true);
    Rendering::SetTracksDamage(true);
    Rendering::SetChecksDamage(false);
    while (Rendering::IsScreenHeld())
        Rendering::ReleaseScreen();
    // A quit or a window change that the test asked for and no frame loop took.
    Application::TakeRequests();
}

// Every test program links this file itself, so that the listener is there however little of this folder
// the program uses.
[[maybe_unused]] const bool g_Listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new EndOfTest);
    return true;
}();

} // namespace plumette
