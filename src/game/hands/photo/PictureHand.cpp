/*
 * Shows either the outline or the photo on the photo screens, and keeps the picture file in step
 * with the way it is shown. The hand data holds the side and whether it is a friend's hand; the
 * setters write it and then call UpdateOrientation, which works out the outline and the nail
 * anchors afresh from the recorded left-hand values. RecordAnchors must therefore have run before
 * the first anchor is moved.
 */
#include "game/hands/photo/PictureHand.h"

#include "base/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/hands/model/HandController.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"
#include "game/scene/PhotoUtilities.h"
#include "toolkit/helpers/ImageManager.h"

namespace plumette {
namespace {

HandData& Data() {
    return *HandController::Current().GetHandData();
}

// Swaps the rows from the outside in, so top and bottom change places but left and right do not.
// Of five rows, 0 and 4 then 1 and 3 are swapped and 2 stays. Doing it twice gives the first image
// back, which is why loading and saving can share it.
Image TurnedUp(Image image) {
    for (int low = 0, high = image.Height() - 1; low < high; ++low, --high)
        std::swap_ranges(&image.At(0, low), &image.At(0, low) + image.Width(), &image.At(0, high));
    return image;
}

/// As the photo of this extremity was accepted.
bool IsStoredAsFriendHand(eExtremityType extremity) {
    // A separate HandData is filled, so that asking does not change the orientation of the hand on
    // screen.
    HandData stored{.IsFriendHand = false, .ExtremityType = extremity};
    stored.LoadPhotoOrientation();
    return stored.IsFriendHand;
}

} // namespace

void PictureHand::Describe(Fields<PictureHand>& fields) {
    fields.Inherit<BaseHand>()
        .Add("m_OrientationAnchor", &PictureHand::m_OrientationAnchor)
        .Add("m_PictureContainer", &PictureHand::m_PictureContainer)
        .Add("m_OutlineContainer", &PictureHand::m_OutlineContainer)
        .Add("m_PictureRenderer", &PictureHand::m_PictureRenderer);
}

void PictureHand::OnCreate() {
    BaseHand::OnCreate();
    RecordAnchors();
}

void PictureHand::RecordAnchors() {
    // Recorded once only: a later call would take anchors that are already mirrored for the
    // originals.
    if (!m_OriginalAnchorPositions.empty())
        return;
    for (const auto& anchor : NailAnchors()) {
        m_OriginalAnchorPositions.push_back(anchor->GetTransform().LocalPosition());
        m_OriginalAnchorAngles.push_back(anchor->GetTransform().LocalEulerAngles());
    }
}

std::shared_ptr<Texture> PictureHand::LoadSavedPicture(eExtremityType extremity) {
    auto picture = ImageManager::LoadTextureFromDisk(PhotoUtilities::TexturesSavePath(),
                                                     ExtremityUtilities::PhotoFilename(extremity));
    // Undoes the turn made by SavePicture. The stored orientation decides and not the current hand
    // data, which may have been toggled since.
    if (picture && IsStoredAsFriendHand(extremity))
        picture->SetPixels(TurnedUp(picture->Pixels()));
    return picture;
}

void PictureHand::SavePicture(eExtremityType extremity, const Texture& picture, bool isFriendHand) {
    const std::filesystem::path folder = PhotoUtilities::TexturesSavePath();
    const std::string name = ExtremityUtilities::PhotoFilename(extremity);
    if (!isFriendHand)
        return ImageManager::SaveTextureToDisk(folder, name, picture);
    ImageManager::SaveTextureToDisk(folder, name, *Texture::Create(TurnedUp(picture.Pixels())));
}

void PictureHand::RemoveDrafts() {
    for (const auto& extremity : Enumerators<eExtremityType>()) {
        // An empty name has to be skipped, because joined to the path it would stand for the
        // folder itself.
        if (const std::string name = ExtremityUtilities::PhotoFilename(extremity.value); !name.empty())
            Files::RemoveDraft(PhotoUtilities::TexturesSavePath() / name);
    }
}

void PictureHand::ShowPlayerHandPicture(bool show, bool resetOrientation) {
    m_OutlineContainer->SetActive(!show);
    m_PictureContainer->SetActive(show);
    if (show) {
        // Loads over the side and friend setting in the hand data, so changes that have not been
        // stored are lost here.
        Data().LoadPhotoOrientation();
        m_PictureRenderer->GetMaterial()->SetMainTexture(
            PictureTaken ? PictureTaken : LoadSavedPicture(Data().ExtremityType));
    }
    // Resetting touches the orientation anchor alone; the other way also applies the friend
    // setting to the picture and moves the nail anchors.
    resetOrientation ? ResetOrientation() : SetHandFriendMode(Data().IsFriendHand);
}

void PictureHand::SetHandFriendMode(bool isFriendHand) {
    Data().IsFriendHand = isFriendHand;
    // A friend's hand reaches in from the top: its picture is turned up, so that its nails are placed like
    // any others.
    m_PictureContainer->GetTransform().SetLocalScale({1, isFriendHand ? -1 : 1, 1});
    UpdateOrientation();
}

void PictureHand::SetHandFlip(bool isLeft) {
    Data().IsLeft = isLeft;
    UpdateOrientation();
}

void PictureHand::FlipHand() {
    SetHandFlip(!Data().IsLeft);
}

void PictureHand::FlipHandToFriendHandOutline() {
    SetHandFriendMode(!Data().IsFriendHand);
}

void PictureHand::ResetOrientation() {
    ResetLocalValues(*m_OrientationAnchor);
}

void PictureHand::UpdateOrientation() {
    // A hand that is turned while it is still hidden has not been created yet.
    RecordAnchors();
    // The outline is drawn for the child's own left hand, which needs no mirroring; their right
    // hand does. A friend's hand is also flipped top to bottom, and the two flips together make a
    // half turn, so there it is the left hand that gets x = -1 and the right that keeps 1.
    const bool isMirrored = Data().IsLeft == Data().IsFriendHand;
    m_OrientationAnchor->SetLocalScale({isMirrored ? -1 : 1, Data().IsFriendHand ? -1 : 1, 1});
    // The anchors are moved rather than scaled, so that no design comes out in mirror writing.
    const float side = isMirrored ? -1 : 1;
    for (size_t i = 0; i < NailAnchors().size() && i < m_OriginalAnchorPositions.size(); ++i) {
        Transform& transform = NailAnchors()[i]->GetTransform();
        const Vec3 position = transform.LocalPosition(), angles = transform.LocalEulerAngles();
        // Computed from the recorded values and not from the present ones, so repeated calls do
        // not add up: an anchor recorded at x = 40 with an angle of 10 lies at -40 and -10 however
        // often a right hand is set. The other components stay as they are.
        transform.SetLocalPosition({side * m_OriginalAnchorPositions[i].x, position.y, position.z});
        transform.SetLocalEulerAngles({angles.x, angles.y, side * m_OriginalAnchorAngles[i].z});
    }
}

} // namespace plumette
