#pragma once

#include "game/GameEnums.h"

namespace plumette {

/// How the child's hand or foot is shown. One record for each extremity is saved.
struct HandData {
    static constexpr int kDefaultShapeId = 1;
    static constexpr int kDefaultColorTone = 8;

    void ResetToDefaults(eExtremityVisualType visualType, eExtremityType extremityType);
    void ResetNailShape();
    /// Under the key of its own ExtremityType.
    void Save() const;
    /// Leaves the tone as it is, unless nothing is stored.
    void Load(eExtremityType extremityType);

    /// Remembers how the outline lay when a photo was taken, and brings that back.
    void SaveOutline() const;
    void LoadOutline();
    /// The same for the accepted photo of this extremity, whose stored nail angles fit no other orientation.
    void SavePhotoOrientation() const;
    void LoadPhotoOrientation();

    /// Shared by the five nails.
    int ShapeIndex = kDefaultShapeId;
    /// Not saved with the record.
    int ColorTone = kDefaultColorTone;
    bool IsLeft = false;
    /// The outline is upside down, for photographing someone else's hand.
    bool IsFriendHand = false;
    bool IsPictureTaken = false;
    eExtremityVisualType VisualType = eExtremityVisualType::PHOTO;
    eExtremityType ExtremityType = eExtremityType::HAND;
};

} // namespace plumette
