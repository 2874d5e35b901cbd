/*
 * Checks the status report that a draggable nail item writes to the error log, for an item without
 * a collider and for a complete one.
 */
#include "game/hands/views/DraggableNailItem.h"

#include "support/TestPlatform.h"
#include "support/TestScene.h"

#include <gmock/gmock.h>

namespace plumette {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(NailHandle, ReportsItsTouchRegistrationAndItsCollider) {
    TestPlatform platform;
    LoadTestScene(R"(
- {name: Bare, components: {DraggableNailItem: {}}}
- {name: Ready, position: [10, 20], components: {DraggableNailItem: {}, BoxCollider2D: {}}}
)");
    LogCapture log;
    // No frame has run yet, so both parts are reported as NULL.
    ComponentAt<DraggableNailItem>("Bare").CheckStatus();
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("TouchableComponent is NULL"), HasSubstr("Collider is NULL")));

    // The touch registration is there only after a frame; clearing the log leaves just the second
    // report's two entries.
    StepFrames();
    log.errors.clear();
    ComponentAt<DraggableNailItem>("Ready").CheckStatus();
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_THAT(log.errors[0], HasSubstr("TouchableComponent:\nOwner: Ready\nState: TouchCancel\nHandler: "));
    EXPECT_THAT(log.errors[0], HasSubstr("priority=Interface6"));
    // The centre is the object's own position in the scene.
    EXPECT_THAT(log.errors[1], HasSubstr("Collider:\nCenter: (10, 20)\nSize: ("));
}

} // namespace
} // namespace plumette
