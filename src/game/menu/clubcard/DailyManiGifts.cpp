/*
 * Builds the row of small gifts on the card and reports the colour of the last one opened.
 * UpdateGifts throws the old row away and makes a new one from the current progress, choosing
 * place, colour and open or closed sprite for each gift. The colour query reads that row, so its
 * answer is only as fresh as the last UpdateGifts.
 */
#include "game/menu/clubcard/DailyManiGifts.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/menu/MenuHelpers.h"
#include "game/menu/progression/RewardService.h"
#include "game/scene/motion/Bloop.h"
#include "toolkit/sprites/VeltoSprite.h"

#include <array>
#include <fmt/format.h>

namespace plumette {

namespace {

// Indexed by place, not by gift, and used in sprite names such as Gift_Blue_Open.
constexpr std::array GIFT_COLORS{"Blue", "Purple", "Red"};
constexpr Vec3 DEFAULT_GIFT_SCALE{0.5375f, 0.5375f, 1};

} // namespace

void DailyManiGift::Describe(Fields<DailyManiGift>& fields) {
    fields.Add("m_IconSprite", &DailyManiGift::m_IconSprite).Add("m_Bloop", &DailyManiGift::m_Bloop);
}

void DailyManiGift::UpdateState(bool isOpen, Vec3 position, std::string color, Vec3 scale) {
    m_IsOpened = isOpen;
    m_Color = std::move(color);
    // Must use m_Color, since the parameter has just been moved from.
    m_IconSprite->SwitchSprite(fmt::format("Gift_{}_{}", m_Color, isOpen ? "Open" : "Closed"));
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalScale(scale);
}

void DailyManiGift::BloopIn() {
    m_Bloop->Show(0.15f);
}

void DailyManiGiftsManager::Describe(Fields<DailyManiGiftsManager>& fields) {
    using Self = DailyManiGiftsManager;
    fields.Add("m_GiftPrefab", &Self::m_GiftPrefab).Add("m_GiftsAnchor", &Self::m_GiftsAnchor);
    fields.Add("m_GiftAnchors", &Self::m_GiftAnchors);
}

void DailyManiGiftsManager::UpdateGifts() {
    // The exchange empties m_Gifts first, so the new row starts from nothing and keeps no
    // destroyed gift.
    for (const auto& gift : std::exchange(m_Gifts, {}))
        Destroy(&gift->Object());

    const ProgressionService& progression = menu::Progression();
    const int places = static_cast<int>(m_GiftAnchors.size());
    // Capped at the number of anchors, or the place index below would run past the end.
    const int count = std::min(progression.DailyChallengesLimit(), places);
    // While the child waits, the gifts are those of the designs to come.
    const bool isWaiting = progression.Rewards().OnboardingComplete() && !progression.AreChallengesLeft();
    for (int i = 0; i < count; ++i) {
        // Fills the row from its end: 2 gifts in 3 places take places 1 and 2, so they are purple
        // and red.
        const int place = places - count + i;
        // Gifts open from the front: with 1 design completed, only gift 0 is open. While waiting,
        // all are closed.
        const bool isOpen = i < progression.CompletedDailyChallenges() && !isWaiting;
        const auto& gift = m_Gifts.emplace_back(Instantiate(*m_GiftPrefab, m_GiftsAnchor));
        if (menu::Ftux().IsFtuxCompleted())
            gift->UpdateState(isOpen, m_GiftAnchors[place]->LocalPosition(),
                              GIFT_COLORS[place % GIFT_COLORS.size()], DEFAULT_GIFT_SCALE);
        else
            gift->UpdateState(isOpen, {}, FTUX_COLOR, Vec3(1));
    }
}

void DailyManiGiftsManager::SetEnable(bool enableState) {
    m_GiftsAnchor->SetActive(enableState);
}

void DailyManiGiftsManager::BloopIn() {
    SetEnable(true);
    for (const auto& gift : m_Gifts)
        gift->BloopIn();
}

std::string DailyManiGiftsManager::GetLastOpenedGiftColor() const {
    if (!menu::Ftux().IsFtuxCompleted())
        return FTUX_COLOR;
    // Searches from the back to find the latest open gift. With none open, as while waiting, the
    // default colour is returned.
    const auto opened =
        std::find_if(m_Gifts.rbegin(), m_Gifts.rend(), [](const auto& gift) { return gift->IsOpened(); });
    return opened == m_Gifts.rend() ? DailyManiGift::DEFAULT_COLOR : (*opened)->GetColor();
}

} // namespace plumette
