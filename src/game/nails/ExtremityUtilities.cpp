/*
 * Answers questions about hands, feet and digits from small constant tables, and makes the nails
 * for the preview. Enumerators serve directly as table indices, so the order of the tables must
 * match that of the enums. Model size and place are blended between two extremes by a screen ratio
 * that is measured once. GetNailTemplate is the only function here that creates an object; the
 * others just compute values.
 */
#include "game/nails/ExtremityUtilities.h"

#include "base/Log.h"
#include "engine/scene/Templates.h"
#include "game/nails/Nail.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette::ExtremityUtilities {
namespace {

constexpr float kDefaultNailHeightOffset = -160, kSmallNailHeightOffset = -100;
constexpr float kDefaultDigitScale = 1.05f, kSmallDigitScale = 0.9f;
constexpr float kMinimumScreenRatio = 4.0f / 3, kMaximumScreenRatio = 16.0f / 9;
constexpr std::string_view kNailTemplatePath = "PreviewWindow/Prefabs/Nails/";
constexpr std::string_view kDefaultNailTemplatePath = "PreviewWindow/Prefabs/Nails/PreviewNail";

/// By shape index.
constexpr std::array<float, 10> kSmallThumbOffset{60, 0, 40, 0, 0, 0, 60, 60, 50, 80};

/// Where a model stands on the narrowest and on the widest screen.
struct Placement {
    float minScale, maxScale;
    Vec2 minOffset, maxOffset;
};

// Anything that is not a foot gets the hand's placement.
Placement PlacementOf(eExtremityType extremity) {
    return extremity == eExtremityType::FOOT ? Placement{1.0f, 1.15f, {-10, -200}, {25, -275}}
                                             : Placement{0.8f, 0.875f, {40, -180}, {40, -200}};
}

/// 0 on a 4:3 screen or a narrower one, 1 on a 16:9 one or wider. It is taken on first use and kept, so
/// that a window that is resized afterwards does not move the hand.
float MinMaxRatio() {
    // The main camera must exist at the first call. A 3:2 screen gives (1.5 - 1.333) / (1.778 -
    // 1.333) = 0.375.
    static const float m_MinMaxRatio = InverseLerp(kMinimumScreenRatio, kMaximumScreenRatio,
                                                   CameraManager::Instance().MainCamera()->Aspect());
    return m_MinMaxRatio;
}

/// The table's entry for an enumerator or an index; zero or empty outside it.
template <class T, size_t N>
T EntryOf(const std::array<T, N>& table, auto key) {
    // The cast turns a negative key into a huge index, so the single comparison below rejects both
    // ends.
    const auto index = static_cast<size_t>(key);
    return index < N ? table[index] : T{};
}

} // namespace

std::string ToFormatedString(eExtremityType extremity) {
    return EntryOf(std::array<std::string, 2>{"Hand", "Foot"}, extremity);
}

std::string ToDigitString(eExtremityType extremity) {
    return EntryOf(std::array<std::string, 2>{"Finger", "Toe"}, extremity);
}

std::string ToDigitString(eFingerType finger) {
    return EntryOf(std::array<std::string, 5>{"Thumb", "Index", "Middle", "Ring", "Pinky"}, finger);
}

std::string PhotoFilename(eExtremityType extremity) {
    const std::string word = ToFormatedString(extremity);
    return word.empty() ? word : word + "Photo.png";
}

int FreeStyleBackgroundIndex(eExtremityType extremity) {
    return extremity == eExtremityType::FOOT ? 1 : 0;
}

Vec3 SelectionScreenColliderSize(eExtremityType extremity, eFingerType finger) {
    using Sizes = std::array<Vec3, 5>;
    // Rows go by extremity, hand first, and columns by finger from the thumb; a foot's first digit
    // gets 140 by 150.
    static const std::array kSizes{
        Sizes{{{80, 120, 1}, {80, 120, 1}, {80, 120, 1}, {75, 110, 1}, {70, 105, 1}}},
        Sizes{{{140, 150, 1}, {75, 110, 1}, {65, 100, 1}, {60, 90, 1}, {50, 80, 1}}}};
    return EntryOf(EntryOf(kSizes, extremity), finger);
}

