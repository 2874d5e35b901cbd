#pragma once

#include "game/trays/ScrollData.h"
#include "game/trays/TouchedItem.h"

namespace plumette {

class BaseItemController;

/// One recycled slot of a tray. It shows an entry's picture, takes the touches on it and, when asked to,
/// passes on the events of the buttons in the picture, with the button as the payload.
class ItemContainer : public TouchedItem {
public:
    static void Describe(Fields<ItemContainer>& fields);

    Ref<ScrollDataItem> GetScrollDataItem() const { return m_ScrollDataItem; }
    /// Also takes over the entry's id, picture and sounds, and observes the buttons in the picture.
    void SetScrollDataItem(ScrollDataItem* entry);
    const std::string& ItemId() const { return m_ItemId; }
    /// The picture that it shows.
    Ref<SceneObject> Item() const { return m_Item; }

    Ref<BaseItemController> ScrollController() const { return m_ScrollController; }
    /// The tray then observes this slot.
    void SetScrollController(BaseItemController* controller);
    bool DetectButtons() const { return m_DetectButtons; }
    /// Such a slot lets its touches through to the buttons.
    void SetDetectButtons(bool detect);

    BoxCollider& Box() const { return *GetComponent<BoxCollider>(); }

    bool CanTouchStart() const;
    bool CanTouchMove() const;
    bool CanTouchEnd() const;

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;
    void OnNotify(ISubject& subject, const Value& args) override;

    AudioClipPtr m_SFXTouchBegin;
    AudioClipPtr m_SFXTouchEnded;
    /// The share of the screen that a finger may travel and still tap; 0 for any distance.
    float MoveThreshold = 0;
    /// A slot that is animating refuses every touch.
    bool IsAnimating = false;

protected:
    void OnCopied(const Component& source, const CopyMap& copies) override;
    bool SwallowsTouches() const override { return !m_DetectButtons; }
    virtual void OnItemChanged(ScrollDataItem* /*old*/, ScrollDataItem* /*entry*/) {}
    virtual void OnScrollDataItemChanged(ScrollDataItem& /*entry*/) {}

private:
    Ref<BaseItemController> m_ScrollController;
    Ref<ScrollDataItem> m_ScrollDataItem;
    Ref<SceneObject> m_Item;
    std::string m_ItemId;
    bool m_DetectButtons = false;
    Vec2 m_TouchBeginPosition{};
};

} // namespace plumette
