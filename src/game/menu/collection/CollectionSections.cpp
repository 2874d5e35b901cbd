/*
 * Fills a section's shelves with items, marks each one as earned or locked and gathers the new
 * ones so that an outline can surround them. Initialize empties the list and calls the virtual
 * InitializeItems, which each kind of section replaces or extends. Every route passes through
 * Shelve, which appends to m_Items and to the pending outline targets; InitializeOutline then
 * takes those targets, so its place between batches decides which outline gets which items. Polish
 * sections differ in that LayOutColors works out the ids of their bottles first. Lookups by id
 * afterwards search m_Items from front to back.
 */
#include "game/menu/collection/CollectionSections.h"

#include "engine/scene/SceneObject.h"
#include "game/menu/carousel/MainMenuScroller.h"
#include "game/menu/collection/CollectionItems.h"
#include "game/menu/progression/ProgressionService.h"
#include "game/nails/ColorUtilities.h"
#include "game/scene/effects/Outline.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

void MainMenuCollectionSection::Describe(Fields<MainMenuCollectionSection>& fields) {
    using Self = MainMenuCollectionSection;
    fields.Add("m_SectionId", &Self::m_SectionId).Add("m_MainMenuScroller", &Self::m_MainMenuScroller);
    fields.Add("m_ItemsAnchor", &Self::m_ItemsAnchor).Add("m_ItemOutlines", &Self::m_ItemOutlines);
}

void MainMenuCollectionSection::Initialize(const ProgressionService& service) {
    // Shelve dereferences the scroller for each item, so it has to be found before InitializeItems
    // runs.
    if (!m_MainMenuScroller)
        m_MainMenuScroller = GetComponentInParent<MainMenuScroller>();
    // Without this a second Initialize would list every item twice.
    m_Items.clear();
    InitializeItems(service);
}

// Items under m_ItemsAnchor already carry their ids, so each is shelved under its own. The outline
// comes last because it takes whatever has been shelved up to then, including items that an
// overriding method shelved before calling this one.
void MainMenuCollectionSection::InitializeItems(const ProgressionService& service) {
    for (const auto& item : ItemsUnder(m_ItemsAnchor))
        Shelve(*item, item->ItemId(), service);
    InitializeOutline(m_ItemOutlines);
}

// Inactive children count too, so an item that is hidden at this moment still gets its place. A
// null anchor gives an empty list, which lets a section go without one.
MainMenuCollectionSection::Items MainMenuCollectionSection::ItemsUnder(const SceneObject* anchor) {
    return anchor ? anchor->GetComponentsInChildren<MainMenuCollectionItemBase>(Search::IncludeInactive)
                  : Items{};
}

void MainMenuCollectionSection::Shelve(MainMenuCollectionItemBase& item, std::string itemId,
                                       const ProgressionService& service) {
    item.Initialize(std::move(itemId), *m_MainMenuScroller);
    // The id is read back from the item because itemId has been moved from by now.
    const bool isNew = service.IsNewInCollection(item.ItemId());
    item.ToggleEarned(IsEarned(item.ItemId(), service), isNew);
    m_Items.emplace_back(&item);
    if (isNew)
        m_OutlineTargets_Temp.emplace_back(&item.ShownPicture());
}

void MainMenuCollectionSection::InitializeOutline(Outline* outline) {
    // Taking the list and leaving an empty one behind keeps one cabinet's new items out of the
    // next cabinet's outline. It happens even when outline is null, so those targets are dropped
    // and not passed on.
    const auto targets = std::exchange(m_OutlineTargets_Temp, {});
    if (outline && targets.empty())
        outline->Object().SetActive(false);
    else if (outline)
        outline->Initialize(targets, false, true);
}

bool MainMenuCollectionSection::IsEarned(std::string_view itemId, const ProgressionService& service) {
    // The payoff check comes first: a reward that is still in its payoff counts as not earned
    // here, whatever the service says about earning it.
    return !service.IsRewardInPayoff(itemId) && service.IsEarned(itemId);
}

// A linear search in which the first match wins, so the order of m_Items matters if two items
// share an id.
Ref<MainMenuCollectionItemBase> MainMenuCollectionSection::GetReward(std::string_view id) const {
    const auto found = std::ranges::find_if(m_Items, [id](const auto& item) { return item->ItemId() == id; });
    return found == m_Items.end() ? nullptr : *found;
}

// The result follows the order of ids and leaves out those that are not found, so it can be
// shorter than ids and its positions need not match. An id given twice yields its item twice.
MainMenuCollectionSection::Items
MainMenuCollectionSection::GetRewards(std::span<const std::string> ids) const {
    Items items;
    for (const std::string& id : ids) {
        if (const auto item = GetReward(id))
            items.push_back(item);
    }
    return items;
}

void MainMenuCollectionBasePolishSection::Describe(Fields<MainMenuCollectionBasePolishSection>& fields) {
    fields.Inherit<MainMenuCollectionSection>();
    fields.Add("m_ColorOrderedList", &MainMenuCollectionBasePolishSection::m_ColorOrderedList);
}

