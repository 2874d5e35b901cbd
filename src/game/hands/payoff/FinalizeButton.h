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
    /// The album's picture of what the camera sees, in front of a copy of the design's background.
    static void TakeThumbnail(Camera& camera, float backgroundScale);

    void Show();
    void Hide();
    void PlayHint();
    void Activate();
    void TakePicture();

private:
    static void InitializeCameras(const Cameras& cameras, float cameraScale);

    Ref<UIPanel> m_Panel;
    Cameras m_ManicureCameras;
    Cameras m_PedicureCameras;
    Ref<VeltoAnimator> m_Hint;
    bool m_Initialized = false;
};

} // namespace plumette
