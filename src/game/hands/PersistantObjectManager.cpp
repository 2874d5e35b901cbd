#include "game/hands/PersistantObjectManager.h"

#include "content/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "game/hands/model/HandController.h"
#include "game/scene/motion/TransitionController.h"

#include <fmt/format.h>

namespace plumette {
namespace {

constexpr const char* kBackgroundTemplate = "Common/Backgrounds/Prefabs/Background";

template <class T>
void DestroyObjectOf(Ref<T>& component) {
    if (component)
        Destroy(&component->Object());
    component = nullptr;
}

} // namespace

struct PersistantObjectManager::Assets {};

PersistantObjectManager::PersistantObjectManager() : m_Assets(std::make_unique<Assets>()) {}
PersistantObjectManager::~PersistantObjectManager() = default;

TransitionController& PersistantObjectManager::GetTransitionController() {
    if (!m_TransitionController) {
        m_TransitionController =
            SceneObject::Create("TransitionController", &Object())->AddComponent<TransitionController>();
    }
    return *m_TransitionController;
}

const std::shared_ptr<Texture>& PersistantObjectManager::GetColorRamp() {
    // TODO(nails): DrawingService's MainColorRamp.
    if (!m_ColorRampTexture)
        m_ColorRampTexture = Resources::Load<Texture>("Nails/Ramps/ColorRamp");
    return m_ColorRampTexture;
}

eActivityId PersistantObjectManager::GameMode() const {
    // TODO(club): the game mode of ChallengeManager's CurrentChallenge.
    return eActivityId::FREE_STYLE;
}

void PersistantObjectManager::SetHandPicture(std::shared_ptr<Texture> picture) {
    m_HandPicture = std::move(picture);
    if (m_HandPicture)
        m_HandPicture->Wrap = TextureWrap::Clamp;
}

void PersistantObjectManager::UnloadHandPicture() {
    m_HandPicture = ModelPreviewPicture = NailsPreviewPicture = nullptr;
}

void PersistantObjectManager::LoadControllers() {
    if (!m_HandController)
        m_HandController = SceneObject::Create("HandController", &Object())->AddComponent<HandController>();
    GetTransitionController();
}

void PersistantObjectManager::UnloadControllers() {
    DestroyObjectOf(m_HandController);
    DestroyObjectOf(m_TransitionController);
}

void PersistantObjectManager::LoadGameUI() {
    LoadBackground();
    if (m_TransformableControllerContainer)
        return;
    m_TransformableControllerContainer = SceneObject::Create("TransformableControllerContainer", &Object());
    // TODO(trays): add a TransformableController to it.
    SceneObject::Create("TransformableController", m_TransformableControllerContainer);
}

void PersistantObjectManager::UnloadGameUI(bool unloadBackground) {
    if (unloadBackground)
        UnloadBackground();
    Destroy(std::exchange(m_TransformableControllerContainer, nullptr));
    OnPreviewWindowLoadComplete.Clear();
    // TODO(club): destroy the preview window.
}

void PersistantObjectManager::UnloadDesign() {
    if (m_HandController) {
        m_HandController->UnloadHand();
        m_HandController->ResetNailIndex();
    }
    UnloadControllers();
    UnloadGameUI(true);
}

void PersistantObjectManager::LoadBackground() {
    if (m_Background)
        return;
    m_Background = Templates::Instantiate(kBackgroundTemplate, &Object())->GetComponent<MeshRenderer>();
    ApplyBackground();
}

void PersistantObjectManager::UnloadBackground() {
    DestroyObjectOf(m_Background);
    AssetLoaderExtension::Unload(this, m_BackgroundHandle);
    AssetLoaderExtension::Unload(this, m_NextBackgroundHandle);
    m_CurrentBackground = nullptr;
}

void PersistantObjectManager::SetBackground(int index, bool /*loadAsynch*/) {
    AssetLoaderExtension::Unload(this, m_NextBackgroundHandle);
    m_NextBackgroundHandle = AssetLoaderExtension::Load<Texture>(
        this, fmt::format("Background{}", index + 1), {this, &PersistantObjectManager::OnBackgroundLoaded});
}

void PersistantObjectManager::OnBackgroundLoaded() {
    AssetLoaderExtension::Unload(this, m_BackgroundHandle);
    m_BackgroundHandle = std::move(m_NextBackgroundHandle);
    m_CurrentBackground = m_BackgroundHandle->Asset<Texture>();
    ApplyBackground();
}

void PersistantObjectManager::ApplyBackground() {
    if (m_Background && m_CurrentBackground)
        m_Background->GetMaterial()->SetMainTexture(m_CurrentBackground);
}

void PersistantObjectManager::LoadPreviewWindow() {
    // TODO(club): load the asset "PreviewWindow".
}

void PersistantObjectManager::ShowPreviewWindow(bool /*isShowing*/) {
    // TODO(club): show or hide the preview window.
}

} // namespace plumette