std::string NailTemplateName(eExtremityType extremity, eFingerType finger) {
    // All toes share one template, whatever the finger.
    if (extremity == eExtremityType::FOOT)
        return "BigToeNail";
    return finger == eFingerType::THUMB ? "ThumbNail" : "FingerNail";
}

int NailShapeCount(eExtremityType extremity) {
    // Ten shapes for a hand and four for a foot. Any other extremity has 0, so NailShapeId returns
    // an empty id for it.
    return EntryOf(std::array{10, 4}, extremity);
}

std::string NailShapeId(eExtremityType extremity, eFingerType finger, int nailIndex) {
    if (nailIndex < 0 || nailIndex >= NailShapeCount(extremity))
        return "";
    const std::string name = NailTemplateName(extremity, finger);
    // Ids count from 1 and name the thumb differently from its template: a hand's thumb at index 0
    // is "FingerNailThumb_01", and a foot's index 3 is "BigToeNail_04".
    return fmt::format("{}_{:02}", name == "ThumbNail" ? "FingerNailThumb" : name, nailIndex + 1);
}

bool IsSmallNail(eExtremityType extremity, int nailIndex) {
    // On a hand the even indices 0, 2, 4, 6 and 8 are the small shapes; a foot has none.
    return extremity == eExtremityType::HAND && nailIndex >= 0 && nailIndex < NailShapeCount(extremity) &&
           nailIndex % 2 == 0;
}

float DigitScale(eExtremityType extremity, int nailIndex) {
    return IsSmallNail(extremity, nailIndex) ? kSmallDigitScale : kDefaultDigitScale;
}

float DigitOffset(eExtremityType extremity, eFingerType finger, int nailIndex) {
    const float offset =
        IsSmallNail(extremity, nailIndex) ? kSmallNailHeightOffset : kDefaultNailHeightOffset;
    // The table value pushes a thumb further down. On a hand, index 0 gives -100 - 60 = -160 and
    // index 9 gives -160 - 80 = -240. An index outside the table subtracts nothing.
    return finger == eFingerType::THUMB ? offset - EntryOf(kSmallThumbOffset, nailIndex) : offset;
}

float Scale(eExtremityType extremity) {
    const Placement placement = PlacementOf(extremity);
    // At a ratio of 0.375 a foot is scaled by 1 + 0.15 * 0.375, about 1.056.
    return Lerp(placement.minScale, placement.maxScale, MinMaxRatio());
}

Vec3 Vector3Scale(eExtremityType extremity) {
    // Depth keeps a scale of 1; only width and height follow the screen.
    return {Vec2(Scale(extremity)), 1};
}

Vec3 GetOffset(eExtremityType extremity, float depthOffset, bool ignoreXOffset) {
    const Placement placement = PlacementOf(extremity);
    // Halfway between the two screens a foot stands at x 7.5 and y -237.5.
    const Vec2 offset = Lerp(placement.minOffset, placement.maxOffset, MinMaxRatio());
    return {ignoreXOffset ? 0 : offset.x, offset.y, depthOffset};
}

Ref<Nail> GetNailTemplate(eExtremityType extremity, eFingerType finger) {
    // Values outside the enums skip the lookup, because NailTemplateName would still return a
    // plausible name for them.
    const bool isListed = (extremity == eExtremityType::HAND || extremity == eExtremityType::FOOT) &&
                          finger >= eFingerType::THUMB && finger <= eFingerType::LITTLE_FINGER;
    Ref<SceneObject> source =
        isListed ? Templates::Find(std::string(kNailTemplatePath) + NailTemplateName(extremity, finger))
                 : nullptr;
    if (!source) {
        Log::Error("Loading the default template for the preview window's {}-{}", EnumName(extremity),
                   EnumName(finger));
        source = Templates::Find(kDefaultNailTemplatePath);
    }
    // Null is returned only when the default template is missing too, so callers have to check.
    if (!source)
        return nullptr;
    // The copy is what gets changed from here on; the template stays as it was. The type has to be
    // set before the nail is given a shape, because SetShape builds the shape's id from it.
    const Ref<Nail> nail = Instantiate(*source->GetComponent<Nail>());
    nail->SetNailType(finger);
    nail->Initialize();
    return nail;
}

} // namespace plumette::ExtremityUtilities
