/*
 * Adds the nail components to the type registry that the caller passes in, grouped by what they
 * belong to: the nail itself, its layers, their effects, the canvases, the evaluation of strokes,
 * and the polish tools. It keeps no state of its own.
 */
#include "game/nails/steps/RegisterTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/ShaderClock.h"
#include "game/nails/drawing/ZoneCanvas.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/layers/NailPatternsLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/layers/NailTopCoatLayer.h"
#include "game/nails/polish/BrushSizeButton.h"
#include "game/nails/polish/BrushVisuals.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/nails/polish/NailPolishView.h"

namespace plumette {

void RegisterNailTypes(TypeRegistry& types) {
    types.Add<Nail, NailAnchor, ShaderClock, ColorOrderedList>();
    types.Add<NailShapesLayer, NailsGlitterLayer, NailPatternsLayer, NailStickersLayer, NailTopCoatLayer>();
    types.Add<NailGlitterEffect, NailShineEffect, GlossEffect>();
    types.Add<drawing::Canvas, TouchableCanvas, CustomTouchableCanvas, NailCanvas, GlitterCanvas>();
    types.Add<CanvasEvaluation, CanvasProgressionHelper>();
    types.Add<ZoneCanvas, ZoneCanvasEvaluation, ZoneCanvasProgressionHelper>();
    types.Add<DrawingService, BrushData, BrushVisuals, BrushSizeButton, PlumetteCanvasEvaluation,
              NailPolishView>();
    // The types of the design steps have a list of their own. Passing the same registry on here
    // means that a caller of RegisterNailTypes gets them too.
    RegisterStepTypes(types);
}

} // namespace plumette
