#pragma once

#include "engine/scene/Component.h"

namespace plumette {

class VeltoSpriteAtlasData;

/// Fits the polygon collider beside it around the sprite beside it, so that stickers and figures need
/// nothing but their pictures.
class ItemPicture : public Component {
public:
    static void Describe(Fields<ItemPicture>& fields);

    /// Call it after switching the sprite.
    void FitCollider();

protected:
    void OnLoaded() override;

private:
    /// Shows the picture of the sprite's atlas that has the object's name, if there is one.
    bool m_PictureByName = false;
};

} // namespace plumette
