#pragma once

// The album's row of pictures.

#include "engine/render/Texture.h"
#include "game/menu/album/GalleryService.h"
#include "game/trays/ItemManager.h"
#include "ui/widgets/UIButton.h"

#include <future>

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

    /// Without a picture it keeps the authored one.
    void SetGalleryItemData(int index, std::shared_ptr<Texture> thumbnail);
    /// The size of the picture in the world: the authored box, covered in the thumbnail's proportions.
    Vec2 PictureSize() const;
    /// Whether a camera sees its picture, or would after a scroll of half its view.
    bool IsNearView() const;

private:
    Ref<Renderer> m_Thumbnail;
    Ref<GalleryItemButton> m_Button;
    std::optional<Vec3> m_InitialScale;
};

/// An entry for each design of the album, newest first.
class GalleryScrollData : public ScrollData {
public:
    static void Describe(Fields<GalleryScrollData>& fields);

    /// Reads the album, and hands the entries to the tray.
    void Fill();
    void FeedComponentList() override;

protected:
    /// The list waits for Fill: until its view has loaded, the tray's ends are not in place.
    void OnCreate() override {}
    /// Puts in a few more covers as they are decoded.
    void OnFrame() override;

private:
    void LoadScrollDataItems();

    /// A cover that came while its entry was out of view, and is decoded again as it comes near.
    struct LaterCover {
        std::size_t place = 0;
        std::string name;
        Texture::Decoder decode;
        std::future<std::optional<Image>> decoding;
    };

    void TakeCovers();
    void DecodeCoversComingNear();

    /// Each entry's cover arrives a few frames after it, decoded at the size it is drawn.
    std::unique_ptr<CoverLoads> m_Covers;
    std::vector<std::pair<int, Ref<GalleryScrollDataItem>>> m_WaitingForCovers;
    /// Only the covers near the view are kept decoded.
    std::vector<LaterCover> m_LaterCovers;

    Ref<ScrollItemController> m_ScrollItemController;
    Ref<GalleryScrollDataItem> m_ScrollDataItemTemplate;
    Ref<SceneObject> m_ShownWhenEmpty, m_ShownWhenFilled;
};

class GalleryItemManager : public ItemManager {
protected:
    void OnButtonFire(UIButton& button) override;
};

} // namespace plumette
