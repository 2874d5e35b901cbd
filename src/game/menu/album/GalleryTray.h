#pragma once

// The album's row of pictures.

#include "game/trays/ItemManager.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

class Renderer;
class Texture;

/// Opens the design of its entry.
class GalleryItemButton : public UIButton {
public:
    int GalleryItemIndex = 0;
};

/// One framed picture.
class GalleryScrollDataItem : public ScrollDataItem {
public:
    static void Describe(Fields<GalleryScrollDataItem>& fields);

    /// With no picture given it shows the slot's thumbnail, and failing that keeps the authored one.
    void SetGalleryItemData(int index, std::shared_ptr<Texture> thumbnail);

private:
    Ref<Renderer> m_Thumbnail;
    Ref<GalleryItemButton> m_Button;
    std::optional<Vec3> m_InitialScale;
};

/// An entry for each design of the album, newest first.
class GalleryScrollData : public ScrollData {
public:
    static void Describe(Fields<GalleryScrollData>& fields);

    void FeedComponentList() override;

protected:
    void OnCreate() override;

private:
    void LoadScrollDataItems();

    Ref<ScrollItemController> m_ScrollItemController;
    Ref<GalleryScrollDataItem> m_ScrollDataItemTemplate;
    /// Shown in place of the pictures when there are none.
    Ref<SceneObject> m_EmptyNotice;
};

class GalleryItemManager : public ItemManager {
protected:
    void OnButtonFire(UIButton& button) override;
};

} // namespace plumette
