/*
 * Prepares the cameras for a finished design, renders its three pictures and then triggers the
 * flow action. Activate spreads the work over posted calls, with m_NextPicture as both the step
 * counter and the sign that a run is going on. TakePicture does the same rendering in one call,
 * without holding the screen or firing the action. Both store their results in
 * PersistantObjectManager, and both need PrepareCameras first, since it places the cameras and
 * makes the background copy for the thumbnail.
 */
#include "game/hands/payoff/FinalizeButton.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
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
#include "toolkit/touch/TouchManager.h"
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
    // Scaling multiplies the cameras' present values, so it may happen only once: a scale of 0.5
    // applied twice would leave 0.25.
    if (!std::exchange(m_Initialized, true)) {
        const float scale = ExtremityUtilities::Scale(PersistantObjectManager::Instance().ExtrimityType());
        InitializeCameras(m_ManicureCameras, scale);
        InitializeCameras(m_PedicureCameras, scale);
    }
    // Particles are cleared as well as stopped, so that none already in the air end up in the
    // pictures. This happens even when the button has no action.
    for (const auto& [finger, nail] : HandController::Current().NailInstance())
        nail->StopNailPayoff(ParticleStop::StopEmittingAndClear);
    // A second call during a run must stop here. It would restart the count and record the touches
    // as off, and they would then stay off at the end.
    if (m_ActionKey.empty() || IsTakingPictures())
        return;
    PrepareCameras();
    // The screen keeps its last picture and takes no touch until the action, as it would in a screen
    // change, so that nothing changes under the pictures and the child sees none of it half done.
    Rendering::HoldScreen();
    auto& touches = TouchManager::Instance();
    m_WasHandlingTouches = touches.IsHandlingTouches();
    touches.SetIsHandlingTouches(false);
    m_NextPicture = 0;
    World::Post({this, &FinalizeButton::TakeNextPicture});
}

// Size and sideways offset grow together while the depth stays. At scale 0.8, an orthographic size
// of 5 at (1, 2, -10) becomes 4 at (0.8, 1.6, -10).
void FinalizeButton::InitializeCameras(const Cameras& cameras, float cameraScale) {
    for (const auto& camera : {cameras.thumbnail, cameras.photo, cameras.nails}) {
        Transform& transform = camera->GetTransform();
        camera->OrthographicSize *= cameraScale;
        transform.SetLocalPosition(transform.LocalPosition() * Vec3(cameraScale, cameraScale, 1));
    }
}

const FinalizeButton::Cameras& FinalizeButton::DesignCameras() const {
    return PersistantObjectManager::Instance().IsManicure() ? m_ManicureCameras : m_PedicureCameras;
}

void FinalizeButton::TakePicture() {
    PrepareCameras();
    TakeThumbnail();
    auto& design = PersistantObjectManager::Instance();
    design.ModelPreviewPicture = TakePreview(*DesignCameras().photo);
    design.NailsPreviewPicture = TakePreview(*DesignCameras().nails);
}

void FinalizeButton::PrepareCameras() {
    auto& design = PersistantObjectManager::Instance();
    const Cameras& cameras = DesignCameras();
    Camera& thumbnail = *cameras.thumbnail;
    // The model stands elsewhere on each shape of screen.
    thumbnail.GetTransform().Parent()->SetPosition(
        HandController::Current().HandInstance()->GetTransform().Position());

    // Emptying the member while destroying the old copy means that repeated preparation never
    // leaves two backgrounds.
    DestroyNow(std::exchange(m_Background, nullptr));
    SceneObject& background = design.Background()->Object();
    // Read after the parent has moved, so the copy is centred on the camera's new place, yet it
    // keeps the depth of the real background.
    const Vec3 position(Vec2(thumbnail.GetTransform().Position()), background.GetTransform().Position().z);
    m_Background = Instantiate(background, position);
    ChangeLayersRecursively(*m_Background, "PhotoBG");
    m_Background->GetTransform().SetLocalScale(
        background.GetTransform().LocalScale() *
        (design.IsManicure() ? kManicureBackgroundScale : kPedicureBackgroundScale));

    // A picture that a camera draws small needs its reduced copies, which are decoded on other threads
    // meanwhile rather than in the frame that draws it.
    for (const auto& [camera, size] :
         {std::pair(cameras.thumbnail, GalleryService::THUMBNAIL_SIZE),
          std::pair(cameras.photo, IVec2(kPreviewSize)), std::pair(cameras.nails, IVec2(kPreviewSize))}) {
        // The casts matter: in whole numbers, a size of 3 by 4 would give 0 instead of 0.75.
        camera->SetAspect(static_cast<float>(size.x) / static_cast<float>(size.y));
        // Of the picture's size only: nothing draws into it, and it never takes room on the GPU.
        camera->TargetTexture = RenderTexture::Create(size.x, size.y);
        // The list is gathered only to learn which pictures will be drawn and at what scale; it is
        // staged and then dropped, along with the items.
        DrawList list;
        std::vector<Camera::DrawnItem> items;
        camera->Collect(list, items);
        list.Stage(camera->PixelsPerUnit());
        camera->TargetTexture = nullptr;
    }
}

void FinalizeButton::TakeThumbnail() {
    const IVec2 size = GalleryService::THUMBNAIL_SIZE;
    PersistantObjectManager::Instance().SetHandPicture(ImageManager::RenderToTexture(
        DesignCameras().thumbnail.Get(), size.x, size.y, {.respectAspect = true}));
    // Only the thumbnail needs the copy, so it goes before the two previews are rendered.
    DestroyNow(std::exchange(m_Background, nullptr));
}

void FinalizeButton::TakeNextPicture() {
    // A call that was posted before the run ended finds -1 here and does nothing.
    if (!IsTakingPictures())
        return;
    auto& design = PersistantObjectManager::Instance();
    // The counter goes 0, 1, 2 over three calls: thumbnail, model preview, nails preview. The last
    // one leaves it at 3 until EndPictures sets it back to -1.
    switch (m_NextPicture++) {
    case 0: TakeThumbnail(); break;
    case 1: design.ModelPreviewPicture = TakePreview(*DesignCameras().photo); break;
    default:
        design.NailsPreviewPicture = TakePreview(*DesignCameras().nails);
        // Ending comes before the action. Otherwise a screen change started by the action could
        // make the flow busy, and EndPictures would then leave the touches alone.
        EndPictures();
        FlowManager::Instance().TriggerAction(m_ActionKey);
        return;
    }
    World::Post({this, &FinalizeButton::TakeNextPicture});
}

void FinalizeButton::EndPictures() {
    // Makes a repeated call harmless, so the screen is released once for the one time it was held.
    if (!IsTakingPictures())
        return;
    m_NextPicture = -1;
    Rendering::ReleaseScreen();
    // A screen change that began meanwhile gives the touches back as it ends.
    const bool changes = !FlowManager::IsInstanceNull() && FlowManager::Instance().IsBusy();
    // Restores the earlier state instead of simply switching touches on, so touches that were off
    // before the run remain off. The null checks cover a shutdown in which these managers are
    // already gone.
    if (!TouchManager::IsInstanceNull() && !changes)
        TouchManager::Instance().SetIsHandlingTouches(m_WasHandlingTouches);
}

void FinalizeButton::OnDestroy() {
    // If the button goes away in the middle of a run, this releases the screen, which would
    // otherwise stay held; the action is not fired. A copy that no thumbnail has used up is
    // removed next.
    EndPictures();
    if (m_Background)
        Destroy(m_Background.Get());
    UIButton::OnDestroy();
}

} // namespace plumette
