#include "game/menu/album/GalleryTray.h"

#include "engine/render/Renderer.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/album/GalleryThumbnailsView.h"
#include "game/scene/PhotoUtilities.h"
#include "game/trays/ScrollItemController.h"

namespace plumette {

void GalleryScrollDataItem::Describe(Fields<GalleryScrollDataItem>& fields) {
    fields.Inherit<ScrollDataItem>()
        .Add("m_Thumbnail", &GalleryScrollDataItem::m_Thumbnail)
        .Add("m_Button", &GalleryScrollDataItem::m_Button);
}

void GalleryScrollDataItem::SetGalleryItemData(int index, std::shared_ptr<Texture> thumbnail) {
    if (thumbnail)
        m_Thumbnail->GetMaterial()->SetMainTexture(std::move(thumbnail));

    // Covers the authored box, in the thumbnail's own proportions.
    Transform& picture = m_Thumbnail->GetTransform();
    if (!m_InitialScale)
        m_InitialScale = picture.LocalScale();
    const Vec2 size(GalleryService::THUMBNAIL_SIZE);
    const Vec2 ratio = Vec2(*m_InitialScale) / size;
    picture.SetLocalScale({size * std::max(ratio.x, ratio.y), 1});

    m_Button->GalleryItemIndex = index;
}

void GalleryScrollData::Describe(Fields<GalleryScrollData>& fields) {
    fields.Inherit<ScrollData>()
        .Add("m_ScrollItemController", &GalleryScrollData::m_ScrollItemController)
        .Add("m_ScrollDataItemTemplate", &GalleryScrollData::m_ScrollDataItemTemplate)
        .Add("m_ShownWhenEmpty", &GalleryScrollData::m_ShownWhenEmpty)
        .Add("m_ShownWhenFilled", &GalleryScrollData::m_ShownWhenFilled);
}

void GalleryScrollData::Fill() {
    if (m_ScrollItemController)
        m_ScrollItemController->SetScrollData(this);
    Initialization(false);
}

void GalleryScrollData::FeedComponentList() {
    m_ComponentList.clear();
    LoadScrollDataItems();
    m_ShownWhenEmpty->SetActive(m_ComponentList.empty());
    m_ShownWhenFilled->SetActive(!m_ComponentList.empty());
}

void GalleryScrollData::LoadScrollDataItems() {
    auto& album = PlumetteServices::Require<GalleryService>();
    const auto covers = album.LoadCovers();
    for (auto cover = covers.begin(); const GalleryItemData& item : album.Items()) {
        const auto entry = GetScrollItem(std::to_string(item.Index), *m_ScrollDataItemTemplate);
        entry->SetGalleryItemData(item.Index, *cover++);
        m_ComponentList.emplace_back(entry);
    }
}

void GalleryItemManager::OnButtonFire(UIButton& button) {
    const auto* entry = dynamic_cast<GalleryItemButton*>(&button);
    if (!entry)
        return;
    ++GalleryThumbnailsView::NbPhotosAccessed;
    FlowManager::Instance().TriggerAction(
        FlowUtilities::GO_TO_GALLERY_FULL_VIEW,
        {{PhotoUtilities::GALLERY_ITEM_INDEX_KEY, entry->GalleryItemIndex}});
}

} // namespace plumette
