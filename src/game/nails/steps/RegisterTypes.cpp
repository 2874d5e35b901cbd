/*
 * Adds the classes of the nail steps to the type registry in one call: the step views and their
 * buttons, the trays with their lists and entries, and the parts of the sticker stage. It keeps no
 * state of its own, and a new class of these steps that the registry must know belongs in here.
 */
#include "game/nails/steps/RegisterTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/nails/steps/NailPatternView.h"
#include "game/nails/steps/NailStickerViews.h"
#include "game/nails/steps/NailTopCoatView.h"
#include "game/nails/steps/StepButtons.h"
#include "game/nails/steps/stickers/CustomStickerOnStageManager.h"
#include "game/nails/steps/stickers/ItemPicture.h"
#include "game/nails/steps/stickers/StickerOnStageInputManager.h"
#include "game/nails/steps/stickers/StickerTouchBehaviour.h"
#include "game/nails/steps/trays/ColorScrollData.h"
#include "game/nails/steps/trays/StepLists.h"

namespace plumette {

void RegisterStepTypes(TypeRegistry& types) {
    // StickerStepView is left out because it is abstract: PlayIntroVO has no body there, and its
    // two subclasses supply one.
    types.Add<NailPatternView, NailCharacterView, NailStickerView, NailTopCoatView>();
    types.Add<NextModeButton, OkButton, DailyManiUIButton>();

    types.Add<CustomDraggableItemController, VazaZevodDraggableItemContainer, SubjectItemManager>();
    types.Add<VazaZevodScrollData, TopCoatScrollDataItem, PatternScrollData, PatternScrollDataItem>();
    types.Add<ColorScrollData, ColorPaletteScrollData, PolishScrollData, ColorScrollDataItem,
              ColorScrollDataItemVisual>();
    types.Add<StickerScrollData, CharacterScrollData, StickerScrollDataItem>();

    types.Add<CustomStickerOnStageManager, CustomStickerItemManager, StickerOnStageInputManager>();
    types.Add<StickerTouchBehaviour, ItemPicture>();
}

} // namespace plumette
