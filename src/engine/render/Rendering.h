#pragma once

/// The drawing of a frame: first the cameras into textures, then those on the screen.
namespace plumette {
class Camera;
}

namespace plumette::Rendering {

/// Makes World::Step draw. The first camera calls this.
void JoinFrameLoop();

/// With false, frames draw only into textures, and the screen is drawn when it is captured.
void SetDrawsScreen(bool draws);
bool DrawsScreen();

void RenderFrame();
void RenderScreen();

/// The camera that the frame is drawing, which may leave out what is not ready yet; null outside
/// `RenderFrame`, or while a camera is drawn at someone's request.
const Camera* FrameCamera();

} // namespace plumette::Rendering
