#pragma once

#include "engine/motion/Tween.h"
#include "game/hands/views/HandView.h"

#include <memory>

namespace plumette {

class CameraPreview;
class PulseObject;
class Texture;
class UIButton;

/// Takes the photo of the child's hand or foot, with an outline over the live picture to line it up with. A
/// child who has a photo already goes straight on to the placing of the nails.
class PhotoView : public HandView {
public:
    static void Describe(Fields<PhotoView>& fields);

protected:
    void OnFrame() override;
    void StartOpeningSequence() override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void LoadHand() override;
    void ZoomOnHand() override;
    void InactivityBehaviour(InactivityTimerName timerName) override;

private:
    void ShowButtons(bool isConfirming);
    void SwapButtonPositions();
    void FlipHand();
    void StartTaking();
    void TakePicture();
    void RetakePicture();
    void AcceptPicture();
    void OnVOTimerDone();
    void PlayInstruction(std::size_t part);

    Ref<UIButton> m_BackButton, m_TakePictureButton, m_FlipHandButton, m_FriendHandButton;
    Ref<UIButton> m_AcceptPictureButton, m_RetakePictureButton;
    Ref<SceneObject> m_LeftAnchor, m_RightAnchor;
    Ref<PulseObject> m_AcceptPictureButtonHint, m_TakePictureButtonHint;
    Ref<CameraPreview> m_Preview;

    std::shared_ptr<Texture> m_PictureTaken;
    bool m_UsesSavedPicture = false;
    bool m_IsConfirming = false;
    Timer m_VOTimer;
    Tween m_VOSequence;
};

} // namespace plumette
