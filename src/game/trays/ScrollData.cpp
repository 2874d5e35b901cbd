/*
 * Keeps the ordered list of a tray's entries and the one highlight among them, and switches their
 * pictures on and off. Initialization builds the list and hides the pictures; from then on
 * SetComponentVisible shows or hides one entry and brings its highlight up to date. ScrollData
 * holds the highlight as an item id, so it outlasts the hiding of an entry. A separate component
 * makes drop objects from templates.
 */
#include "game/trays/ScrollData.h"

#include "base/Text.h"
#include "engine/scene/Templates.h"

namespace plumette {
namespace {

// Asks for the state in the hierarchy, so a picture that is active itself but sits below an
// inactive parent counts as hidden.
bool IsShown(const ScrollDataItem* entry) {
    return entry && entry->m_ToBeDisplayed && entry->m_ToBeDisplayed->IsActiveInHierarchy();
}

} // namespace

void ScrollDataItem::Describe(Fields<ScrollDataItem>& fields) {
    using Self = ScrollDataItem;
    // The quoted key and the member differ for ShowInTray, so renaming one does not rename the
    // other.
    fields.Add("m_ItemId", &Self::m_ItemId).Add("m_ShowInTray", &Self::ShowInTray);
    fields.Add("m_ToBeDisplayed", &Self::m_ToBeDisplayed).Add("m_ItemCollider", &Self::m_ItemCollider);
    fields.Add("m_HighlightItem", &Self::m_HighlightItem);
    fields.Add("m_SFXTouchBegin", &Self::m_SFXTouchBegin).Add("m_SFXTouchEnded", &Self::m_SFXTouchEnded);
    fields.Add("m_SFXTap", &Self::m_SFXTap);
    fields.Add("m_Alignment", &Self::m_Alignment).Add("m_AlignmentPadding", &Self::m_AlignmentPadding);
}

void ScrollDataItem::HighlightItem(bool enable) {
    m_ItemIsHighlighted = enable;
    if (m_HighlightItem)
        m_HighlightItem->SetActive(enable);
}

void ScrollDataItem::OnDisplayCopied(const CopyMap& copies) {
    m_ToBeDisplayed = CopyOf(m_ToBeDisplayed, copies);
    m_ItemCollider = CopyOf(m_ItemCollider, copies);
    m_HighlightItem = CopyOf(m_HighlightItem, copies);
}

void DraggableScrollDataItem::Describe(Fields<DraggableScrollDataItem>& fields) {
    fields.Inherit<ScrollDataItem>().Add("m_IsDraggable", &DraggableScrollDataItem::m_IsDraggable);
}

void ScrollData::Describe(Fields<ScrollData>& fields) {
    fields.Add("m_ComponentList", &ScrollData::m_ComponentList);
    fields.Add("m_AutoFeedComponentList", &ScrollData::m_AutoFeedComponentList);
    fields.Add("m_SortComponentList", &ScrollData::m_SortComponentList);
}

// Where two entries share an id, the first one wins. Null entries are skipped.
int ScrollData::GetIndex(std::string_view itemId) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_ComponentList[i] && m_ComponentList[i]->ItemId() == itemId)
            return i;
    }
    return -1;
}

Ref<ScrollDataItem> ScrollData::GetScrollDataItemItemByItemId(std::string_view itemId) const {
    const int index = GetIndex(itemId);
    return index < 0 ? nullptr : m_ComponentList[index];
}

void ScrollData::InsertAfter(ScrollDataItem* toInsert, ScrollDataItem* prevItem) {
    if (!toInsert)
        return;
    // The old place is given up before the index is looked up, because removal shifts the entries
    // behind it. Moving A after C in A, B, C leaves B, C; C is then at 1, and A goes in at 2.
    std::erase(m_ComponentList, toInsert);
    // A `prevItem` that is not listed gives -1 + 1 = 0, so the new entry goes first, as it does
    // with none.
    m_ComponentList.emplace(m_ComponentList.begin() + (prevItem ? GetIndex(prevItem->ItemId()) + 1 : 0),
                            toInsert);
}

