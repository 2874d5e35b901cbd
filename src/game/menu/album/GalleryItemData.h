#pragma once

#include "base/DateTime.h"
#include "game/GameEnums.h"

namespace plumette {

/// One design of the album: its slot, and what must be known to list it and to put its hand back together.
struct GalleryItemData {
    static constexpr std::string_view kNoGameMode = "no_details";

    /// The stored record. A member that it lacks reads as zero.
    struct MetaData {
        /// UTC.
        DateTime CreationDate;
        eExtremityVisualType ExtremityVisualType{};
        eExtremityType ExtremityType{};
        int SkinColorIndex = 0;
        int BackgroundIndex = 0;
        std::string GameMode;
    };

    /// What stands in for a record that is lost.
    static MetaData DefaultMetaData();
    /// The newest comes first.
    static std::strong_ordering Compare(const GalleryItemData& d1, const GalleryItemData& d2) {
        return d2.Meta.CreationDate <=> d1.Meta.CreationDate;
    }

    void SaveMeta() const;
    void ForgetMeta() const;
    /// Reads the slot's record; one that is missing or unreadable is replaced by the default.
    void ValidateAndSaveMetaData();

    int Index = 0;
    MetaData Meta;
};

} // namespace plumette
