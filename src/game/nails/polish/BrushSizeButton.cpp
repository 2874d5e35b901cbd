/*
 * Adds the brush size index to the fields that the base button describes.
 */
#include "game/nails/polish/BrushSizeButton.h"

#include "engine/scene/Fields.h"

namespace plumette {

void BrushSizeButton::Describe(Fields<BrushSizeButton>& fields) {
    fields.Inherit<UIButton>().Add("m_BrushSizeIndex", &BrushSizeButton::m_BrushSizeIndex);
}

} // namespace plumette
