#include "game/hands/payoff/FinalizeButton.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/extensions/SceneExtensions.h"
#include "framework/flow/FlowManager.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/model/BaseHand.h"
#include "game/hands/model/HandController.h"
#include "game/menu/album/GalleryService.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"
#include "toolkit/animation/VeltoAnimator.h"
#include "toolkit/helpers/ImageManager.h"
#include "ui/widgets/UIPanel.h"

namespace plumette {
namespace {

constexpr float kManicureBackgroundScale = 1.3f;
constexpr float kPedicureBackgroundScale = 0.8f;
constexpr int kPreviewSize = 512;

/// A picture that the choice of a photo or the model shows, and nothing reads: it stays on the GPU alone.
std::shared_ptr<Texture> TakePreview(Camera& camera) {
    return ImageManager::RenderToTexture(
        &camera, kPreviewSize, kPreviewSize,
        {.format = ImageManager::TextureFormat::RGBA32, .respectAspect = true, .readBack = false});
}

} // namespace

void FinalizeButton::Cameras::Describe(Fields<Cameras>& fields) {
    fields.Add("thumbnail", &Cameras::thumbnail).Add("photo", &Cameras::photo).Add("nails", &Cameras::nails);
}

void FinalizeButton::Describe(Fields<FinalizeButton>& fields) {
    fields.Inherit<UIButton>()
        .Add("m_Panel", &FinalizeButton::m_Panel)
        .Add("m_ManicureCameras", &FinalizeButton::m_ManicureCameras)
        .Add("m_PedicureCameras", &FinalizeButton::m_PedicureCameras)
        .Add("m_Hint", &FinalizeButton::m_Hint);
}

void FinalizeButton::Show() {
    m_Panel->Show();
}

void FinalizeButton::Hide() {
    m_Panel->Hide();
}

void FinalizeButton::PlayHint() {
    if (!m_Hint)
        return;
    m_Hint->Object().Parent()->SetActive(true);
    m_Hint->PlayDefaultAnimation();
}

void FinalizeButton::Activate() {
    if (!std::exchange(m_Initialized, true)) {
        const float scale = ExtremityUtilities::Scale(PersistantObjectManager::Instance().ExtrimityType());
        InitializeCameras(m_ManicureCameras, scale);
        InitializeCameras(m_PedicureCameras, scale);
    }
    for (const auto& [finger, nail] : HandController::Current().NailInstance())
        nail->StopNailPayoff(ParticleStop::StopEmittingAndClear);
    if (m_ActionKey.empty())
        return;
    TakePicture();
    FlowManager::Instance().TriggerAction(m_ActionKey);
}

void FinalizeButton::InitializeCameras(const Cameras& cameras, float cameraScale) {
    for (const auto& camera : {cameras.thumbnail, cameras.photo, cameras.nails}) {
        Transform& transform = camera->GetTransform();
        camera->OrthographicSize *= cameraScale;
        transform.SetLocalPosition(transform.LocalPosition() * Vec3(cameraScale, cameraScale, 1));
    }
}

void FinalizeButton::TakePicture() {
    auto& design = PersistantObjectManager::Instance();
    const Cameras& cameras = design.IsManicure() ? m_ManicureCameras : m_PedicureCameras;
    // The model stands elsewhere on each shape of screen.
    cameras.thumbnail->GetTransform().Parent()->SetPosition(
        HandController::Current().HandInstance()->GetTransform().Position());
    TakeThumbnail(*cameras.thumbnail,
                  design.IsManicure() ? kManicureBackgroundScale : kPedicureBackgroundScale);
    design.ModelPreviewPicture = TakePreview(*cameras.photo);
    design.NailsPreviewPicture = TakePreview(*cameras.nails);
}

void FinalizeButton::TakeThumbnail(Camera& camera, float backgroundScale) {
    auto& design = PersistantObjectManager::Instance();
    SceneObject& background = design.Background()->Object();
    const Vec3 position(Vec2(camera.GetTransform().Position()), background.GetTransform().Position().z);
    const Ref<SceneObject> copy = Instantiate(background, position);
    ChangeLayersRecursively(*copy, "PhotoBG");
    copy->GetTransform().SetLocalScale(background.GetTransform().LocalScale() * backgroundScale);
    const IVec2 size = GalleryService::THUMBNAIL_SIZE;
    design.SetHandPicture(ImageManager::RenderToTexture(&camera, size.x, size.y, {.respectAspect = true}));
    DestroyNow(copy);
}

} // namespace plumette
