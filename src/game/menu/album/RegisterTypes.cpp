/*
 * Adds the album's classes to the given type registry, so that one call covers its pages, its row
 * and its buttons.
 */
#include "engine/scene/TypeRegistry.h"
#include "game/menu/album/GalleryFullView.h"
#include "game/menu/album/GalleryThumbnailsView.h"
#include "game/menu/album/GalleryTray.h"

namespace plumette {

void RegisterAlbumTypes(TypeRegistry& types) {
    types.Add<GalleryThumbnailsView, GalleryFullView>();
    types.Add<GalleryScrollData, GalleryScrollDataItem, GalleryItemButton, GalleryItemManager>();
}

} // namespace plumette