MainMenuCollectionBasePolishSection::Colors
MainMenuCollectionBasePolishSection::LayOutColors(size_t count, Colors orderedList, Colors allColors) {
    if (!allColors.empty()) {
        for (std::string& color : orderedList) {
            // Erasing a placed colour keeps it from being used again as a leftover. It also blanks
            // a repeat in the ordered list, since the second time there is nothing left to erase.
            if (std::erase(allColors, color) == 0)
                color.clear();
        }
    }
    // Extra places come in as empty strings and are filled below like the gaps. If there are fewer
    // bottles than ordered colours, the tail is cut off, and those colours do not return as
    // leftovers.
    orderedList.resize(count);
    auto leftover = allColors.begin();
    for (std::string& color : orderedList) {
        if (color.empty())
            color = leftover != allColors.end() ? *leftover++ : "Grey_FFFFFF";
    }
    return orderedList;
}

// Bottles and colours are paired by position, so the order of the children under the anchor
// decides which bottle gets which colour. The prefix is added only after the layout, so both lists
// must hold names without it; the white filler gets the prefix too.
void MainMenuCollectionBasePolishSection::InitializePolishBottles(const SceneObject& anchor,
                                                                  const Colors& orderedList, Colors allColors,
                                                                  std::string_view colorPrefix,
                                                                  const ProgressionService& service) {
    const Items bottles = ItemsUnder(&anchor);
    const Colors colors = LayOutColors(bottles.size(), orderedList, std::move(allColors));
    for (size_t i = 0; i < bottles.size(); ++i)
        Shelve(*bottles[i], std::string(colorPrefix) + colors[i], service);
}

void MainMenuCollectionEntranceSection::Describe(Fields<MainMenuCollectionEntranceSection>& fields) {
    using Self = MainMenuCollectionEntranceSection;
    fields.Inherit<MainMenuCollectionBasePolishSection>();
    fields.Add("m_PolishBottlesAnchor", &Self::m_PolishBottlesAnchor)
        .Add("m_FtuxButton", &Self::m_FtuxButton);
}

void MainMenuCollectionEntranceSection::InitializeItems(const ProgressionService& service) {
    InitializePolishBottles(*m_PolishBottlesAnchor, m_ColorOrderedList->OrderedBasics(), {}, "", service);
    // The number of bottles shelved so far marks where the shelf's own items will begin. With 2
    // bottles and 3 items, the rotation below turns b1 b2 i1 i2 i3 into i1 i2 i3 b1 b2.
    const auto bottles = static_cast<std::ptrdiff_t>(m_Items.size());
    MainMenuCollectionSection::InitializeItems(service);
    // A reward is looked for among the shelf's own items before the bottles.
    std::ranges::rotate(m_Items, m_Items.begin() + bottles);
    m_FtuxButton->SetEnabled(false);
}

void MainMenuCollectionPolishSection::Describe(Fields<MainMenuCollectionPolishSection>& fields) {
    using Self = MainMenuCollectionPolishSection;
    fields.Inherit<MainMenuCollectionBasePolishSection>();
    fields.Add("m_SolidPolishBottlesAnchor", &Self::m_SolidPolishBottlesAnchor);
    fields.Add("m_GlitterPolishBottlesAnchor", &Self::m_GlitterPolishBottlesAnchor);
    fields.Add("m_PearlescentPolishBottlesAnchor", &Self::m_PearlescentPolishBottlesAnchor);
    fields.Add("m_GlitterSectionOutlines", &Self::m_GlitterSectionOutlines);
    fields.Add("m_PearlescentSectionOutlines", &Self::m_PearlescentSectionOutlines);
}

void MainMenuCollectionPolishSection::InitializeItems(const ProgressionService& service) {
    // The outline call must directly follow its own cabinet's bottles, or new bottles of several
    // cabinets would end up in one outline.
    const auto fill = [&](const SceneObject& anchor, const Colors& ordered, std::span<const std::string> all,
                          std::string_view prefix, Outline* outline) {
        InitializePolishBottles(anchor, ordered, GetFilteredColorList(all, prefix), prefix, service);
        InitializeOutline(outline);
    };
    using namespace ColorUtilities;
    fill(*m_SolidPolishBottlesAnchor, m_ColorOrderedList->OrderedColors(), CollectionPolishColors(), "",
         m_ItemOutlines);
    fill(*m_GlitterPolishBottlesAnchor, m_ColorOrderedList->OrderedGlitters(), PolishColors(), kGlitterPrefix,
         m_GlitterSectionOutlines);
    fill(*m_PearlescentPolishBottlesAnchor, m_ColorOrderedList->OrderedPearlescent(), PearlescentColors(), "",
         m_PearlescentSectionOutlines);
}

// Drops the colours that are already among the basics, which the entrance shows. The comparison
// uses the prefixed name but the result stays unprefixed: with prefix P_, Red goes only if the
// basics hold P_Red.
MainMenuCollectionPolishSection::Colors
MainMenuCollectionPolishSection::GetFilteredColorList(std::span<const std::string> fullColorList,
                                                      std::string_view colorPrefix) const {
    Colors colors(fullColorList.begin(), fullColorList.end());
    std::erase_if(colors, [&](const std::string& color) {
        return std::ranges::count(m_ColorOrderedList->OrderedBasics(), std::string(colorPrefix) + color) > 0;
    });
    return colors;
}

} // namespace plumette
