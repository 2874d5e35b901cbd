#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plumette {

class ColorOrderedList;
class MainMenuCollectionItemBase;
class MainMenuScroller;
class Outline;
class ProgressionService;
class UIButton;

BOOST_DEFINE_ENUM_CLASS(eMainMenuCollectionSectionId, NONE, HUB, POLISH, PATTERNS, STICKERS_1, STICKERS_2,
                        STICKERS_3, STICKERS_4, STICKERS_5, ENTRANCE)

/// The shelves of one section, on which the child sees what has been earned and what is still locked.
class MainMenuCollectionSection : public Component {
public:
    using Items = std::vector<Ref<MainMenuCollectionItemBase>>;

    static void Describe(Fields<MainMenuCollectionSection>& fields);

    eMainMenuCollectionSectionId SectionId() const { return m_SectionId; }
    void Initialize(const ProgressionService& service);

    /// Null when it is not on these shelves.
    Ref<MainMenuCollectionItemBase> GetReward(std::string_view id) const;
    Items GetRewards(std::span<const std::string> ids) const;
    /// Not yet while the item is still in its gift.
    static bool IsEarned(std::string_view itemId, const ProgressionService& service);

protected:
    virtual void InitializeItems(const ProgressionService& service);

    static Items ItemsUnder(const SceneObject* anchor);
    /// Sets the item up as `itemId`, earned or locked, and lists it.
    void Shelve(MainMenuCollectionItemBase& item, std::string itemId, const ProgressionService& service);
    /// Surrounds the new items that have been shelved since the last call.
    void InitializeOutline(Outline* outline);

    Ref<Outline> m_ItemOutlines;
    /// In the order in which rewards are looked for.
    Items m_Items;

private:
    eMainMenuCollectionSectionId m_SectionId = eMainMenuCollectionSectionId::NONE;
    /// The one above it, unless given.
    Ref<MainMenuScroller> m_MainMenuScroller;
    /// Holds the items that have their ids from the data.
    Ref<SceneObject> m_ItemsAnchor;

    std::vector<Ref<SceneObject>> m_OutlineTargets_Temp;
};

/// Base of the sections whose bottles take their colours from the ordered lists.
class MainMenuCollectionBasePolishSection : public MainMenuCollectionSection {
public:
    using Colors = std::vector<std::string>;

    static void Describe(Fields<MainMenuCollectionBasePolishSection>& fields);

    /// The colours of `count` bottles: the ordered ones that are among `allColors`, with the rest of those in
    /// the gaps and after them, and then white. With no `allColors`, the ordered ones as they are.
    static Colors LayOutColors(size_t count, Colors orderedList, Colors allColors);

protected:
    void InitializePolishBottles(const SceneObject& anchor, const Colors& orderedList, Colors allColors,
                                 std::string_view colorPrefix, const ProgressionService& service);

    std::shared_ptr<ColorOrderedList> m_ColorOrderedList;
};

/// The front door, with the basic bottles beside it.
class MainMenuCollectionEntranceSection : public MainMenuCollectionBasePolishSection {
public:
    static void Describe(Fields<MainMenuCollectionEntranceSection>& fields);

protected:
    void InitializeItems(const ProgressionService& service) override;

private:
    Ref<SceneObject> m_PolishBottlesAnchor;
    Ref<UIButton> m_FtuxButton;
};

/// Three cabinets with every polish that the entrance does not show.
class MainMenuCollectionPolishSection : public MainMenuCollectionBasePolishSection {
public:
    static void Describe(Fields<MainMenuCollectionPolishSection>& fields);

protected:
    void InitializeItems(const ProgressionService& service) override;

private:
    Colors GetFilteredColorList(std::span<const std::string> fullColorList,
                                std::string_view colorPrefix) const;

    Ref<SceneObject> m_SolidPolishBottlesAnchor;
    Ref<SceneObject> m_GlitterPolishBottlesAnchor;
    Ref<SceneObject> m_PearlescentPolishBottlesAnchor;
    Ref<Outline> m_GlitterSectionOutlines;
    Ref<Outline> m_PearlescentSectionOutlines;
};

} // namespace plumette
