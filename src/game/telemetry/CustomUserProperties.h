#pragma once

/// The game's play counters and achievements: each is saved, and is a user property of the same name.
/// `isMani` is true for a hand and false for a foot. Where a count is returned, it is the new one.
namespace plumette::CustomUserProperties {

/// Sets every property from what is saved. The game's services must be registered.
void Initialize();

int IncreaseFreestylePlayedCount(bool isMani);
void IncreaseClubDesignPlayedCount(bool isMani);
int IncreaseFreestyleCompletedCount(bool isMani);
int IncreaseClubDesignCompletedCount(bool isMani);

void IncreaseGalleryThumbnailViews();
void IncreaseGalleryPhotoViews();
// These two return the photos of hands and feet together.
int IncreaseManicurePhotosTaken();
int IncreasePedicurePhotosTaken();
int IncreasePhotosDownloadedCount();

void FtuxComplete();
void FtuxClubDesignComplete();
void OnboardingComplete();
void GameComplete();

} // namespace plumette::CustomUserProperties