void ScrollData::InsertBefore(ScrollDataItem* toInsert, ScrollDataItem* nextItem) {
    if (!toInsert)
        return;
    std::erase(m_ComponentList, toInsert);
    const int index = nextItem ? GetIndex(nextItem->ItemId()) : -1;
    // An unlisted `nextItem` is treated like none, and the entry goes to the end.
    m_ComponentList.emplace(index < 0 ? m_ComponentList.end() : m_ComponentList.begin() + index, toInsert);
}

void ScrollData::Initialization(bool forceInitialized) {
    if (m_IsInitialized && !forceInitialized)
        return;
    if (m_AutoFeedComponentList) {
        // Only a list that feeds itself is rebuilt. Otherwise the entries set beforehand stay, and
        // a forced call just hides them again.
        m_ComponentList.clear();
        FeedComponentList();
    }
    for (ScrollDataItem* entry : m_ComponentList)
        SetComponentVisible(entry, false);
    m_IsInitialized = true;
}

void ScrollData::FeedComponentList() {
    RefreshComponentList();
    if (m_SortComponentList) {
        // The sort is stable, so entries whose objects have equal names keep the order in which
        // they were found.
        std::ranges::stable_sort(
            m_ComponentList, AlphabeticalLess,
            [](const auto& entry) -> std::string_view { return entry->Object().Name(); });
    }
}

void ScrollData::RefreshComponentList() {
    m_ComponentList = GetComponentsInChildren<ScrollDataItem>(Search::IncludeInactive);
}

void ScrollData::HighlightItem(const std::string& itemId) {
    if (itemId.empty() || itemId == m_HighlightedItemId)
        return;
    m_HighlightedItemId = itemId;
    // The hidden ones catch up when they are shown.
    for (ScrollDataItem* entry : m_ComponentList) {
        // One pass both lights the new entry and puts out the former one, since ApplyHighlight
        // compares each shown entry with the new id.
        if (IsShown(entry))
            ApplyHighlight(*entry);
    }
}

void ScrollData::UnHighlightItem() {
    for (ScrollDataItem* entry : m_ComponentList) {
        if (IsShown(entry) && entry->ItemId() == m_HighlightedItemId)
            UnhighlightData(*entry);
    }
    // Cleared after the loop, which still needs the id to find the entry to put out.
    m_HighlightedItemId.clear();
}

void ScrollData::SetComponentVisible(ScrollDataItem* dataItem, bool visible) {
    if (!dataItem || !dataItem->m_ToBeDisplayed)
        return;
    dataItem->m_ToBeDisplayed->SetActive(visible);
    // Runs on hiding as well as on showing, so an entry that missed a change of highlight while
    // hidden is corrected here.
    ApplyHighlight(*dataItem);
}

void ScrollData::ApplyHighlight(ScrollDataItem& dataItem) {
    if (!m_HighlightedItemId.empty() && dataItem.ItemId() == m_HighlightedItemId)
        HighlightData(dataItem);
    else
        UnhighlightData(dataItem);
}

void ScrollItemAssetManager::Describe(Fields<ScrollItemAssetManager>& fields) {
    fields.Add("m_ResourceFolder", &ScrollItemAssetManager::m_ResourceFolder);
    fields.Add("m_UseDefaultLoadDropItem", &ScrollItemAssetManager::m_UseDefaultLoadDropItem);
}

Ref<SceneObject> ScrollItemAssetManager::LoadDropItem(std::string_view itemId) {
    if (!m_UseDefaultLoadDropItem || m_ResourceFolder.empty())
        return nullptr;
    const auto source = Templates::Find(m_ResourceFolder + "/" + std::string(itemId));
    return source ? Instantiate(*source) : nullptr;
}

} // namespace plumette
