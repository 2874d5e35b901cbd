/*
 * Fills a sticker's container with its item, which is loaded by id. LoadDropItem drops what was
 * there and starts the load; OnItemLoaded then makes the instance, copies its collider to the
 * container, prepares a TransformableController and hands that to the caller's callback.
 * UnloadDropItem undoes this and forgets a callback that is still waiting.
 */
#include "game/trays/stickers/Sticker.h"

#include "base/Log.h"
#include "engine/input/Collider.h"
#include "framework/extensions/SceneExtensions.h"

namespace plumette {

void Sticker::Describe(Fields<Sticker>& fields) {
    fields.Add("m_StickerId", &Sticker::StickerId).Add("m_SheetName", &Sticker::m_SheetName);
}

void DroppedItem::Describe(Fields<DroppedItem>& fields) {
    fields.Add("m_ItemId", &DroppedItem::m_ItemId).Add("m_DropItem", &DroppedItem::m_DropItem);
    fields.Add("m_SFXTouchBegin", &DroppedItem::m_SFXTouchBegin)
        .Add("m_SFXTouchEnd", &DroppedItem::m_SFXTouchEnd);
    fields.Add("m_TouchPriority", &DroppedItem::TouchPriority);
}

DroppedItem::~DroppedItem() {
    if (m_Handle)
        AssetLoaderExtension::Unload(this, m_Handle);
}

void DroppedItem::LoadDropItem(const std::string& itemId,
                               Callback<TransformableController*> onDropItemLoaded) {
    if (itemId.empty())
        return;
    m_ItemId = itemId;
    // This also clears m_OnDropItemLoaded, so the new callback must be stored after it.
    UnloadDropItem();
    m_OnDropItemLoaded = std::move(onDropItemLoaded);
    m_Handle = AssetLoaderExtension::Load(this, m_ItemId, {this, &DroppedItem::OnItemLoaded});
    m_Handle->Failed.Add(this, [this] { Destroy(&Object()); });
}

void DroppedItem::UnloadDropItem() {
    Destroy(std::exchange(m_DropItem, nullptr));
    if (m_Handle)
        AssetLoaderExtension::Unload(this, m_Handle);
    m_OnDropItemLoaded = nullptr;
}

void DroppedItem::OnItemLoaded(IAssetHandle& handle) {
    m_DropItem = Instantiate(*handle.Asset<SceneObject>(), &Object());
    // The position saved in the asset is dropped, so that the item sits at the container's origin.
    m_DropItem->GetTransform().SetLocalPosition({});
    CopyColliderOf(*m_DropItem);

    // This search runs after the item was instantiated, so a controller that came with the item is
    // reused and keeps its own setup apart from the fields set below.
    auto controller = GetComponentInChildren<TransformableController>();
    if (!controller)
        controller = Object().AddComponent<TransformableController>();
    controller->m_SFXTouchBegin = m_SFXTouchBegin;
    controller->m_SFXTouchEnd = m_SFXTouchEnd;
    controller->m_TouchPriority = TouchPriority;
    controller->UpdateTouchHandlerProperties();
    // Emptying the member before the call lets the callback start another LoadDropItem without its
    // new callback being wiped afterwards.
    std::exchange(m_OnDropItemLoaded, nullptr)(controller);
}

// Takes the first match in the order polygon, other 2D collider, 3D collider. Anything but a
// polygon is reduced to a box around its local bounds.
void DroppedItem::CopyColliderOf(const SceneObject& item) {
    const Vec3 scale = item.GetTransform().LocalScale();
    if (const auto outline = item.GetComponentInChildren<PolygonCollider2D>()) {
        const auto polygon = GetOrAddComponent<PolygonCollider2D>(Object());
        polygon->Offset = outline->Offset;
        polygon->Points = outline->Points;
    } else if (const auto flat = item.GetComponentInChildren<Collider2D>()) {
        const auto box = GetOrAddComponent<BoxCollider2D>(Object());
        box->Offset = flat->LocalBounds().center;
        // The box lies on the container, outside the item's own scale, so that scale is multiplied
        // in: a collider 2 wide on an item scaled by 0.5 gives a box 1 wide.
        box->Size = flat->LocalBounds().size * scale;
    } else if (const auto solid = item.GetComponentInChildren<Collider>()) {
        const auto box = GetOrAddComponent<BoxCollider>(Object());
        box->Center = solid->LocalBounds().center;
        box->Size = solid->LocalBounds().size * scale;
    } else {
        // Loading goes on after this: the controller is still set up and the callback still runs,
        // but no collider has been copied to the container.
        Log::Error("DroppedItem has no Collider !");
    }
}

} // namespace plumette
