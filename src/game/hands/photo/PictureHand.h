#pragma once

#include "game/hands/model/BaseHand.h"

#include <memory>

namespace plumette {

class Renderer;
class Texture;

/// The hand of the photo screens: an outline to line up with, or the photo itself. The outline and the nail
/// anchors turn with the side that the hand data names. The photo is never mirrored: it is only turned up
/// for a friend's hand.
class PictureHand : public BaseHand {
public:
    static void Describe(Fields<PictureHand>& fields);

    /// Null when none has been accepted yet. Either gives the picture as the camera took it; on disk, that of
    /// a friend's hand lies turned up, as the game has always stored it.
    static std::shared_ptr<Texture> LoadSavedPicture(eExtremityType extremity);
    /// Throws when it cannot be written.
    static void SavePicture(eExtremityType extremity, const Texture& picture, bool isFriendHand);
    /// Removes the drafts that saves killed midway left of the pictures. At launch, before any is saved.
    static void RemoveDrafts();

    /// Shows the photo in place of the outline, or the other way round.
    void ShowPlayerHandPicture(bool show, bool resetOrientation);
    void SetHandFriendMode(bool isFriendHand);
    void SetHandFlip(bool isLeft);
    void FlipHand();
    void FlipHandToFriendHandOutline();
    void ResetOrientation();

    /// When empty, the saved file is shown.
    std::shared_ptr<Texture> PictureTaken;

protected:
    void OnCreate() override;

private:
    void RecordAnchors();
    void UpdateOrientation();

    Ref<Transform> m_OrientationAnchor;
    Ref<SceneObject> m_PictureContainer;
    Ref<SceneObject> m_OutlineContainer;
    Ref<Renderer> m_PictureRenderer;
    /// Where the nail anchors lie on the outline of a left hand, in the order of the anchors.
    std::vector<Vec3> m_OriginalAnchorPositions;
    std::vector<Vec3> m_OriginalAnchorAngles;
};

} // namespace plumette
