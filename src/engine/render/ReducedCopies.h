#pragma once

namespace plumette {

class Camera;
class MeshRenderer;

/// Has the renderer read each picture of its material from the deepest reduced copy, at most `mostLevels`
/// halvings down, that shows the same pixels there as the whole picture where `camera` draws it: for a
/// renderer that the camera always draws small, so that the larger levels take no memory. A copy N halvings
/// down reads the same pixels wherever the GPU draws the picture at least 2^N times smaller, so each picture
/// goes as far down as the smallest shrinking of any part of the mesh allows, with a margin for how roughly
/// the GPU may measure it. A picture that the shader reads other than plainly, at its own coordinates or the
/// mesh's, keeps what it has; one that is now drawn larger goes back up to a larger copy, or to the whole.
/// For a renderer that keeps its size on the camera.
void ReadReducedCopies(MeshRenderer& renderer, const Camera& camera, int mostLevels);

} // namespace plumette
