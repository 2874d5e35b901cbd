#pragma once

#include "framework/core/DistinctEvent.h"
#include "framework/core/Singleton.h"
#include "game/GameEnums.h"

#include <memory>

namespace plumette {

class HandController;
class IAssetHandle;
class MeshRenderer;
class PreviewWindow;
class Texture;
class TransitionController;

/// Keeps the objects of one design alive while the flow moves between that design's screens: the hand and its
/// nails, the background, and a club design's preview window.
class PersistantObjectManager : public SingletonComponent<PersistantObjectManager> {
public:
    /// Null outside LoadControllers and UnloadControllers.
    Ref<HandController> GetHandController() const { return m_HandController; }
    TransitionController& GetTransitionController();
    /// Null in free style, and until it has loaded.
    Ref<PreviewWindow> GetPreviewWindow() const { return m_PreviewWindow; }
    Ref<MeshRenderer> Background() const { return m_Background; }
    /// Holds the sticker transform controller while the game UI is loaded.
    Ref<SceneObject> TransformableControllerContainer() const { return m_TransformableControllerContainer; }
    const std::shared_ptr<Texture>& GetColorRamp();

    eExtremityVisualType ExtrimityVisualType() const { return m_ExtrimityVisualType; }
    void SetExtrimityVisualType(eExtremityVisualType type) { m_ExtrimityVisualType = type; }
    eExtremityType ExtrimityType() const { return m_ExtrimityType; }
    void SetExtrimityType(eExtremityType type) { m_ExtrimityType = type; }
    /// That of the current club design, or else free style.
    eActivityId GameMode() const;
    /// That of the current club design, or else the one that the child last chose.
    int BackgroundIndex() const;
    bool IsClubDesign() const { return GameMode() == eActivityId::MATCH_THIS; }
    bool IsManicure() const { return m_ExtrimityType == eExtremityType::HAND; }

    /// The finished design on its background, which becomes the album's thumbnail.
    const std::shared_ptr<Texture>& HandPicture() const { return m_HandPicture; }
    void SetHandPicture(std::shared_ptr<Texture> picture);
    /// Drops all three pictures.
    void UnloadHandPicture();

    // Each loads only what is missing.
    void LoadControllers();
    void LoadGameUI();
    void LoadBackground();
    /// Does nothing in free style.
    void LoadPreviewWindow();

    void UnloadControllers();
    void UnloadGameUI(bool unloadBackground);
    void UnloadBackground();
    /// Unloads the hand, the controllers and the game UI with its background.
    void UnloadDesign();

    void ShowPreviewWindow(bool isShowing);
    /// `index` counts from 0. The picture shows once it has loaded, unless another is asked for meanwhile.
    void SetBackground(int index);

    std::shared_ptr<Texture> ModelPreviewPicture;
    std::shared_ptr<Texture> NailsPreviewPicture;
    /// Raised once and then emptied.
    FirstComeEvent<> OnPreviewWindowLoadComplete;

protected:
    void OnDestroy() override;

private:
    void UnloadPreviewWindow();
    void OnBackgroundLoaded();
    void ApplyBackground();
    void OnPreviewWindowLoaded();
    void OnPreviewWindowInstantiated(Ref<PreviewWindow> window);

    Ref<MeshRenderer> m_Background;
    Ref<HandController> m_HandController;
    Ref<TransitionController> m_TransitionController;
    Ref<PreviewWindow> m_PreviewWindow;
    Ref<SceneObject> m_TransformableControllerContainer;
    eExtremityVisualType m_ExtrimityVisualType = eExtremityVisualType::MODEL;
    eExtremityType m_ExtrimityType = eExtremityType::HAND;
    std::shared_ptr<Texture> m_HandPicture;
    std::shared_ptr<Texture> m_ColorRampTexture;
    std::shared_ptr<IAssetHandle> m_BackgroundHandle, m_NextBackgroundHandle, m_PreviewWindowHandle;
};

} // namespace plumette
