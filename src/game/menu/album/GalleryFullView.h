#pragma once

#include "content/assets/IAssetHandle.h"
#include "framework/flow/View.h"
#include "game/GameEnums.h"

namespace plumette {

class Camera;
class HandController;
class Nail;
class Renderer;
class Texture;
class UIButton;

/// One design of the album, put back together on its hand or foot, to admire, download or delete.
class GalleryFullView : public View {
public:
    static void Describe(Fields<GalleryFullView>& fields);

    /// The album's slot.
    int ItemIndex() const { return m_ItemIndex; }
    /// The design with the watermark, and without the buttons.
    std::shared_ptr<Texture> TakeScreenshot();
    void FailedDownloadAgeGate();

    void OnViewLoaded(const ValueTable& parameters) override;
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnDestroy() override;

private:
    void LoadHand(std::string_view handJson);
    void StageHand(HandController& hand, eExtremityType extremity) const;
    void RestorePolish(Nail& nail) const;
    void OnBackgroundLoaded(IAssetHandle& handle);
    void OnDownloadButtonFired();
    void OnDeleteConfirmed();

    /// Covers the design's own background until that has loaded.
    Ref<Renderer> m_DefaultBackground;
    Ref<Renderer> m_BackgroundRenderer;
    Ref<Renderer> m_PhotoRenderer;
    Ref<Camera> m_RenderTextureCam;
    Ref<SceneObject> m_UIContainer, m_WatermarkContainer;
    Ref<UIButton> m_BackButton, m_DownloadButton, m_DeleteButton;

    AssetHandlePtr m_BackgroundHandle;
    int m_ItemIndex = 0;
    /// The design is on a photo of the child's own hand or foot.
    bool m_IsUserHand = false;
};

} // namespace plumette
