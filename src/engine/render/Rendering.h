#pragma once

#include <vector>

/// The drawing of a frame: first the cameras into textures, then those on the screen.
namespace plumette {
class Camera;
class SceneObject;
class Texture;
struct PixelBox;
} // namespace plumette

namespace plumette::Rendering {

/// Makes World::Step draw. The first camera calls this.
void JoinFrameLoop();

/// With false, frames draw only into textures, and the screen is drawn when it is captured.
void SetDrawsScreen(bool draws);
bool DrawsScreen();

/// On by default: a frame then draws only what differs from the frame before, which it tells apart by
/// what the renderers add to their cameras' draw lists and by the content of the textures that they show.
/// Off, every camera draws its whole picture every frame.
void SetTracksDamage(bool tracks);
bool TracksDamage();

/// For tests: with true, every frame that draws less than the whole of a picture also draws it whole
/// elsewhere and compares the two, pixel for pixel. Each difference is logged as an error and counted.
void SetChecksDamage(bool checks);
int DamageMismatches();

/// While a hold lasts, frames leave the screen as it stands, so that it keeps its last picture while one
/// screen is taken down and the next is built; pictures in textures are drawn as before. Holds nest.
void HoldScreen();
void ReleaseScreen();
bool IsScreenHeld();

/// Brings to the GPU, a part each frame, the pictures that the object and those below it name, shown or not:
/// for a template that a screen copies as it opens.
void StagePictures(const SceneObject& object);

/// The object and those below it are going for good: the GPU copies of the pictures that they name go as soon
/// as nothing else names them and they were not drawn in the frame before, rather than once the screens have
/// settled, so that the next screen's pictures do not arrive on top of them. Those that can be read again
/// only; they are decoded anew if asked for.
void LetGoOfPictures(const SceneObject& object);

/// Draws the cameras into `texture` if they were left out while nothing drew from it, as before its pixels
/// are read; true if they drew.
bool BringUpToDate(const Texture* texture);

/// Whether the screen has been drawn on since the last call, so that it must be shown again.
bool TakeScreenChanged();
/// The parts of the screen drawn on since the last call, as boxes that do not overlap.
std::vector<PixelBox> TakeScreenChanges();

/// After a frame that changed the screen, how long the loop may wait before the next, so that slow motion
/// is drawn less often than the usual rate, while it moves a pixel or two each time.
double SecondsOfCalm();

void RenderFrame();
/// Draws what has changed on the screen since it was last drawn.
void RenderScreen();

/// The camera that the frame is drawing, which may leave out what is not ready yet; null outside
/// `RenderFrame`, or while a camera is drawn at someone's request.
const Camera* FrameCamera();

} // namespace plumette::Rendering
