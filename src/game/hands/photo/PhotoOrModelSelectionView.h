#pragma once

#include "framework/flow/View.h"
#include "toolkit/timing/Timer.h"

#include <memory>
#include <vector>

namespace plumette {

class Material;
class Renderer;
class UIButton;
class UIPanel;
class VeltoSprite;
class ZQDeskAnimation;

/// Asks whether the finished nails stay on the drawn model or go onto a photo of the child's own hand. The
/// camera is used only once a grown-up has passed the gate and allowed it.
class PhotoOrModelSelectionView : public View {
public:
    static void Describe(Fields<PhotoOrModelSelectionView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void CloseView(const ValueTable& parameters) override;
    /// Greys the photo choice out, unless the camera may still be allowed at the next tap.
    void DisablePhotoButton();

protected:
    void OnStart() override;
    void OnFrame() override { m_VOTimer.Update(); }
    void OnFocusGain() override;
    void OnFocusLost() override;
    void OnViewClosed() override;

private:
    void ShowPictures();
    void FTUXSequence();
    void PlaySelectExtremityVO();
    void LogChoice(bool isPhoto) const;
    void OnModelButtonFired();
    void OnPhotoButtonTapped();
    void OnPhotoButtonFired();
    void RequestCameraPermission();
    void OnCameraAuthorizationCallback();
    Routine GoOnWithCamera();

    Ref<UIButton> m_PhotoButton, m_ModelButton;
    std::vector<Ref<Renderer>> m_PhotoButtonRenderers;
    std::shared_ptr<Material> m_PhotoButtonInactiveMaterial;
    std::vector<Ref<UIPanel>> m_ButtonPanels;
    Ref<SceneObject> m_BackButton;
    Ref<Renderer> m_HandTexture, m_NailTexture;
    /// The two outlines that the nails may lie on; the one that does not apply is hidden.
    Ref<Transform> m_NailManiTextureAnchor, m_NailPediTextureAnchor;
    Ref<VeltoSprite> m_PhotoSprite;
    Ref<ZQDeskAnimation> m_ZQAnimation;
    Timer m_VOTimer{12};
};

} // namespace plumette
