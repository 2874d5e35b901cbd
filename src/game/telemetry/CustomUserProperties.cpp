/*
 * Keeps running totals and one-time flags about play, and mirrors them to telemetry as user
 * properties. Initialize sends the whole set in one call; after that, each function updates its
 * own properties as things happen. Most counters live in the save data and go through Raise, which
 * loads, adds one, saves and reports. The completed totals for freestyle and club design belong to
 * the progression service instead, and are only reported here.
 */
#include "game/telemetry/CustomUserProperties.h"

#include "base/Format.h"
#include "data/saving/SaveManager.h"
#include "framework/core/Services.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/scene/DeviceQuality.h"
#include "telemetry/core/VeltoTelemetry.h"

namespace plumette::CustomUserProperties {
namespace {

// Each of these strings is both a save key and a property name, so changing one would also leave
// the value saved under the old key behind.
constexpr std::string_view kGameComplete = "GAME_COMPLETE";
constexpr std::string_view kOnboardingComplete = "ONBOARDING_COMPLETE";
constexpr std::string_view kFtuxComplete = "FTUX_COMPLETE";
constexpr std::string_view kFtuxFreestyleComplete = "FTUX_FREESTYLE_COMPLETE";
constexpr std::string_view kFtuxClubDesignComplete = "FTUX_CLUBDESIGN_COMPLETE";
constexpr std::string_view kFreestylePlayed = "TOTAL_NB_FREESTYLE_PLAYED";
constexpr std::string_view kFreestyleCompleted = "TOTAL_NB_FREESTYLE_COMPLETED";
constexpr std::string_view kClubDesignPlayed = "TOTAL_NB_CLUBDESIGN_PLAYED";
constexpr std::string_view kClubDesignCompleted = "TOTAL_NB_CLUBDESIGN_COMPLETED";
constexpr std::string_view kStylesCompleted = "TOTAL_NB_STYLES_COMPLETED";
constexpr std::string_view kManicuresPlayed = "TOTAL_NB_MANICURES_PLAYED";
constexpr std::string_view kManicuresCompleted = "TOTAL_NB_MANICURES_COMPLETED";
constexpr std::string_view kPedicuresPlayed = "TOTAL_NB_PEDICURES_PLAYED";
constexpr std::string_view kPedicuresCompleted = "TOTAL_NB_PEDICURES_COMPLETED";
constexpr std::string_view kPhotosTaken = "TOTAL_NB_PHOTOS_TAKEN";
constexpr std::string_view kPhotosDownloaded = "TOTAL_NB_PHOTOS_DOWNLOADED";
constexpr std::string_view kManicurePhotos = "TOTAL_NB_MANICURE_PHOTOS";
constexpr std::string_view kPedicurePhotos = "TOTAL_NB_PEDICURE_PHOTOS";
constexpr std::string_view kAlbumOpen = "TOTAL_NB_ALBUM_OPEN";
constexpr std::string_view kAlbumPhotoOpen = "TOTAL_NB_ALBUM_PHOTO_OPEN";

// Hands the count back so that callers can report and return it in one statement.
int Report(std::string_view key, int count) {
    VeltoTelemetry::SetUserProperty(key, std::to_string(count));
    return count;
}

int Raise(std::string_view key) {
    // A key that was never saved loads as 0, so the first call saves, reports and returns 1.
    const int count = SaveManager::Instance().Load(key, 0) + 1;
    SaveManager::Instance().Save(key, count);
    return Report(key, count);
}

/// Reports it in lower case, unlike start-up.
template <class Stored = bool>
void Achieve(std::string_view key, Stored stored = true) {
    // Saving again stores the same value, so repeated calls do no more than report again.
    SaveManager::Instance().Save(key, stored);
    VeltoTelemetry::SetUserProperty(key, "true");
}

void IncreaseStylesPlayed(bool isMani) {
    Raise(isMani ? kManicuresPlayed : kPedicuresPlayed);
}

// The shared total rises with either kind, so three manicures and two pedicures make five styles.
// Played styles have no such shared counter.
void IncreaseStylesCompleted(bool isMani) {
    Raise(isMani ? kManicuresCompleted : kPedicuresCompleted);
    Raise(kStylesCompleted);
}

} // namespace

void Initialize() {
    const SaveManager& saves = SaveManager::Instance();
    const ProgressionService& progress = PlumetteServices::Require<ProgressionService>();
    // This property holds a yes or no: true on a low-end device.
    ValueTable properties{{"DEVICE_TIER", devices::DeviceInfo::IsLowEndDevice()}};
    // These four come from the progression service and not from the save keys of the same name.
    // The two completed totals are never saved under their keys here, so loading them would not
    // give the count.
    properties[kGameComplete] = progress.IsMaxLevel();
    properties[kOnboardingComplete] = !progress.IsOnboardingActive();
    properties[kFreestyleCompleted] = progress.TotalFreestyleCompleted();
    properties[kClubDesignCompleted] = progress.TotalChallengesCompleted();
    // A flag that was never achieved has no saved value and is sent as false.
    for (const auto flag : {kFtuxComplete, kFtuxFreestyleComplete, kFtuxClubDesignComplete})
        properties[flag] = saves.Load(flag, false);
    // These are the counters that Raise maintains. A new one has to be added here too, or it stays
    // out of the start-up report until it is first raised.
    for (const auto count :
         {kFreestylePlayed, kClubDesignPlayed, kStylesCompleted, kManicuresPlayed, kManicuresCompleted,
          kPedicuresPlayed, kPedicuresCompleted, kPhotosTaken, kPhotosDownloaded, kManicurePhotos,
          kPedicurePhotos, kAlbumOpen, kAlbumPhotoOpen})
        properties[count] = saves.Load(count, 0);
    VeltoTelemetry::SetUserProperties(properties);
}

int IncreaseFreestylePlayedCount(bool isMani) {
    IncreaseStylesPlayed(isMani);
    // The result is the freestyle total for hands and feet together, not the count for the kind
    // just played.
    return Raise(kFreestylePlayed);
}

void IncreaseClubDesignPlayedCount(bool isMani) {
    IncreaseStylesPlayed(isMani);
    Raise(kClubDesignPlayed);
}

// Only the style counters are saved here. With four freestyle designs in the progression service,
// this reports and returns 5 and leaves the service's own total at 4.
int IncreaseFreestyleCompletedCount(bool isMani) {
    IncreaseStylesCompleted(isMani);
    // The progression counts this design only later.
    return Report(kFreestyleCompleted,
                  PlumetteServices::Require<ProgressionService>().TotalFreestyleCompleted() + 1);
}

int IncreaseClubDesignCompletedCount(bool isMani) {
    IncreaseStylesCompleted(isMani);
    // Nothing is added here, unlike for freestyle, so the result includes this design only if the
    // service has counted it before the call.
    return Report(kClubDesignCompleted,
                  PlumetteServices::Require<ProgressionService>().TotalChallengesCompleted());
}

void IncreaseGalleryThumbnailViews() {
    Raise(kAlbumOpen);
}

void IncreaseGalleryPhotoViews() {
    Raise(kAlbumPhotoOpen);
}

int IncreaseManicurePhotosTaken() {
    Raise(kManicurePhotos);
    // After two hand photos and one foot photo, the next photo of either kind returns 4.
    return Raise(kPhotosTaken);
}

int IncreasePedicurePhotosTaken() {
    Raise(kPedicurePhotos);
    return Raise(kPhotosTaken);
}

int IncreasePhotosDownloadedCount() {
    return Raise(kPhotosDownloaded);
}

// Finishing the freestyle guidance also completes the guidance as a whole. The club design flag is
// separate and sets neither of these two.
void FtuxComplete() {
    Achieve(kFtuxFreestyleComplete);
    Achieve(kFtuxComplete);
}

void FtuxClubDesignComplete() {
    Achieve(kFtuxClubDesignComplete);
}

void OnboardingComplete() {
    Achieve(kOnboardingComplete);
}

void GameComplete() {
    // The string makes Stored a const char*, so the save manager is handed text here and a bool
    // for the other achievements. Initialize does not read this key; it asks the progression
    // service.
    Achieve(kGameComplete, "true");
}

} // namespace plumette::CustomUserProperties
