/*
 * Runs the album's first page: loading it fills the row of pictures, opening it may play a
 * welcome, and leaving for the main menu logs what the visit looked at. The two photo counts are
 * static, so they outlive the view and carry through a trip to a single design and back.
 */
#include "game/menu/album/GalleryThumbnailsView.h"

#include "data/saving/SaveManager.h"
#include "framework/flow/FlowManager.h"
#include "framework/transitions/SceneTransitionManager.h"
#include "game/FlowUtilities.h"
#include "game/menu/album/GalleryTray.h"
#include "game/telemetry/CustomUserProperties.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette {
namespace {

constexpr std::string_view TOTAL_NB_ALBUM_OPEN = "TOTAL_NB_ALBUM_OPEN";

} // namespace

void GalleryThumbnailsView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    GetComponentInChildren<GalleryScrollData>()->Fill();
    // A count that was never saved loads as 0, which makes this the first opening.
    m_IsFirstOpening = SaveManager::Instance().Load(TOTAL_NB_ALBUM_OPEN, 0) == 0;
    CustomUserProperties::IncreaseGalleryThumbnailViews();

    // A deletion comes back here straight from its dialog, and is no new visit either.
    const std::string& from = FlowManager::Instance().LastActiveViewKey();
    if (from != "GALLERY_FULL_VIEW" && from != "DIALOG_PROMPT")
        NbPhotosAccessed = NbPhotosDownloaded = 0;
}

void GalleryThumbnailsView::StartOpeningSequence() {
    // Cleared as it is read, so the welcome is not repeated until the view is loaded again.
    if (std::exchange(m_IsFirstOpening, false))
        VOController::Play(VoiceOverData::Album_Welcome);

    SceneTransitionManager& transition = SceneTransitionManager::Instance();
    if (transition.IsScreenHidden())
        transition.ShowScreenCutout({}, {this, [this] { View::StartOpeningSequence(); }});
    else
        View::StartOpeningSequence();
}

void GalleryThumbnailsView::CloseView(const ValueTable& parameters) {
    View::CloseView(parameters);
    const Value* action = parameters.Find(ActionNode::ACTION_PARAM);
    // Closing for another reason, or with no action given, logs nothing, since the visit may go
    // on.
    if (action && action->ToString() == FlowUtilities::GO_TO_MAIN_MENU) {
        VeltoTelemetry::LogEvent("CloseAlbum",
                                 {{"nb_photos_accessed", std::to_string(NbPhotosAccessed)},
                                  {"nb_photos_downloaded", std::to_string(NbPhotosDownloaded)}});
    }
}

} // namespace plumette
