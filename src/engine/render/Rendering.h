#pragma once

/// The drawing of a frame: first the cameras into textures, then those on the screen.
namespace plumette::Rendering {

/// Makes World::Step draw. The first camera calls this.
void JoinFrameLoop();

/// With false, frames draw only into textures, and the screen is drawn when it is captured.
void SetDrawsScreen(bool draws);
bool DrawsScreen();

void RenderFrame();
void RenderScreen();

} // namespace plumette::Rendering
