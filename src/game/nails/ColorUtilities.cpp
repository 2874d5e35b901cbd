/*
 * Turns colour ids into coordinates on a ramp and sorts them into families. Both jobs rest on the
 * id's index in one fixed list: a family is a range of indices, and the coordinate is the centre
 * of the index's band. Glitter is not in the list; it is a prefix that is stripped before most
 * lookups. The setters write the coordinate into a sprite's colour or a material, and the fades at
 * the end change alpha only.
 */
#include "game/nails/ColorUtilities.h"

#include "engine/motion/Tweens.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {
namespace ColorUtilities {
namespace {

// The ranges must tile the order without gaps: 35 basic ids at 0 to 34, 9 neon at 35 to 43, 32
// pearlescent at 44 to 75 and the clear entry at 76, which makes 77. Adding an id means changing
// these numbers with the list.
constexpr int kColorCount = 77;
constexpr int kNeonStart = 35, kNeonCount = 9;
constexpr int kPearlescentStart = 44, kPearlescentCount = 32;
constexpr int kSkinToneCount = 17;

/// -1 for an id that is not in the order.
int IndexOf(std::string_view colorID) {
    const auto colors = AllColors();
    const auto found = std::ranges::find(colors, colorID);
    return found == colors.end() ? -1 : static_cast<int>(found - colors.begin());
}

// The half step samples the middle of a band, as far as possible from the neighbouring colours.
// Band 0 of 77 gives 0.5 / 77, about 0.0065, and band 76 gives about 0.9935.
float CenterOfBand(int band, int bandCount) {
    return (static_cast<float>(band) + 0.5f) / static_cast<float>(bandCount);
}

} // namespace

// The array is built on the first call and lives until the program ends, so the spans that this
// and the family functions return stay valid. They are views, not copies.
std::span<const std::string> AllColors() {
    // clang-format off
    static const std::array<std::string, kColorCount> order{
        "Red_E77480", "Red_E51937", "Red_B20720", "Pink_F8B9D4", "Pink_EF80B3", "Pink_E74097",
        "Pink_ED008A", "Purple_E0D8EA", "Purple_B296C8", "Purple_9561A9", "Purple_79298C", "Blue_00BBE4",
        "Blue_8DD8F8", "Blue_0279C2", "Blue_002482", "Blue_57C4C4", "Green_8EC540", "Green_00A950",
        "Green_7FCB9D", "Yellow_C1D72E", "Yellow_FFF798", "Yellow_FFF203", "Yellow_FACF2B", "Brown_FCD2C0",
        "Orange_F89827", "Orange_E56335", "Brown_BC987E", "Brown_D39D61", "Brown_B0720D", "Brown_69331F",
        "Grey_FFFFFF", "Grey_E6E6E6", "Grey_BCBDC1", "Grey_354144", "Black_000000",

        "Neon_F24E69", "Neon_FB28B1", "Neon_E67EDF", "Neon_D200DD", "Neon_9E50FA", "Neon_7EF3FD",
        "Neon_0566FC", "Neon_B7FC3D", "Neon_FF7A40",

        "Prismatic_StrawberryCheesecake", "Prismatic_Sunset", "Prismatic_Raspberry", "Prismatic_PinkDream",
        "Prismatic_ChocoPink", "Prismatic_StrawberryLemon", "Prismatic_PinkSherbet", "Prismatic_PinkViolet",
        "Prismatic_Grape", "Prismatic_PurpleGalaxy", "Prismatic_BlueRaspberry", "Prismatic_CandySugar",
        "Prismatic_CottonCandy", "Prismatic_CloudBlue", "Prismatic_BluePink", "Prismatic_Sunrise",
        "Prismatic_Starshine", "Prismatic_OceanBreeze", "Prismatic_MintJulep", "Prismatic_ElectricBlue",
        "Prismatic_ChocoMint", "Prismatic_Mojito", "Prismatic_Mango", "Prismatic_Retro",
        "Prismatic_Sunbeam", "Prismatic_CitrusYellow", "Prismatic_OrangeSherbet", "Prismatic_ChocoOrange",
        "Prismatic_BurntOrange", "Prismatic_Cinnamon", "Prismatic_MilkChocolate", "Prismatic_MilkyWay",

        std::string(kClearColor)};
    // clang-format on
    return order;
}

std::span<const std::string> PolishColors() {
    return AllColors().first(kNeonStart);
}

std::span<const std::string> NeonColors() {
    return AllColors().subspan(kNeonStart, kNeonCount);
}

std::span<const std::string> CollectionPolishColors() {
    return AllColors().first(kPearlescentStart);
}

std::span<const std::string> PearlescentColors() {
    return AllColors().subspan(kPearlescentStart, kPearlescentCount);
}

std::string GetGlitterColorID(std::string_view colorID) {
    return std::string(kGlitterPrefix).append(colorID);
}

std::string GetStrippedColorID(std::string_view colorID) {
    std::string stripped(colorID);
    StripColorID(stripped);
    return stripped;
}

void StripColorID(std::string& colorID) {
    // Erasing leaves `at` where the prefix began, so a repeated prefix goes as well:
    // "GlitterGlitterRed_E77480" becomes "Red_E77480".
    for (size_t at = 0; (at = colorID.find(kGlitterPrefix, at)) != std::string::npos;)
        colorID.erase(at, kGlitterPrefix.size());
}

bool IsGlitter(std::string_view colorID) {
    return colorID.starts_with(kGlitterPrefix);
}

bool IsNeon(std::string_view colorID) {
    // The id is looked up unstripped, so one with the glitter prefix is not found, gets -1 and is
    // not neon.
    const int index = IndexOf(colorID);
    return index >= kNeonStart && index < kPearlescentStart;
}

bool IsPearlescent(std::string_view colorID) {
    return IndexOf(GetStrippedColorID(colorID)) >= kPearlescentStart;
}

bool IsConsideredGlitter(std::string_view colorID) {
    return IsGlitter(colorID) || IsPearlescent(colorID);
}

bool IsConsideredWhite(std::string_view colorID) {
    return GetStrippedColorID(colorID) == "Grey_FFFFFF";
}

bool IsClear(std::string_view colorID) {
    return colorID == kClearColor;
}

bool IsValidColor(std::string_view colorID) {
    // The clear entry has an index of its own, 76, so it has to be ruled out separately.
    return IndexOf(GetStrippedColorID(colorID)) >= 0 && !IsClear(colorID);
}

eNailColorType ColorType(std::string_view colorID) {
    // Glitter must be tested first, because IsPearlescent strips the prefix and would claim
    // "GlitterPrismatic_Sunset". An id that is not in the order ends up as Polish.
    if (IsGlitter(colorID))
        return eNailColorType::Glitter;
    if (IsNeon(colorID))
        return eNailColorType::Neon;
    return IsPearlescent(colorID) ? eNailColorType::Pearlescent : eNailColorType::Polish;
}

bool AreColorsCloseEnough(std::string_view a, std::string_view b) {
    // Neon and pearlescent ids match only themselves. The others must agree in glitter and in ramp
    // place; comparing floats exactly works because equal indices go through the same arithmetic.
    if (IsNeon(a) || IsNeon(b) || IsPearlescent(a) || IsPearlescent(b))
        return a == b;
    return IsGlitter(a) == IsGlitter(b) && GetRampTextureValue(a) == GetRampTextureValue(b);
}

float GetRampTextureValue(std::string_view colorID) {
    // The ramp runs from the end of the order.
    const int index = IndexOf(GetStrippedColorID(colorID));
    // The index is mirrored: "Red_E77480" at 0 takes band 76, and the clear entry at 76 takes band
    // 0, the band that an unknown id also gets.
    return CenterOfBand(index < 0 ? 0 : kColorCount - 1 - index, kColorCount);
}

void SetRampColor(VeltoSprite& sprite, std::string_view colorID, bool isPattern) {
    // The colour is read first and written back whole, so that red and alpha keep their values,
    // and blue too unless this is a pattern.
    Color color = sprite.GetColor();
    color.g = GetRampTextureValue(colorID);
    if (isPattern)
        color.b = IsConsideredWhite(colorID) ? 1 : 0;
    sprite.SetColor(color);
}

float GetExtremitiesRampTextureValue(int skinTone) {
    // Tones run from 0 to 16, giving about 0.029 to 0.971; a negative one counts as 0.
    return CenterOfBand(std::max(skinTone, 0), kSkinToneCount);
}

void SetExtremitiesRampColor(VeltoSprite& sprite, int skinTone) {
    Color color = sprite.GetColor();
    color.g = GetExtremitiesRampTextureValue(skinTone);
    sprite.SetColor(color);
}

void SetExtremitiesRampColor(Renderer& renderer, int skinTone) {
    renderer.GetMaterial()->SetFloat(kRampIndex, GetExtremitiesRampTextureValue(skinTone));
}

Tween Fade(VeltoSprite& sprite, float alpha, float seconds, Callback<> onComplete) {
    if (seconds > 0)
        return Tweens::Fade(sprite, alpha, seconds).OnComplete(std::move(onComplete));
    // Here onComplete runs before the caller receives the Tween, so the callback must not count on
    // the caller having stored it.
    sprite.SetAlpha(alpha);
    onComplete();
    return {};
}

Tween Fade(Renderer& renderer, float alpha, float seconds, Callback<> onComplete) {
    // The tween is attached to the material, not the renderer, which is why KillFade goes by the
    // material.
    const std::shared_ptr<Material>& material = renderer.GetMaterial();
    if (seconds > 0)
        return Tweens::Fade(material, alpha, seconds)
            .SetEase(Ease::InOutQuad)
            .OnComplete(std::move(onComplete));
    material->SetColor(material->GetColor().WithAlpha(alpha));
    onComplete();
    return {};
}

void KillFade(Renderer& renderer) {
    Tweens::Kill(renderer.GetMaterial());
}

} // namespace ColorUtilities

void ColorOrderedList::Describe(Fields<ColorOrderedList>& fields) {
    fields.Add("m_BasicOrderedList", &ColorOrderedList::m_BasicOrderedList);
    fields.Add("m_ColorOrderedList", &ColorOrderedList::m_ColorOrderedList);
    fields.Add("m_GlitterOrderedList", &ColorOrderedList::m_GlitterOrderedList);
    fields.Add("m_PearlescentOrderedList", &ColorOrderedList::m_PearlescentOrderedList);
}

} // namespace plumette
