/*
 * Creates, hands out and destroys the scene objects that one design shares between its screens,
 * parenting them to this object. The load methods fill in what is missing and the unload methods
 * reset the references, so the two can alternate from design to design. Background and preview
 * window arrive through asset handles, whose callbacks finish the work later. The current
 * challenge, if there is one, decides the game mode and background index; otherwise free style and
 * the saved choice apply.
 */
#include "game/hands/PersistantObjectManager.h"

#include "content/assets/AssetLoader.h"
#include "data/saving/SaveManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "game/hands/challenges/Challenge.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/hands/model/HandController.h"
#include "game/nails/polish/DrawingService.h"
#include "game/scene/motion/TransitionController.h"
#include "game/trays/stickers/TransformableController.h"

#include <fmt/format.h>

namespace plumette {
namespace {

constexpr const char* kBackgroundTemplate = "Common/Backgrounds/Prefabs/Background";

// Destroys the whole scene object that carries the component, not just the component. The
// reference is then emptied, which is what lets the next load create a new one.
template <class T>
void DestroyObjectOf(Ref<T>& component) {
    if (component)
        Destroy(&component->Object());
    component = nullptr;
}

} // namespace

TransitionController& PersistantObjectManager::GetTransitionController() {
    if (!m_TransitionController) {
        m_TransitionController =
            SceneObject::Create("TransitionController", &Object())->AddComponent<TransitionController>();
    }
    return *m_TransitionController;
}

// Fetched on first use and kept from then on, so the DrawingService must be registered before the
// first call.
const std::shared_ptr<Texture>& PersistantObjectManager::GetColorRamp() {
    if (!m_ColorRampTexture)
        m_ColorRampTexture = PlumetteServices::Require<DrawingService>().MainColorRamp;
    return m_ColorRampTexture;
}

eActivityId PersistantObjectManager::GameMode() const {
    if (const auto challenge = ChallengeManager::Instance().CurrentChallenge())
        return challenge->ChallengeGameMode();
    return eActivityId::FREE_STYLE;
}

int PersistantObjectManager::BackgroundIndex() const {
    if (const auto challenge = ChallengeManager::Instance().CurrentChallenge())
        return challenge->BackgroundIndex();
    return SaveManager::Instance().BackgroundMaterialIndex();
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
    // Comes before the early return because UnloadGameUI can remove the background and the
    // container separately.
    LoadBackground();
    if (m_TransformableControllerContainer)
        return;
    // Without a collider of its own it takes no touch until a sticker is put under it.
    m_TransformableControllerContainer = SceneObject::Create("TransformableControllerContainer", &Object());
    SceneObject::Create("TransformableController", m_TransformableControllerContainer)
        ->AddComponent<TransformableController>();
}

void PersistantObjectManager::UnloadGameUI(bool unloadBackground) {
    if (unloadBackground)
        UnloadBackground();
    if (m_TransformableControllerContainer)
        Destroy(m_TransformableControllerContainer);
    m_TransformableControllerContainer = nullptr;
    // Listeners still waiting belong to the design being left and must not be told of the next
    // one's window.
    OnPreviewWindowLoadComplete.Clear();
    UnloadPreviewWindow();
}

void PersistantObjectManager::UnloadPreviewWindow() {
    AssetLoaderExtension::DestroyAsset(this, m_PreviewWindowHandle, m_PreviewWindow);
    AssetLoaderExtension::Unload(this, m_PreviewWindowHandle);
}

void PersistantObjectManager::OnDestroy() {
    // The window goes with this object as the run ends. Its handle, let go of only after that, would find the
    // copy that it made gone, and say so.
    UnloadPreviewWindow();
    SingletonComponent::OnDestroy();
}

void PersistantObjectManager::UnloadDesign() {
    // The hand, its close-ups, nails and background are tens of MiB on the GPU: they go now, before the next
    // screen brings up its own, not once the screens have settled after it.
    Rendering::LetGoOfPictures(Object());
    // The hand is unloaded through its controller, so this has to precede UnloadControllers, which
    // empties the reference.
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
    // The picture may have loaded before there was a renderer to show it; this call applies it
    // now.
    ApplyBackground();
}

void PersistantObjectManager::UnloadBackground() {
    DestroyObjectOf(m_Background);
    AssetLoaderExtension::Unload(this, m_BackgroundHandle);
    AssetLoaderExtension::Unload(this, m_NextBackgroundHandle);
}

// Only the pending picture is let go here; the one on show keeps its handle until
// OnBackgroundLoaded. Asset names count from 1, so index 0 loads "Background1".
void PersistantObjectManager::SetBackground(int index) {
    AssetLoaderExtension::Unload(this, m_NextBackgroundHandle);
    m_NextBackgroundHandle = AssetLoaderExtension::Load<Texture>(
        this, fmt::format("Background{}", index + 1), {this, &PersistantObjectManager::OnBackgroundLoaded});
}

void PersistantObjectManager::OnBackgroundLoaded() {
    AssetLoaderExtension::Unload(this, m_BackgroundHandle);
    // Moving leaves the pending handle empty, so the next SetBackground cannot unload the picture
    // that is now on show.
    m_BackgroundHandle = std::move(m_NextBackgroundHandle);
    ApplyBackground();
}

void PersistantObjectManager::ApplyBackground() {
    // Needs both the renderer and the picture, which may come in either order; whichever comes
    // second gets the texture set.
    if (m_Background && m_BackgroundHandle)
        m_Background->GetMaterial()->SetMainTexture(m_BackgroundHandle->Asset<Texture>());
}

void PersistantObjectManager::LoadPreviewWindow() {
    // The handle is tested, not the window, because it is there while the window is still loading
    // and so stops a second load.
    if (IsClubDesign() && !m_PreviewWindowHandle) {
        m_PreviewWindowHandle = AssetLoaderExtension::Load(
            this, "PreviewWindow", {this, &PersistantObjectManager::OnPreviewWindowLoaded});
    }
}

void PersistantObjectManager::OnPreviewWindowLoaded() {
    AssetLoaderExtension::InstantiateAsync<PreviewWindow>(
        this, m_PreviewWindowHandle, {this, &PersistantObjectManager::OnPreviewWindowInstantiated}, &Object(),
        false);
}

void PersistantObjectManager::OnPreviewWindowInstantiated(Ref<PreviewWindow> window) {
    m_PreviewWindow = window;
    m_PreviewWindow->Initialize(*m_HandController);
    // The event is emptied before its listeners run, so one that subscribes again during the call
    // is kept for the next window.
    std::exchange(OnPreviewWindowLoadComplete, {}).Raise();
}

void PersistantObjectManager::ShowPreviewWindow(bool isShowing) {
    if (m_PreviewWindow)
        m_PreviewWindow->Object().SetActive(isShowing);
}

} // namespace plumette
