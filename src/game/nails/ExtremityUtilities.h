#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "game/GameEnums.h"

#include <string>

namespace plumette {

class Nail;

/// The fixed words and numbers that tell hands from feet and fingers from toes.
namespace ExtremityUtilities {

/// "Hand" or "Foot".
std::string ToFormatedString(eExtremityType extremity);
/// "Finger" or "Toe".
std::string ToDigitString(eExtremityType extremity);
/// "Thumb", "Index", "Middle", "Ring" or "Pinky".
std::string ToDigitString(eFingerType finger);
std::string PhotoFilename(eExtremityType extremity);
int FreeStyleBackgroundIndex(eExtremityType extremity);
Vec3 SelectionScreenColliderSize(eExtremityType extremity, eFingerType finger);

/// The name of the nail's template, below "Nails/Prefabs/".
std::string NailTemplateName(eExtremityType extremity, eFingerType finger);
int NailShapeCount(eExtremityType extremity);
/// Names the shape's mask; empty for an index that the extremity lacks.
std::string NailShapeId(eExtremityType extremity, eFingerType finger, int nailIndex);
bool IsSmallNail(eExtremityType extremity, int nailIndex);

// The size and height of a digit that is zoomed in on.
float DigitScale(eExtremityType extremity, int nailIndex);
float DigitOffset(eExtremityType extremity, eFingerType finger, int nailIndex);

// The size and place of a whole model. Both grow with the screen's width from 4:3 to 16:9.
float Scale(eExtremityType extremity);
Vec3 Vector3Scale(eExtremityType extremity);
Vec3 GetOffset(eExtremityType extremity, float depthOffset, bool ignoreXOffset);

/// A new, initialised nail that shows a design and cannot be painted.
Ref<Nail> GetNailTemplate(eExtremityType extremity, eFingerType finger);

} // namespace ExtremityUtilities
} // namespace plumette
