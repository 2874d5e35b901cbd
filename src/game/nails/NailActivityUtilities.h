#pragma once

#include "base/Math.h"

#include <string>
#include <string_view>

/// The defaults and tuning that the design steps share.
namespace plumette::NailActivityUtilities {

inline constexpr std::string_view kDefaultColor = "Grey_FFFFFF";
inline constexpr std::string_view kEmptyNailPatternId = "PatternEmpty";
inline constexpr std::string_view kTipPrefix = "Tip";

inline constexpr float kFillCanvasThreshold = 1.5f;
inline constexpr int kNumberOfFingers = 5;

inline constexpr float kStickerOutlineAlpha = 0.4f;
inline constexpr float kStickerMaskAlpha = 0.2f;
inline constexpr float kMinStickerScaleRatio = 0.65f;
inline constexpr float kMaxStickerScaleRatio = 2;

inline constexpr float kTrayItemNormalScale = 0.9f;
inline constexpr float kTrayItemSelectedScale = 1;
inline const Vec3 kTrayItemSelectedZRotation{0, 0, 345};
inline const Vec3 kTrayItemSelectedOffset{10, 20, 0};

// From the configuration, read anew on each call.
std::string DefaultPolishColor();
std::string DefaultPattern();
std::string DefaultPatternColor();

bool IsEmptyPattern(std::string_view itemId);
bool IsTip(std::string_view itemId);
bool IsGem(std::string_view itemId);
/// How often the sticker looks the same in one whole turn; 1 for most.
int StickerLinesOfSymmetry(std::string_view itemId);

} // namespace plumette::NailActivityUtilities
