/*
 * Shows one album item full screen and lets the player download or delete it. Loading takes the
 * item's index from the parameters, then either puts a high-resolution picture on a renderer or
 * rebuilds the design from its stored JSON on a hand. The background comes later, through a
 * callback that checks it against the handle kept from the request. The buttons act on the same
 * index, and destruction gives back the background and the hand.
 */
#include "game/menu/album/GalleryFullView.h"

#include "base/Log.h"
#include "content/assets/AssetLoader.h"
#include "data/json/JsonConvert.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "framework/core/Services.h"
#include "framework/extensions/Lookups.h"
#include "game/FlowUtilities.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/Challenge.h"
#include "game/hands/model/HandController.h"
#include "game/hands/photo/PictureHand.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/album/GalleryThumbnailsView.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/scene/PhotoUtilities.h"
#include "game/scene/cameras/CameraManager.h"
#include "game/telemetry/CustomUserProperties.h"
#include "game/telemetry/GameTelemetryEvents.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "toolkit/helpers/ImageManager.h"
#include "ui/widgets/UIButton.h"

namespace plumette {
namespace {

constexpr int RT_WIDTH = 512, RT_HEIGHT = 512;
constexpr std::string_view TELEMETRY_IS_PHOTO_KEY = "is_photo";
constexpr std::string_view TELEMETRY_PHOTOS_DOWNLOADED_KEY = "total_nb_downloads";
constexpr float kBackgroundFadeSeconds = 0.3f;

GalleryService& Album() {
    return PlumetteServices::Require<GalleryService>();
}

} // namespace

void GalleryFullView::Describe(Fields<GalleryFullView>& fields) {
    using Self = GalleryFullView;
    fields.Inherit<View>();
    fields.Add("m_DefaultBackground", &Self::m_DefaultBackground)
        .Add("m_BackgroundRenderer", &Self::m_BackgroundRenderer);
    fields.Add("m_PhotoRenderer", &Self::m_PhotoRenderer)
        .Add("m_RenderTextureCam", &Self::m_RenderTextureCam);
    fields.Add("m_UIContainer", &Self::m_UIContainer)
        .Add("m_WatermarkContainer", &Self::m_WatermarkContainer);
    fields.Add("m_BackButton", &Self::m_BackButton).Add("m_DownloadButton", &Self::m_DownloadButton);
    fields.Add("m_DeleteButton", &Self::m_DeleteButton);
}

void GalleryFullView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    m_WatermarkContainer->SetActive(false);
    CustomUserProperties::IncreaseGalleryPhotoViews();
    // Without the key, the index keeps its present value, which is 0 in a new view.
    m_ItemIndex = GetValueOrDefault(parameters, PhotoUtilities::GALLERY_ITEM_INDEX_KEY, m_ItemIndex);

    // A high-resolution picture wins over the stored design. No hand or background is loaded then,
    // and m_IsUserHand stays false.
    if (auto photo = Album().GetHighResPhoto(m_ItemIndex)) {
        m_PhotoRenderer->GetMaterial()->SetMainTexture(std::move(photo));
        m_PhotoRenderer->Object().SetActive(true);
    } else {
        // The controllers come before LoadHand, which works on HandController::Current().
        // OnDestroy unloads them again.
        PersistantObjectManager::Instance().LoadControllers();
        if (const std::string json = Album().GetHandJson(m_ItemIndex); !json.empty())
            LoadHand(json);
    }
    VOController::Play(VoiceOverData::Album_Interior);
}

