/*
 * Fills the album's row with one entry per design and gives each its cover without holding up a
 * frame. Feeding the list starts the covers and makes the entries; each frame then takes a few
 * finished covers. One whose entry is near a camera goes straight on, another is reduced to its
 * decoder and decoded again once the entry comes near. Covers and entries are matched by place, so
 * m_WaitingForCovers has to keep the order of the album's items.
 */
#include "game/menu/album/GalleryTray.h"

#include "base/BackgroundWork.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "framework/core/Services.h"
#include "framework/flow/FlowManager.h"
#include "game/FlowUtilities.h"
#include "game/menu/album/GalleryService.h"
#include "game/menu/album/GalleryThumbnailsView.h"
#include "game/scene/PhotoUtilities.h"
#include "game/trays/ScrollItemController.h"

#include <thread>

namespace plumette {

void GalleryScrollDataItem::Describe(Fields<GalleryScrollDataItem>& fields) {
    fields.Inherit<ScrollDataItem>()
        .Add("m_Thumbnail", &GalleryScrollDataItem::m_Thumbnail)
        .Add("m_Button", &GalleryScrollDataItem::m_Button);
}

void GalleryScrollDataItem::SetGalleryItemData(int index, std::shared_ptr<Texture> thumbnail) {
    // A null picture still sets the size and the index, so the entry is usable before its cover
    // has come.
    if (thumbnail)
        m_Thumbnail->GetMaterial()->SetMainTexture(std::move(thumbnail));

    Transform& picture = m_Thumbnail->GetTransform();
    // Kept from the first call, since the scale written below replaces the authored one that
    // PictureSize measures by.
    if (!m_InitialScale)
        m_InitialScale = picture.LocalScale();
    picture.SetLocalScale({PictureSize(), 1});

    m_Button->GalleryItemIndex = index;
}

Vec2 GalleryScrollDataItem::PictureSize() const {
    // Covers the authored box, in the thumbnail's own proportions.
    const Vec2 box(m_InitialScale.value_or(m_Thumbnail->GetTransform().LocalScale()));
    const Vec2 size(GalleryService::THUMBNAIL_SIZE);
    const Vec2 ratio = box / size;
    // The larger ratio fills the box and lets the other side stick out: a box of 683 by 1024 gives
    // ratios 1 and 2, so the picture becomes 1366 by 1024.
    return size * std::max(ratio.x, ratio.y);
}

bool GalleryScrollDataItem::IsNearView() const {
    // The tray shows an entry only while one of its slots holds it.
    if (!m_Thumbnail->Object().IsActiveInHierarchy())
        return false;
    const Bounds picture = m_Thumbnail->WorldBounds();
    for (const Ref<Camera>& camera : Camera::All()) {
        // Adding one view size widens the bounds by half a view on each side: with a view 1000
        // wide, a picture 200 wide counts up to 1100 from the view's middle.
        if (camera->IsActiveAndEnabled() && camera->CullingMask.Contains(m_Thumbnail->Object().Layer()) &&
            camera->Sees({picture.center, picture.size + Vec3(camera->ViewSize(), 0)}))
            return true;
    }
    return false;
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
    // The world is 768 units high.
    const Vec2 pixels =
        m_ScrollDataItemTemplate->PictureSize() * (static_cast<float>(Screen::Height()) / 768);
    // On a screen 1536 high, a picture 300 units wide is decoded 600 pixels wide. The sign of a
    // mirrored scale is dropped, and each side asks for at least one pixel.
    m_Covers = album.StartLoadingCovers(glm::max(IVec2(glm::round(glm::abs(pixels))), IVec2(1)));
    // Both lists refer to places in the previous filling, which mean nothing for the covers just
    // started.
    m_WaitingForCovers.clear();
    m_LaterCovers.clear();
    for (const GalleryItemData& item : album.Items()) {
        const auto entry = GetScrollItem(std::to_string(item.Index), *m_ScrollDataItemTemplate);
        entry->SetGalleryItemData(item.Index, nullptr);
        m_WaitingForCovers.emplace_back(item.Index, entry);
        m_ComponentList.emplace_back(entry);
    }
}

void GalleryScrollData::OnFrame() {
    TakeCovers();
    DecodeCoversComingNear();
}

void GalleryScrollData::TakeCovers() {
    // Each is a small upload, so a few of them fit in a frame.
    constexpr std::size_t kCoversPerFrame = 4;
    if (!m_Covers)
        return;
    for (auto& [place, cover] : m_Covers->Take(kCoversPerFrame)) {
        const auto& [index, entry] = m_WaitingForCovers.at(place);
        // Without a cover the entry keeps the authored picture.
        if (!entry || !cover)
            continue;
        // One that is not drawn soon would keep its pixels in main memory until it is.
        if (entry->IsNearView())
            entry->SetGalleryItemData(index, std::move(cover));
        else
            m_LaterCovers.push_back({place, cover->Name, cover->GetDecoder(), {}});
    }
    if (m_Covers->IsDone())
        m_Covers.reset();
}

void GalleryScrollData::DecodeCoversComingNear() {
    // Returning true drops the cover from the list. Once its decoding has begun it is seen
    // through, even if the entry is scrolled away meanwhile; a decoding that gives nothing leaves
    // the entry as it was.
    std::erase_if(m_LaterCovers, [this](LaterCover& later) {
        const auto& [index, entry] = m_WaitingForCovers.at(later.place);
        if (!entry)
            return true;
        if (!later.decoding.valid()) {
            if (!entry->IsNearView())
                return false;
            // As the covers' own threads, so that a scripted run sees it arrive in the same frame each time.
            std::packaged_task<std::optional<Image>()> task(later.decode);
            // The task holds its own copy of the decoder, so the thread reaches nothing in this
            // list, which may shift or be cleared while it runs. Dropping a packaged task's future
            // does not wait for the thread.
            later.decoding = task.get_future();
            BackgroundWork::Begin();
            std::thread([task = std::move(task)]() mutable {
                // What the decoder throws is kept in the future, so End is still reached, and get
                // throws it again on the frame's side.
                task();
                BackgroundWork::End();
            }).detach();
        }
        if (later.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        if (std::optional<Image> image = later.decoding.get()) {
            auto cover = Texture::Decoded(std::move(*image), later.decode);
            cover->Name = later.name;
            entry->SetGalleryItemData(index, std::move(cover));
        }
        return true;
    });
}

void GalleryItemManager::OnButtonFire(UIButton& button) {
    const auto* entry = dynamic_cast<GalleryItemButton*>(&button);
    // Buttons of another kind carry no index of a design.
    if (!entry)
        return;
    ++GalleryThumbnailsView::NbPhotosAccessed;
    FlowManager::Instance().TriggerAction(
        FlowUtilities::GO_TO_GALLERY_FULL_VIEW,
        {{PhotoUtilities::GALLERY_ITEM_INDEX_KEY, entry->GalleryItemIndex}});
}

} // namespace plumette
