/*
 * Hands the component types of the trays to the type registry from a single function, starting
 * with the entry data and the scroll controllers and ending with the sticker types.
 */
#include "engine/scene/TypeRegistry.h"
#include "game/trays/CircularScrollItemController.h"
#include "game/trays/DraggableItem.h"
#include "game/trays/DraggableScrollItemController.h"
#include "game/trays/DraggableScrollItemControllerModuleExample.h"
#include "game/trays/ScrollTouchController.h"
#include "game/trays/ScrollableView.h"
#include "game/trays/creations/StickerScreen.h"
#include "game/trays/stickers/StickerGameManager.h"
#include "game/trays/stickers/StickerOnStageManager.h"

namespace plumette {

// Types are named one by one as template arguments, and a derived class has its own mention beside
// its base, as ColorPaletteItemManager has next to ItemManager. Deriving from a listed class adds
// nothing here by itself.
void RegisterTrayTypes(TypeRegistry& types) {
    types.Add<ScrollData, ScrollDataItem, DraggableScrollDataItem, ScrollItemAssetManager>();
    types.Add<ScrollItemController, CircularScrollItemController, ScrollTouchController>();
    types.Add<ItemManager, ColorPaletteItemManager, DraggableItem, ScrollableView>();
    types.Add<DraggableScrollItemController, DraggableItemContainerManager,
              CustomDraggableItemContainerManager, DraggableScrollItemControllerModuleExample>();

    types.Add<Sticker, DroppedItem, TransformableController, FingerController>();
    types.Add<StickerOnStageManager, StickerGameManager, StickerDeletionArea, DraggableItemManager>();
    types.Add<StickerTab, StickerTabController, StickerGameModuleExample>();
}

} // namespace plumette