void GalleryFullView::LoadHand(std::string_view handJson) {
    ChallengeObject record;
    // Parsing comes before any change to the hand, so a record that cannot be read leaves the
    // manager, m_IsUserHand and the background as they were.
    try {
        record.FromJson(handJson);
    } catch (const JsonError& failure) {
        // The screen stays empty, and the design can still be deleted.
        return Log::Error("Could not read the design of gallery item {}: {}", m_ItemIndex, failure.what());
    }

    const eExtremityVisualType visualType = Album().GetExtremityVisualType(m_ItemIndex);
    const eExtremityType extremity = Album().GetExtremityType(m_ItemIndex);
    PersistantObjectManager::Instance().SetExtrimityVisualType(visualType);
    PersistantObjectManager::Instance().SetExtrimityType(extremity);
    // This choice decides how StageHand shows the hand, whether each nail is loaded for the
    // extremity, and what the download event reports as is_photo.
    m_IsUserHand = visualType == eExtremityVisualType::PHOTO;

    HandController& hand = HandController::Current();
    hand.LoadHand(visualType, extremity, true);
    StageHand(hand, extremity);

    const Challenge design(record);
    for (const auto& [finger, nail] : hand.NailInstance()) {
        nail->NailGlitterLayer()->Object().SetActive(true);
        design.ApplyChallengeOnNail(*nail, nullptr, finger, false, false);
        if (m_IsUserHand)
            nail->Load(extremity);
        // The stored polish goes on last, so that its canvas replaces the one that the steps above
        // worked with.
        RestorePolish(*nail);
    }
    // Asset names count from 1 and the stored index from 0, so index 0 loads "Background1". The
    // handle is kept to recognise the answer in OnBackgroundLoaded and to unload it in OnDestroy.
    m_BackgroundHandle =
        AssetLoaderExtension::Load<Texture>(this, fmt::format("Background{}", design.BackgroundIndex() + 1),
                                            {this, &GalleryFullView::OnBackgroundLoaded});
}

void GalleryFullView::StageHand(HandController& hand, eExtremityType extremity) const {
    // A picture hand returns here, so the skin tone, offset and scale below apply only to the
    // other visual types.
    if (m_IsUserHand)
        return hand.HandInstance()->GetComponent<PictureHand>()->ShowPlayerHandPicture(true, false);

    hand.SetSkinTone(Album().GetSkinColorIndex(m_ItemIndex));
    Transform& model = hand.HandInstance()->GetTransform();
    model.SetLocalPosition(ExtremityUtilities::GetOffset(extremity, model.Position().z, false));
    model.SetLocalScale(ExtremityUtilities::Vector3Scale(extremity));
}

void GalleryFullView::RestorePolish(Nail& nail) const {
    const auto polish = Album().GetNailTexture(m_ItemIndex, nail.NailType());
    // A nail without a readable stored texture keeps the canvas it has.
    if (!polish)
        return;
    // The stored picture is drawn into a new render texture of 512 by 512, which becomes the
    // nail's canvas, instead of being set as the canvas itself.
    const auto canvasTexture = RenderTexture::Create(RT_WIDTH, RT_HEIGHT);
    nail.NailGlitterLayer()->GetCanvas()->SetCanvasTexture(canvasTexture);
    Graphics::Blit(*polish, *canvasTexture);
}

void GalleryFullView::OnBackgroundLoaded(IAssetHandle& handle) {
    // An answer for a handle other than the one now held is dropped, so it cannot replace the
    // current background.
    if (&handle != m_BackgroundHandle.get())
        return;
    if (m_BackgroundRenderer)
        m_BackgroundRenderer->GetMaterial()->SetMainTexture(handle.Asset<Texture>());
    // The cover fades to 0 over 0.3 seconds and is disabled only when the fade ends; disabling it
    // at once would cut the fade short.
    if (m_DefaultBackground)
        ColorUtilities::Fade(*m_DefaultBackground, 0, kBackgroundFadeSeconds,
                             {this, [this] { m_DefaultBackground->SetEnabled(false); }});
}

