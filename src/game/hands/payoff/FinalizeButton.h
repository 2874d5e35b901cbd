#pragma once

#include "ui/widgets/UIButton.h"

#include <memory>

namespace plumette {

class Camera;
class Texture;
class UIPanel;
class VeltoAnimator;

/// Ends a design: takes the pictures that the later screens and the album use, and fires its flow action.
class FinalizeButton : public UIButton {
public:
    /// The three cameras for a hand, or for a foot. They are framed for a model of scale 1 at their parent.
    struct Cameras {
        static void Describe(Fields<Cameras>& fields);

        Ref<Camera> thumbnail, photo, nails;
    };

    static void Describe(Fields<FinalizeButton>& fields);
    void Show();
    void Hide();
    void PlayHint();
    /// Takes the pictures one a frame behind the held screen, and fires the action after the last.
    void Activate();
    /// All three pictures at once.
    void TakePicture();
    /// Whether Activate is still taking its pictures.
    bool IsTakingPictures() const { return m_NextPicture >= 0; }

protected:
    void OnDestroy() override;

private:
    static void InitializeCameras(const Cameras& cameras, float cameraScale);
    const Cameras& DesignCameras() const;
    /// The copy of the background that the thumbnail shows, with the pictures that the cameras will draw
    /// on their way to the GPU.
    void PrepareCameras();
    void TakeThumbnail();
    /// One picture in each frame: each draws and reads back a camera, tens of milliseconds in software.
    void TakeNextPicture();
    void EndPictures();

    Ref<UIPanel> m_Panel;
    Cameras m_ManicureCameras;
    Cameras m_PedicureCameras;
    Ref<VeltoAnimator> m_Hint;
    bool m_Initialized = false;
    Ref<SceneObject> m_Background;
    /// The picture that the next frame takes while Activate takes them; -1 when it does not.
    int m_NextPicture = -1;
    bool m_WasHandlingTouches = true;
};

} // namespace plumette
