/*
 * Creates, orders and removes the stickers on the stage, grouped in named sheets. AddSticker
 * builds a container, starts loading its item and puts the sticker at the front of its sheet; once
 * the item has loaded, the manager observes its controller. Touches then arrive through OnNotify,
 * which brings the touched sticker forward and passes the drag on to StickerGameManager. The order
 * within a sheet decides both the depth of its stickers and which one gives way when the sheet is
 * full.
 */
#include "game/trays/stickers/StickerOnStageManager.h"

#include "base/Text.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/trays/ItemContainer.h"
#include "game/trays/stickers/StickerGameManager.h"

namespace plumette {

using enum StickerOnStageManager::eStickerOnStageEvents;

const std::vector<Ref<Sticker>>& StickerSheet::Stickers() {
    // Entries whose sticker is gone read as null and are dropped on each access, so callers can
    // use every element unchecked. The result refers to the live list, so do not add or remove
    // stickers while looping over it.
    std::erase(m_Stickers, nullptr);
    return m_Stickers;
}

void StickerSheet::AddSticker(Sticker& sticker) {
    // Erasing first keeps a sticker from being listed twice, and lets the same call move one that
    // is already on the sheet to the front.
    std::erase(m_Stickers, &sticker);
    m_Stickers.emplace(m_Stickers.begin(), &sticker);
    sticker.SetSheetName(m_SheetName);
}

void StickerSheet::RemoveSticker(Sticker& sticker) {
    std::erase(m_Stickers, &sticker);
    // An empty name makes SheetName() report the default sheet, so read the old name before
    // calling this.
    sticker.SetSheetName("");
}

void StickerOnStageManager::Describe(Fields<StickerOnStageManager>& fields) {
    using Self = StickerOnStageManager;
    fields.Inherit<SubjectObserver>();
    fields.Add("m_StickerOnStageContainerTemplate", &Self::m_StickerOnStageContainerTemplate);
    fields.Add("m_StickerOnStageFromTapPosition", &Self::m_StickerOnStageFromTapPosition);
    fields.Add("m_MaxNbSticker", &Self::m_MaxNbSticker)
        .Add("m_ReplaceOldestWhenFull", &Self::m_ReplaceOldestWhenFull);
    fields.Add("m_DropItemMaxOffset", &Self::m_DropItemMaxOffset)
        .Add("m_DropItemDepthOffset", &Self::m_DropItemDepthOffset);
    fields.Add("m_UseGlobalCoordinates", &Self::m_UseGlobalCoordinates)
        .Add("m_StickerCanvasScale", &Self::StickerCanvasScale);
}

Ref<StickerOnStageManager> StickerOnStageManager::Instance() {
    if (!m_Instance)
        m_Instance = Scenes::FindComponent<StickerOnStageManager>();
    return m_Instance;
}

void StickerOnStageManager::OnCreate() {
    // The first manager created stays the instance; later ones do not replace it.
    if (!m_Instance)
        m_Instance = this;
}

Ref<Sticker> StickerOnStageManager::GetStickerComponent(const SceneObject& object) {
    // The object and what lies below it are searched before its parents. The result is null when
    // neither has a Sticker.
    const auto below = object.GetComponentInChildren<Sticker>();
    return below ? below : object.GetComponentInParent<Sticker>();
}

StickerSheet& StickerOnStageManager::Sheet(const std::string& name) {
    // An unknown name creates an empty sheet, so a mere query adds one too. References to sheets
    // end when RemoveAllStickers clears the map.
    return m_StickerSheets.try_emplace(name, StickerSheet(name)).first->second;
}

bool StickerOnStageManager::CanAddStickers(const std::string& sheetName) {
    // When the oldest sticker may be replaced there is room at any count, and the limit notice is
    // never sent from here.
    const bool hasRoom = m_ReplaceOldestWhenFull || Sheet(sheetName).Count() < m_MaxNbSticker;
    if (!hasRoom)
        NotifyObservers(Value::Of(StickerLimitHit));
    return hasRoom;
}

Ref<DroppedItem> StickerOnStageManager::AddStickerFromTap(const std::string& itemId,
                                                          const std::string& sheetName) {
    Vec3 position = m_StickerOnStageFromTapPosition ? m_StickerOnStageFromTapPosition->Position() : Vec3();
    // Scatters tapped stickers so that they do not pile up on one spot: with a marker at x = 2 and
    // a maximum offset of 0.5, x falls between 1.5 and 2.5. Without a marker the scatter is around
    // the origin.
    position.x += Random::Range(-m_DropItemMaxOffset.x, m_DropItemMaxOffset.x);
    position.y += Random::Range(-m_DropItemMaxOffset.y, m_DropItemMaxOffset.y);
    return AddSticker(itemId, position, {}, Vec3(1), {}, false, sheetName);
}

Ref<DroppedItem> StickerOnStageManager::AddStickerDragged(ItemContainer& slot, const std::string& sheetName) {
    // The slot's world pose is taken, so the sticker starts with the position, rotation and size
    // the slot has at the drop.
    const Transform& pose = slot.GetTransform();
    return AddSticker(slot.ItemId(), pose.Position(), pose.EulerAngles(), pose.WorldScale(), {}, false,
                      sheetName);
}

Ref<DroppedItem> StickerOnStageManager::AddSticker(const std::string& stickerId, Vec3 position, Vec3 rotation,
                                                   Vec3 scale, const Parameters& /*parameters*/,
                                                   bool /*isLoading*/, const std::string& sheetName) {
    const std::string id = Replace(stickerId, ICON_SUFFFIX, "");
    // Makes room before the new sticker is created. With a maximum of 10 and 10 on the sheet, the
    // count goes to 9 and back to 10.
    if (m_ReplaceOldestWhenFull && Sheet(sheetName).Count() >= m_MaxNbSticker)
        RemoveOldestSticker(sheetName);

    const Ref<Sticker> sticker = CreateSticker(id, position, rotation, scale);
    Sheet(sheetName).AddSticker(*sticker);
    // Raised when the sticker is on its sheet but before the depths are renewed; observers are
    // notified after that. In both cases the item itself is still loading.
    OnStickerAdded.Raise(id);
    ReorderStickerDepth(sheetName);
    NotifyObservers(id);
    return sticker->GetComponent<DroppedItem>();
}

Ref<Sticker> StickerOnStageManager::CreateSticker(const std::string& id, Vec3 position, Vec3 rotation,
                                                  Vec3 scale) {
    const Ref<SceneObject> container = m_StickerOnStageContainerTemplate
                                           ? Instantiate(*m_StickerOnStageContainerTemplate)
                                           : SceneObject::Create("StickerOnStageContainer");
    // The template may carry its Sticker on a child. The DroppedItem goes on the same object as
    // the Sticker, which is where AddSticker looks for it.
    Ref<Sticker> sticker = GetStickerComponent(*container);
    if (!sticker)
        sticker = container->AddComponent<Sticker>();
    sticker->StickerId = id;
    // The load can start before the pose is set because it calls back on a later frame.
    // OnDroppedItemLoaded reads the scale and relies on the steps below being done by then.
    GetOrAddComponent<DroppedItem>(sticker->Object())
        ->LoadDropItem(id, {this, &StickerOnStageManager::OnDroppedItemLoaded});

    // The parent comes first, because the local values set below are relative to it.
    container->SetParent(&Object());
    Transform& pose = container->GetTransform();
    if (m_UseGlobalCoordinates) {
        // The given z is discarded in both branches; ReorderStickerDepth assigns the depth once
        // the sticker is on its sheet.
        pose.SetPosition({Vec2(position), 0});
        pose.SetWorldScale(scale);
        pose.SetEulerAngles(rotation);
    } else {
        pose.SetLocalPosition({Vec2(position), 0});
        pose.SetLocalScale(scale);
        pose.SetLocalEulerAngles(rotation);
    }
    // Must follow the scale set above, which would otherwise overwrite it. A scale of 1 with a
    // canvas scale of 0.5 ends as 0.5 in x and y, while z stays 1.
    ScaleContainerToAnchor(*container);
    return sticker;
}

// Takes in an object that is already built. It does not check the limit, raise OnStickerAdded or
// renew the depths, and an object without a TransformableController is ignored.
void StickerOnStageManager::AddExistingSticker(const std::string& /*stickerId*/, SceneObject& object,
                                               const std::string& sheetName) {
    const auto controller = object.GetComponentInChildren<TransformableController>();
    if (!controller)
        return;
    controller->RegisterObserver(this);
    if (const auto sticker = GetStickerComponent(object))
        Sheet(sheetName).AddSticker(*sticker);
}

void StickerOnStageManager::RemoveSticker(SceneObject& stickerObject) {
    const Ref<Sticker> sticker = GetStickerComponent(stickerObject);
    const auto dropped = stickerObject.GetComponent<DroppedItem>();
    const std::string id = dropped ? dropped->ItemId() : stickerObject.Name();
    // The events go out while the object and its sheet entry still exist, so listeners can inspect
    // them.
    OnStickerRemoved.Raise(id);
    OnStickerRemovedSceneObject.Raise(stickerObject, id);
    if (sticker) {
        OnStickerRemovedComponent.Raise(*sticker);
        // The name is copied before RemoveSticker clears it; afterwards SheetName() would give the
        // default sheet and the wrong one would be reordered.
        const std::string sheetName = sticker->SheetName();
        Sheet(sheetName).RemoveSticker(*sticker);
        ReorderStickerDepth(sheetName);
    }
    if (dropped)
        dropped->UnloadDropItem();
    Destroy(&stickerObject);
    NotifyObservers(Value::Of(StickerRemoved));
}

void StickerOnStageManager::RemoveOldestSticker(const std::string& sheetName) {
    if (const auto& stickers = Sheet(sheetName).Stickers(); !stickers.empty())
        RemoveSticker(stickers.back()->Object());
}

void StickerOnStageManager::RemoveAllStickers() {
    // Loops over a copy of the lists. Of the removal events only OnStickerRemoved is raised, and
    // observers get one notice for the whole clearing, even when the stage was empty.
    for (const auto& sticker : StickersOnStage()) {
        OnStickerRemoved.Raise(sticker->Object().Name());
        Destroy(&sticker->Object());
    }
    m_StickerSheets.clear();
    NotifyObservers(Value::Of(StickerRemoved));
}

std::vector<Ref<Sticker>> StickerOnStageManager::StickersOnStage() {
    std::vector<Ref<Sticker>> stickers;
    for (auto& [name, sheet] : m_StickerSheets)
        std::ranges::copy(sheet.Stickers(), std::back_inserter(stickers));
    return stickers;
}

void StickerOnStageManager::SetAllStickersTouch(bool enabled) {
    for (const auto& sticker : StickersOnStage()) {
        // A sticker whose item is still loading may have no controller yet; it is passed over and
        // does not pick up the setting later.
        if (const auto controller = sticker->GetComponentInChildren<TransformableController>()) {
            controller->ClearTouches();
            controller->m_IsEnabled = enabled;
        }
    }
}

// Spreads the stickers of one sheet along local z, front entry first: with an offset of 0.1 they
// lie at 0, 0.1 and 0.2. Each sheet starts again at 0, and x and y are kept.
void StickerOnStageManager::ReorderStickerDepth(const std::string& sheetName) {
    float depth = 0;
    for (const auto& sticker : Sheet(sheetName).Stickers()) {
        Transform& pose = sticker->GetTransform();
        pose.SetLocalPosition({Vec2(pose.LocalPosition()), depth});
        depth += m_DropItemDepthOffset;
    }
}

void StickerOnStageManager::SetStickerRatios(TransformableController& controller, SceneObject& container) {
    // Only the x scale is read, so the ratio describes a container scaled equally in x and y.
    controller.SetCurrentScaleRatio(container.GetTransform().LocalScale().x);
}

void StickerOnStageManager::ScaleContainerToAnchor(SceneObject& container) {
    Transform& pose = container.GetTransform();
    pose.SetLocalScale(pose.LocalScale() * Vec3(Vec2(StickerCanvasScale), 1));
}

void StickerOnStageManager::OnDroppedItemLoaded(TransformableController* controller) {
    if (!controller)
        return;
    controller->RegisterObserver(this);
    SetStickerRatios(*controller, controller->Object());
    // The flag is only ever switched on here; a controller that already had it set keeps it.
    controller->m_UseLossyScale |= m_UseGlobalCoordinates;
}

void StickerOnStageManager::OnNotify(ISubject& subject, const Value& args) {
    using enum TransformableController::TouchStates;
    auto* controller = dynamic_cast<TransformableController*>(&subject);
    if (!controller)
        return;
    SceneObject& sticker = controller->Object();
    const Vec3 position = controller->CurrentTouchedPosition();
    // A value that is not a touch state falls back to TouchFail, so other notices from a
    // controller are ignored.
    switch (args.GetOr(TouchFail)) {
    case TouchStart: return OnStickerTouchBegin(sticker, position, GetStickerComponent(sticker)->SheetName());
    case TouchMove: return OnStickerTouchMove(sticker, position);
    case TouchEnd: return OnStickerTouchEnded(sticker, position);
    case TouchFail: return;
    }
}

void StickerOnStageManager::OnStickerTouchBegin(SceneObject& object, Vec3 /*position*/,
                                                const std::string& sheetName) {
    // Only a sticker already listed on the sheet is brought forward; touching does not add one. A
    // missing Sticker counts as zero, because Stickers() has just dropped its null entries.
    if (const auto sticker = GetStickerComponent(object);
        std::ranges::count(Sheet(sheetName).Stickers(), sticker)) {
        Sheet(sheetName).AddSticker(*sticker);
        ReorderStickerDepth(sheetName);
    }
    StickerGameManager::Instance()->BeginStickerDrag();
}

void StickerOnStageManager::OnStickerTouchMove(SceneObject& sticker, Vec3 position) {
    StickerGameManager::Instance()->StickerDrag(sticker, position);
}

void StickerOnStageManager::OnStickerTouchEnded(SceneObject& sticker, Vec3 position) {
    // Over a deletion area this leads back into RemoveSticker, which destroys the touched object,
    // so nothing may use it after this call.
    StickerGameManager::Instance()->EndStickerDrag(sticker, position);
}

} // namespace plumette
