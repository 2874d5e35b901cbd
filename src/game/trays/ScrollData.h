#pragma once

// What a tray shows: a list of entries, which knows nothing of slots, layout or touches.

#include "engine/audio/AudioClip.h"
#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

/// One entry of a tray. Its picture moves into a slot while it is shown, and back under the entry after.
class ScrollDataItem : public Component {
public:
    /// Across the tray's axis.
    enum class eAlignment { CENTER, LEFT_OR_BOTTOM, RIGHT_OR_TOP };
    BOOST_DESCRIBE_NESTED_ENUM(eAlignment, CENTER, LEFT_OR_BOTTOM, RIGHT_OR_TOP)

    static void Describe(Fields<ScrollDataItem>& fields);

    virtual const std::string& ItemId() const { return m_ItemId; }
    virtual void SetItemId(std::string id) { m_ItemId = std::move(id); }

    bool ItemIsHighlighted() const { return m_ItemIsHighlighted; }
    virtual void HighlightItem(bool enable);
    Ref<SceneObject> GetHighlightItem() const { return m_HighlightItem; }

    /// The picture has been dragged out of the tray, and a copy stays in its place. An override points
    /// its own references into the picture at their copies too: `m_X = CopyOf(m_X, copies)`.
    virtual void OnDisplayCopied(const CopyMap& copies);

    Ref<SceneObject> m_ToBeDisplayed;
    /// Gives the entry's size. Without it, the picture's box collider or its renderers do.
    Ref<Collider> m_ItemCollider;
    AudioClipPtr m_SFXTouchBegin;
    AudioClipPtr m_SFXTouchEnded;
    AudioClipPtr m_SFXTap;
    eAlignment m_Alignment = eAlignment::CENTER;
    float m_AlignmentPadding = 0;
    /// False keeps the picture hidden and its slot of no size.
    bool ShowInTray = true;

protected:
    std::string m_ItemId;
    Ref<SceneObject> m_HighlightItem;
    bool m_ItemIsHighlighted = false;
};

/// An entry that a DraggableScrollItemController lets be pulled out of its tray.
class DraggableScrollDataItem : public ScrollDataItem {
public:
    static void Describe(Fields<DraggableScrollDataItem>& fields);

    bool m_IsDraggable = true;
};

/// A tray's entries in order, of which one may be highlighted.
class ScrollData : public Component {
public:
    static void Describe(Fields<ScrollData>& fields);

    const std::vector<Ref<ScrollDataItem>>& ComponentList() const { return m_ComponentList; }
    int Count() const { return static_cast<int>(m_ComponentList.size()); }
    /// Empty when none is.
    const std::string& HighlightedItemId() const { return m_HighlightedItemId; }
    bool IsInitialized() const { return m_IsInitialized; }

    /// -1 for an id that is not there.
    virtual int GetIndex(std::string_view itemId) const;
    Ref<ScrollDataItem> GetScrollDataItemItemByItemId(std::string_view itemId) const;
    /// With no `prevItem` it goes first. An entry that is listed already is moved.
    virtual void InsertAfter(ScrollDataItem* toInsert, ScrollDataItem* prevItem);
    /// With no `nextItem` it goes last.
    virtual void InsertBefore(ScrollDataItem* toInsert, ScrollDataItem* nextItem);

    /// Builds the list, and hides every entry until a slot shows it.
    virtual void Initialization(bool forceInitialized);
    /// Takes the entries below this object, sorted by their objects' names unless that is switched off.
    virtual void FeedComponentList();
    virtual void RefreshComponentList();

    virtual void HighlightItem(const std::string& itemId);
    virtual void UnHighlightItem();
    virtual void SetComponentVisible(ScrollDataItem* dataItem, bool visible);

    /// A new entry from a template, as a child of this list.
    template <class T>
    Ref<T> GetScrollItem(std::string id, const T& entryTemplate) {
        const Ref<T> entry = Instantiate(entryTemplate, &Object());
        entry->SetItemId(std::move(id));
        return entry;
    }

protected:
    void OnCreate() override { Initialization(false); }
    virtual void HighlightData(ScrollDataItem& dataItem) { dataItem.HighlightItem(true); }
    virtual void UnhighlightData(ScrollDataItem& dataItem) { dataItem.HighlightItem(false); }

    std::vector<Ref<ScrollDataItem>> m_ComponentList;
    bool m_AutoFeedComponentList = true;
    bool m_SortComponentList = true;
    std::string m_HighlightedItemId;
    bool m_IsInitialized = false;

private:
    void ApplyHighlight(ScrollDataItem& dataItem);
};

/// Makes an item's object from a folder of templates named by item id.
class ScrollItemAssetManager : public Component {
public:
    static void Describe(Fields<ScrollItemAssetManager>& fields);

    /// The one created last.
    static inline Ref<ScrollItemAssetManager> Instance;

    /// Null when there is no such template.
    virtual Ref<SceneObject> LoadDropItem(std::string_view itemId);

protected:
    void OnCreate() override { Instance = this; }

private:
    std::string m_ResourceFolder;
    bool m_UseDefaultLoadDropItem = true;
};

} // namespace plumette
