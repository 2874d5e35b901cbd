#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class VeltoSprite;

/// The picture of a brush that follows the finger, in each of its sizes.
class BrushVisuals : public Component {
public:
    static void Describe(Fields<BrushVisuals>& fields);

    void SetColor(std::string_view colorID);
    /// Shows that size alone.
    void Activate(int sizeIndex);

private:
    struct sVisual {
        static void Describe(Fields<sVisual>& fields);

        Ref<SceneObject> Root;
        Ref<VeltoSprite> m_Sprite;
        Ref<VeltoSprite> m_Glitter;
    };

    std::vector<sVisual> m_BrushSizes;
};

} // namespace plumette
