/*
 * Recolours the pictures of a brush and shows one size of it. Hidden sizes are recoloured too, so
 * the size can change without setting the colour again.
 */
#include "game/nails/polish/BrushVisuals.h"

#include "engine/scene/SceneObject.h"
#include "game/nails/ColorUtilities.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {

void BrushVisuals::sVisual::Describe(Fields<sVisual>& fields) {
    fields.Add("Root", &sVisual::Root)
        .Add("m_Sprite", &sVisual::m_Sprite)
        .Add("m_Glitter", &sVisual::m_Glitter);
}

void BrushVisuals::Describe(Fields<BrushVisuals>& fields) {
    fields.Add("m_BrushSizes", &BrushVisuals::m_BrushSizes);
}

void BrushVisuals::SetColor(std::string_view colorID) {
    // Either sprite of a size may be unset and is then skipped.
    for (const sVisual& visual : m_BrushSizes)
        for (const Ref<VeltoSprite>& sprite : {visual.m_Sprite, visual.m_Glitter})
            if (sprite)
                ColorUtilities::SetRampColor(*sprite, colorID);
}

// An index that matches no entry, such as -1, hides them all.
void BrushVisuals::Activate(int sizeIndex) {
    for (int index = 0; index < std::ssize(m_BrushSizes); ++index)
        m_BrushSizes[index].Root->SetActive(index == sizeIndex);
}

} // namespace plumette
