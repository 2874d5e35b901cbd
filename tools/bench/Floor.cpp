#include "bench/Frames.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"

namespace plumette {
namespace {

/// What the other cases are compared with: three blended layers that fill the screen, and no game. They
/// are drawn whole every frame, although nothing changes.
void Floor(benchmark::State& state) {
    Driver driver({.scene = ""});
    Rendering::SetTracksDamage(false);
    Scenes::Add("Floor", DataNode::Parse(R"(
- {name: Camera, position: [0, 0, -100], components: {Camera: {}}}
- name: Layers
  scale: [1024, 768]
  children:
    - {name: A, components: &layer {MeshRenderer: {material: {_MainTex: Backdrops/Landing, _Color: "#FFFFFF80"}}}}
    - {name: B, components: *layer}
    - {name: C, components: *layer}
)"));
    MeasureFrames(state, driver);
}

const bool kListed = AddCase("Floor", Floor);

} // namespace
} // namespace plumette
