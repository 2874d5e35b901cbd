#include "game/hands/photo/PictureHand.h"

#include "engine/render/Renderer.h"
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

} // namespace

void PictureHand::Describe(Fields<PictureHand>& fields) {
    fields.Inherit<BaseHand>()
        .Add("m_OrientationAnchor", &PictureHand::m_OrientationAnchor)
        .Add("m_PictureContainer", &PictureHand::m_PictureContainer)
        .Add("m_OutlineContainer", &PictureHand::m_OutlineContainer)
        .Add("m_PictureRenderer", &PictureHand::m_PictureRenderer);
}

std::shared_ptr<Texture> PictureHand::LoadSavedPicture(eExtremityType extremity) {
    return ImageManager::LoadTextureFromDisk(PhotoUtilities::TexturesSavePath(),
                                             ExtremityUtilities::PhotoFilename(extremity));
}

void PictureHand::ShowPlayerHandPicture(bool show, bool resetOrientation) {
    m_OutlineContainer->SetActive(!show);
    m_PictureContainer->SetActive(show);
    if (show) {
        Data().LoadPhotoOrientation();
        m_PictureRenderer->GetMaterial()->SetMainTexture(
            PictureTaken ? PictureTaken : LoadSavedPicture(Data().ExtremityType));
    }
    resetOrientation ? ResetOrientation() : UpdateOrientation();
}

void PictureHand::SetHandFriendMode(bool isFriendHand) {
    Data().IsFriendHand = isFriendHand;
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
    const bool isMirrored = Data().IsLeft == Data().IsFriendHand;
    m_OrientationAnchor->SetLocalScale({isMirrored ? -1 : 1, Data().IsFriendHand ? -1 : 1, 1});
    if (std::exchange(m_AreAnchorsMirrored, isMirrored) == isMirrored)
        return;
    // The anchors are moved rather than scaled, so that no design comes out in mirror writing.
    for (const auto& anchor : NailAnchors()) {
        Transform& transform = anchor->GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() * Vec3(-1, 1, 1));
        transform.SetLocalAngle(-transform.LocalAngle());
    }
}

} // namespace plumette
