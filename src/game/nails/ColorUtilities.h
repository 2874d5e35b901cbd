#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/motion/Tween.h"
#include "game/GameEnums.h"

#include <span>

namespace plumette {

class Renderer;
class VeltoSprite;

/// The catalogue of colour ids. Nothing is drawn with a colour value: shaders look an id's coordinate up in
/// a ramp. Album pictures store those coordinates, so the order and the count are a file format.
namespace ColorUtilities {

inline constexpr std::string_view kGlitterPrefix = "Glitter";
inline constexpr std::string_view kClearColor = "CLEAR_COLOR";
/// The material properties that hold a ramp and the coordinate on it.
inline constexpr std::string_view kRampTexture = "_RampTex", kRampIndex = "_RampIndex";

/// In ramp order, with the clear entry last. Glitter ids share the place of their basic id.
std::span<const std::string> AllColors();
std::span<const std::string> PolishColors();
std::span<const std::string> NeonColors();
/// The basic and the neon ones.
std::span<const std::string> CollectionPolishColors();
std::span<const std::string> PearlescentColors();

/// "Red_E77480" becomes "GlitterRed_E77480".
std::string GetGlitterColorID(std::string_view colorID);
std::string GetStrippedColorID(std::string_view colorID);
void StripColorID(std::string& colorID);

bool IsGlitter(std::string_view colorID);
bool IsNeon(std::string_view colorID);
bool IsPearlescent(std::string_view colorID);
/// Glitter or pearlescent: both sparkle.
bool IsConsideredGlitter(std::string_view colorID);
bool IsConsideredWhite(std::string_view colorID);
bool IsClear(std::string_view colorID);
bool IsValidColor(std::string_view colorID);
eNailColorType ColorType(std::string_view colorID);
/// Whether a club design accepts one for the other.
bool AreColorsCloseEnough(std::string_view a, std::string_view b);

/// An unknown id reads as the clear entry.
float GetRampTextureValue(std::string_view colorID);
/// Writes the coordinate into the sprite's green; for a pattern, blue says whether it is white.
void SetRampColor(VeltoSprite& sprite, std::string_view colorID, bool isPattern = false);

float GetExtremitiesRampTextureValue(int skinTone);
/// Into the sprite's green.
void SetExtremitiesRampColor(VeltoSprite& sprite, int skinTone);
/// Into the material's "_RampIndex".
void SetExtremitiesRampColor(Renderer& renderer, int skinTone);

// Without a positive time these finish inside the call.
Tween Fade(VeltoSprite& sprite, float alpha, float seconds, Callback<> onComplete = {});
Tween Fade(Renderer& renderer, float alpha, float seconds, Callback<> onComplete = {});
void KillFade(Renderer& renderer);

} // namespace ColorUtilities

/// The order in which the collection screens shelve the colours.
class ColorOrderedList : public SettingsAsset {
public:
    static void Describe(Fields<ColorOrderedList>& fields);

    const std::vector<std::string>& OrderedBasics() const { return m_BasicOrderedList; }
    const std::vector<std::string>& OrderedColors() const { return m_ColorOrderedList; }
    const std::vector<std::string>& OrderedGlitters() const { return m_GlitterOrderedList; }
    const std::vector<std::string>& OrderedPearlescent() const { return m_PearlescentOrderedList; }

private:
    std::vector<std::string> m_BasicOrderedList;
    std::vector<std::string> m_ColorOrderedList;
    std::vector<std::string> m_GlitterOrderedList;
    std::vector<std::string> m_PearlescentOrderedList;
};

} // namespace plumette
