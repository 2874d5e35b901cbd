/*
 * Shows the entries of a scroll list through a limited pool of slot objects. An entry's picture is
 * lent to a slot by making it the slot's child, and goes back to the entry's own object when the
 * slot is emptied or refilled. SetScrollData drives the sequence: build the pool, empty it, take
 * the new list, fit the pool to it, then let the subclass lay it out. Touches and button presses
 * come back from the slots through OnNotify, which passes them to the subclass or to the
 * observers.
 */
#include "game/trays/BaseItemController.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "media/audio/AudioManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/widgets/UIButton.h"

namespace plumette {
namespace {

// The picture keeps its local rotation and scale, and only its position is reset, to the new
// parent's origin.
void MovePicture(SceneObject& picture, SceneObject& to) {
    picture.SetParent(&to, Keep::LocalPose);
    picture.GetTransform().SetLocalPosition({});
}

} // namespace

void BaseItemController::Describe(Fields<BaseItemController>& fields) {
    using Self = BaseItemController;
    fields.Inherit<SubjectObserver>();
    fields.Add("m_InitialScrollData", &Self::m_InitialScrollData)
        .Add("m_NbItemContainer", &Self::m_NbItemContainer);
    fields.Add("m_ItemContainersParent", &Self::m_ItemContainersParent)
        .Add("m_LayerMask", &Self::m_LayerMask);
    fields.Add("m_IsVertical", &Self::m_IsVertical).Add("m_CenterPoint", &Self::m_CenterPoint);
    fields.Add("m_BeginClippingPoint", &Self::m_BeginClippingPoint)
        .Add("m_EndClippingPoint", &Self::m_EndClippingPoint);
    // The registered names are separate from the members' own, so renaming a member such as
    // FixedPadding must leave its string as it is.
    fields.Add("m_FixedPadding", &Self::FixedPadding).Add("m_FixedColliderSize", &Self::FixedColliderSize);
    fields.Add("m_FirstItemAtBegin", &Self::FirstItemAtBegin)
        .Add("m_SFXSelectionItems", &Self::m_SFXSelectionItems);
    fields.Add("m_TouchPriority", &Self::m_TouchPriority)
        .Add("m_HandleMultipleTouch", &Self::m_HandleMultipleTouch);
    fields.Add("m_AllowInputOnControllerMove", &Self::m_AllowInputOnControllerMove);
    fields.Add("m_MoveThreshold", &Self::m_MoveThreshold).Add("m_LogButtonEvents", &Self::m_LogButtonEvents);
    fields.Add("m_DetectsButtonsInItemContainer", &Self::DetectButtonsInItemContainer);
}

void BaseItemController::SetScrollData(ScrollData* data) {
    // This comes before the null check, so the pool gets built even when there is no list yet.
    Initialize(false);
    if (!data)
        return;
    // The slots must be emptied while m_ScrollData is still the old list, because that is the list
    // told to hide the entries whose pictures go back.
    ClearScrollController();
    m_ScrollData = data;
    data->Initialization(true);
    AdjustNbItemContainer();
    InitContainers(0, false);
}

void BaseItemController::Initialize(bool force) {
    // The flag is set on the first call whatever `force` is. Forcing a rebuild is the way to give
    // existing slots changed touch settings, as ResizePool sets those only on the slots it
    // creates.
    if (std::exchange(m_IsInitialized, true) && !force)
        return;
    ResizePool(0);
    ResizePool(m_NbItemContainer);
    if (m_ScrollData)
        m_ScrollData->Initialization(true);
}

void BaseItemController::ClearScrollController() {
    for (const auto& slot : m_ItemContainers)
        RemoveScrollDataItem(*slot);
}

int BaseItemController::GetItemIndexByItemId(std::string_view itemId) const {
    return m_ScrollData ? std::max(m_ScrollData->GetIndex(itemId), 0) : 0;
}

int BaseItemController::GetItemIndexByScrollDataItem(const ScrollDataItem* entry) const {
    // Entries are compared by address, so an equal entry from another list does not match.
    for (int i = 0; i < ItemCount(); ++i) {
        if (m_ScrollData->ComponentList()[i] == entry)
            return i;
    }
    return 0;
}

Transform& BaseItemController::CenterPoint() {
    // Made on first use and then kept: clipping points at -4 and 6 place it at 1, and moving them
    // later does not recompute it. It shares the begin point's parent.
    if (!m_CenterPoint) {
        m_CenterPoint =
            &SceneObject::Create("CenterPoint", m_BeginClippingPoint->Object().Parent())->GetTransform();
        m_CenterPoint->SetPosition((m_BeginClippingPoint->Position() + m_EndClippingPoint->Position()) /
                                   2.0f);
    }
    return *m_CenterPoint;
}

SceneObject& BaseItemController::ItemContainersParent() {
    if (!m_ItemContainersParent)
        m_ItemContainersParent = SceneObject::Create("ItemContainer", &Object());
    return *m_ItemContainersParent;
}

void BaseItemController::EnableItemContainers(bool enable) {
    for (const auto& slot : m_ItemContainers)
        slot->Object().SetActive(enable);
}

// The name is taken by value so that ResizePool can pass m_LayerMask itself. An unknown layer name
// is still remembered, but leaves the slots on the layer they have.
void BaseItemController::SetLayerMask(std::string layerName) {
    m_LayerMask = std::move(layerName);
    if (const int layer = Layers::FromName(m_LayerMask); layer >= 0) {
        for (const auto& slot : m_ItemContainers)
            slot->Object().SetLayer(layer);
    }
}

Ref<ItemContainer> BaseItemController::CreateItemContainer(SceneObject& slotObject) {
    return slotObject.AddComponent<ItemContainer>();
}

void BaseItemController::AdjustNbItemContainer() {
    // With 10 slots configured, a list of 4 trims the pool to 4, and a later list of 25 brings it
    // back to 10.
    ResizePool(std::min(ItemCount(), m_NbItemContainer));
}

void BaseItemController::ResizePool(int count) {
    // The picture is the slot's child, so it has to go home before the slot object is destroyed.
    // The slot leaves the vector last, in the loop's step, since both lines before it still use
    // back(). A negative count empties the pool.
    for (; SlotCount() > std::max(count, 0); m_ItemContainers.pop_back()) {
        RemoveScrollDataItem(*m_ItemContainers.back());
        Destroy(&m_ItemContainers.back()->Object());
    }
    while (SlotCount() < count) {
        const auto object =
            SceneObject::Create("ItemContainer" + std::to_string(SlotCount()), &ItemContainersParent());
        object->AddComponent<BoxCollider>();
        ItemContainer& slot = *m_ItemContainers.emplace_back(CreateItemContainer(*object));
        slot.SetScrollController(this);
        slot.SetTouchPriority(m_TouchPriority);
        slot.m_HandleMultipleTouch = m_HandleMultipleTouch;
        slot.MoveThreshold = m_MoveThreshold;
    }
    // Slots that were just created need the layer too, so it is applied again to the whole pool.
    SetLayerMask(m_LayerMask);
}

void BaseItemController::RemoveScrollDataItem(ItemContainer& slot) {
    // On a wheel, a neighbouring slot may have taken the picture over already.
    ScrollDataItem* entry = slot.GetScrollDataItem();
    // The parent check leaves a picture alone once another slot has taken it; this slot then only
    // forgets its entry.
    if (SceneObject* picture = slot.Item(); picture && picture->Parent() == &slot.Object()) {
        if (entry && m_ScrollData) {
            m_ScrollData->SetComponentVisible(entry, false);
            MovePicture(*picture, entry->Object());
        } else {
            // With no entry or no list there is nowhere to return the picture, so it is hidden and
            // destroyed.
            picture->SetActive(false);
            Destroy(picture);
        }
    }
    UpdateItemContainerData(slot, nullptr);
}

// Puts the old picture away before bringing in the new one. An entry without a picture is still
// assigned, and the slot stays bare. A list must be set if the entry has a picture. Taking a
// picture that another slot still shows is allowed: it changes parent, and the other slot's later
// clean-up sees that and leaves it.
void BaseItemController::SwapItemContainerData(ItemContainer& slot, ScrollDataItem& entry) {
    RemoveScrollDataItem(slot);
    if (entry.m_ToBeDisplayed) {
        MovePicture(*entry.m_ToBeDisplayed, slot.Object());
        m_ScrollData->SetComponentVisible(&entry, entry.ShowInTray);
    }
    UpdateItemContainerData(slot, &entry);
}

void BaseItemController::UpdateItemContainerData(ItemContainer& slot, ScrollDataItem* entry) {
    slot.SetScrollDataItem(entry);
    // Set on every change of entry, so a new value of the option reaches a slot when its entry
    // next changes.
    slot.SetDetectButtons(DetectButtonsInItemContainer);
}

// Takes the first source there is: the entry's collider, the picture's own box collider, then its
// renderers. Fixed sizes then replace single axes, so a 120 by 80 collider with a fixed size of
// (0, 100) gives 120 by 100.
Bounds BaseItemController::GetScrollDataItemColliderInfo(ScrollDataItem& entry) const {
    Bounds box;
    const SceneObject* picture = entry.m_ToBeDisplayed;
    if (const Collider* collider = entry.m_ItemCollider) {
        box = {collider->LocalBounds().center, collider->WorldBounds().size};
    } else if (const auto own = picture ? picture->GetComponent<BoxCollider>() : nullptr) {
        // The collider's size is in the picture's own units, so a size of 2 at a scale of 50 takes
        // 100.
        box = {own->Center, own->Size * picture->GetTransform().LocalScale()};
    } else if (picture && (FixedColliderSize.x <= 0 || FixedColliderSize.y <= 0)) {
        box.size = {MeasureRenderers(entry), 0};
    }
    for (const int axis : {0, 1}) {
        if (FixedColliderSize[axis] > 0)
            box.size[axis] = FixedColliderSize[axis];
    }
    // An entry that is not shown in the tray gets no size, though it keeps its centre. Depth is
    // always flattened to 0.
    box.size = {entry.ShowInTray ? Vec2(box.size) : Vec2(0), 0};
    return box;
}

// Takes the largest width and the largest height separately, without regard to where the renderers
// lie: 100 by 20 and 30 by 60 give 100 by 60. The entry must have a picture.
Vec2 BaseItemController::MeasureRenderers(ScrollDataItem& entry) const {
    Vec2 size{};
    for (const auto& renderer : entry.m_ToBeDisplayed->GetComponentsInChildren<Renderer>())
        size = glm::max(size, Vec2(renderer->WorldBounds().size));
    return size;
}

void BaseItemController::PlayRandomSelectionSFX() const {
    if (!m_SFXSelectionItems.empty())
        AudioManager::Instance().PlaySFX(Random::Pick(m_SFXSelectionItems));
}

// Subjects other than slots are ignored. A button payload is passed on to the observers in every
// button state, but is logged only when the button fires, with the slot's item id as the event
// name. Anything else counts as a touch on the slot itself and goes to the subclass, unless the
// touch failed.
void BaseItemController::OnNotify(ISubject& subject, const Value& args) {
    auto* slot = dynamic_cast<ItemContainer*>(&subject);
    if (!slot)
        return;
    if (const auto* button = args.TryGet<Ref<UIButton>>()) {
        if (m_LogButtonEvents && (*button)->State() == ButtonState::ButtonFire)
            VeltoTelemetry::LogEvent(slot->ItemId());
        NotifyObservers(args);
    } else if (slot->TouchState() != ItemContainer::TouchStates::TouchFail) {
        OnItemContainerTouched(*slot);
    }
}

} // namespace plumette