void GalleryFullView::OnNotify(ISubject& subject, const Value& args) {
    View::OnNotify(subject, args);
    if (IsFired(m_DownloadButton, subject, args)) {
        // Within this class, only FailedDownloadAgeGate enables the button again.
        m_DownloadButton->SetEnabled(false);
        OnDownloadButtonFired();
    } else if (IsFired(m_BackButton, subject, args)) {
        FlowUtilities::GoToGallery();
    } else if (IsFired(m_DeleteButton, subject, args)) {
        // Nothing is deleted yet: OnDeleteConfirmed does that once the player agrees, and the
        // other callback just closes the box.
        FlowUtilities::ShowMessageBox("DELETE_PHOTO_CONFIRMATION", true,
                                      {this, &GalleryFullView::OnDeleteConfirmed}, &FlowUtilities::Close);
    }
}

void GalleryFullView::OnDeleteConfirmed() {
    // DeleteItem ignores an index that the album no longer holds, and the gallery is opened all
    // the same.
    Album().DeleteItem(m_ItemIndex);
    FlowUtilities::GoToGallery();
}

void GalleryFullView::OnDownloadButtonFired() {
    m_DownloadButton->Object().SetActive(false);
    PhotoUtilities::AddToPhotoLibrary(TakeScreenshot(), PhotoUtilities::LOCALIZED_KEY_ATTACHMENT_NAME);

    // The copy must outlive the parameter below, where a string_view points into it.
    const std::string gameMode = Album().GetGameMode(m_ItemIndex);
    InGameTelemetryEvent event("DownloadPhoto");
    event.AddParameter(InGameTelemetryEvent::IS_MANI,
                       Album().GetExtremityType(m_ItemIndex) == eExtremityType::HAND);
    event.AddParameter(TELEMETRY_IS_PHOTO_KEY, m_IsUserHand);
    event.AddParameter(InGameTelemetryEvent::GAME_MODE,
                       gameMode.empty() ? GalleryItemData::kNoGameMode : std::string_view(gameMode));
    // Building this parameter also raises the stored count, so it must run just once for each
    // download.
    event.AddParameter(TELEMETRY_PHOTOS_DOWNLOADED_KEY,
                       CustomUserProperties::IncreasePhotosDownloadedCount());
    event.LogEvent({}, true, true);
    ++GalleryThumbnailsView::NbPhotosDownloaded;
}

void GalleryFullView::FailedDownloadAgeGate() {
    m_DownloadButton->SetEnabled(true);
}

std::shared_ptr<Texture> GalleryFullView::TakeScreenshot() {
    // One switch for all three keeps them in step: with true the watermark and the extra camera
    // are on and the buttons' container is off, and with false it is the reverse.
    const auto dressForPicture = [this](bool forPicture) {
        m_WatermarkContainer->SetActive(forPicture);
        m_UIContainer->SetActive(!forPicture);
        m_RenderTextureCam->SetEnabled(forPicture);
    };
    const Camera& screen = *CameraManager::Instance().GUICamera();
    const IVec2 size(screen.ViewSize());

    dressForPicture(true);
    // Taking over the GUI camera's orthographic size makes the picture cover the same height of
    // the scene as the screen does.
    m_RenderTextureCam->OrthographicSize = screen.OrthographicSize;
    auto picture = ImageManager::RenderToTexture(m_RenderTextureCam, size.x, size.y);
    // Undone only after rendering, or the picture would show the buttons and lack the watermark.
    dressForPicture(false);
    return picture;
}

void GalleryFullView::OnDestroy() {
    View::OnDestroy();
    // At shutdown the background, the hand and the controllers are all left alone.
    if (World::IsShuttingDown())
        return;
    AssetLoaderExtension::Unload(this, m_BackgroundHandle);
    if (PersistantObjectManager::IsInstanceNull())
        return;
    PersistantObjectManager& design = PersistantObjectManager::Instance();
    // The hand is unloaded first, because it is reached through a controller that the last call
    // unloads.
    if (const auto hand = design.GetHandController())
        hand->UnloadHand();
    design.UnloadControllers();
}

} // namespace plumette
