#pragma once

// The game's enumerations. Saved designs store their numbers and keys use their names.

#include "base/Enum.h"

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(eNailViewActivity, SHAPES, POLISH, PATTERNS, CHARACTER, STICKERS, TOP_COAT)

BOOST_DEFINE_ENUM_CLASS(eNailActivityChange, ITEM_ID, PATTERN_SCALE, PATTERN_COLOR, POLISH_COVERAGE,
                        STICKER_REMOVED, NAIL_SHAPE, STICKER_MOVED)

/// On a foot these name the toes, THUMB being the big one.
BOOST_DEFINE_ENUM_CLASS(eFingerType, THUMB, INDEX_FINGER, MIDDLE_FINGER, RING_FINGER, LITTLE_FINGER)

BOOST_DEFINE_ENUM_CLASS(ePatternType, PATTERN, TIP)

BOOST_DEFINE_ENUM_CLASS(eNailColorType, Polish, Glitter, Neon, Pearlescent)

BOOST_DEFINE_ENUM_CLASS(eExtremityType, HAND, FOOT)

BOOST_DEFINE_ENUM_CLASS(eExtremityVisualType, PHOTO, MODEL)

/// The game mode.
BOOST_DEFINE_ENUM_CLASS(eActivityId, FREE_STYLE, MATCH_THIS)

} // namespace plumette
