#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plumette {

class Bloop;
class VeltoSprite;

/// One small gift on the club-design card. It opens when its design has been played.
class DailyManiGift : public Component {
public:
    static constexpr const char* DEFAULT_COLOR = "Blue";

    static void Describe(Fields<DailyManiGift>& fields);

    void UpdateState(bool isOpen, Vec3 position, std::string color, Vec3 scale);
    void BloopIn();

    const std::string& GetColor() const { return m_Color; }
    bool IsOpened() const { return m_IsOpened; }

private:
    Ref<VeltoSprite> m_IconSprite;
    Ref<Bloop> m_Bloop;

    bool m_IsOpened = false;
    std::string m_Color = DEFAULT_COLOR;
};

/// The row of gifts: one for each club design of a recharge window.
class DailyManiGiftsManager : public Component {
public:
    static constexpr const char* FTUX_COLOR = "FTUX";

    static void Describe(Fields<DailyManiGiftsManager>& fields);

    /// Makes the gifts anew.
    void UpdateGifts();
    void SetEnable(bool enableState);
    void BloopIn();

    const std::vector<Ref<DailyManiGift>>& Gifts() const { return m_Gifts; }
    std::string GetLastOpenedGiftColor() const;

private:
    Ref<DailyManiGift> m_GiftPrefab;
    Ref<SceneObject> m_GiftsAnchor;
    /// With fewer gifts than places, the last places are used.
    std::vector<Ref<Transform>> m_GiftAnchors;

    std::vector<Ref<DailyManiGift>> m_Gifts;
};

} // namespace plumette
