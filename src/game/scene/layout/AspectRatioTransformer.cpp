/*
 * Applies lists of layout rules according to the aspect ratio of the GUI camera. Rescale turns
 * that ratio into a whole-number key and offers it to each rule in turn; a rule that does not
 * match changes nothing. AspectRatioTransformer blends between two sets of values by how far the
 * key lies between two shapes, while BinaryAspectRatioTransformer writes fixed values on one side
 * of a threshold. Results are written straight to the objects and earlier values are not kept, so
 * a rule that stops matching is not undone. Both run once in OnCreate if so configured, and
 * afterwards only when Rescale is called.
 */
#include "game/scene/layout/AspectRatioTransformer.h"

#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

// Rounding down to thousandths makes shapes that differ by less compare as equal: 1.3333 and
// 1.3339 both give 1333. Limits and screens must both pass through here, or their keys would not
// be comparable.
int AspectKey(float aspect) {
    constexpr float kAspectPrecision = 1000;
    return static_cast<int>(std::floor(aspect * kAspectPrecision));
}

int CurrentAspectKey() {
    return AspectKey(CameraManager::Instance().GUICamera()->Aspect());
}

void AspectRange::Describe(Fields<AspectRange>& fields) {
    fields.Add("m_AspectMin", &AspectRange::m_AspectMin).Add("m_AspectMax", &AspectRange::m_AspectMax);
    fields.Add("m_ClampMode", &AspectRange::m_ClampMode);
}

// The ratio is worked out on keys rather than on the raw shapes: for 4:3 to 16:9, key 1555 is 222
// of 444 steps along and gives 0.5.
std::optional<float> AspectRange::RatioAt(int key) const {
    const int min = AspectKey(m_AspectMin), max = AspectKey(m_AspectMax);
    // The upper limit is exclusive, so two rules whose ranges meet at a shape do not both apply
    // there. Under CLAMP_TO_RANGE, 4:3 to 16:9 takes 1333 up to 1776, and 1777 gets nothing. The
    // other modes only add keys to that range.
    const bool applies = (key >= min && key < max) || m_ClampMode == eClampMode::ALL_ASPECTS ||
                         (m_ClampMode == eClampMode::CLAMP_TO_MIN_ONLY && key > min) ||
                         (m_ClampMode == eClampMode::CLAMP_TO_MAX_ONLY && key >= max);
    return applies ? std::optional(InverseLerp(min, max, key)) : std::nullopt;
}

void sActivator::Describe(Fields<sActivator>& fields) {
    fields.Add("m_Roots", &sActivator::m_Roots).Add("m_IsActive", &sActivator::m_IsActive);
}

// Sets the one state on every root. There is no opposite action when a rule does not apply, so
// showing one object in place of another takes a second activator with the other state.
void sActivator::Apply() const {
    for (const Ref<SceneObject>& root : m_Roots)
        root->SetActive(m_IsActive);
}

void AspectRatioTransformer::sScaler::Describe(Fields<sScaler>& fields) {
    fields.Add("m_SplitAxes", &sScaler::m_SplitAxes).Add("m_ScaleRange", &sScaler::m_ScaleRange);
    fields.Add("m_ScaleMin", &sScaler::m_ScaleMin).Add("m_ScaleMax", &sScaler::m_ScaleMax);
}

void AspectRatioTransformer::sTransformable::Describe(Fields<sTransformable>& fields) {
    fields.Add("m_Roots", &sTransformable::m_Roots);
    fields.Add("m_Scale", &sTransformable::m_Scale).Add("m_Scaler", &sTransformable::m_Scaler);
    fields.Add("m_Reposition", &sTransformable::m_Reposition);
    fields.Add("m_LocalPositionMin", &sTransformable::m_LocalPositionMin);
    fields.Add("m_LocalPositionMax", &sTransformable::m_LocalPositionMax);
    fields.Add("m_Rotate", &sTransformable::m_Rotate);
    fields.Add("m_LocalRotationMin", &sTransformable::m_LocalRotationMin);
    fields.Add("m_LocalRotationMax", &sTransformable::m_LocalRotationMax);
}

// Scale, position and rotation have separate switches, and what is switched off keeps its present
// value. Values are absolute local ones, not changes to the present ones, so applying the same
// ratio twice gives the same result.
void AspectRatioTransformer::sTransformable::Apply(float ratio) const {
    for (const Ref<Transform>& root : m_Roots) {
        // Split axes take precedence over the single range. The exemption for an empty range holds
        // only for the single range: with split axes, limits left at zero scale the object to
        // nothing.
        if (m_Scale && m_Scaler.m_SplitAxes)
            root->SetLocalScale(Lerp(m_Scaler.m_ScaleMin, m_Scaler.m_ScaleMax, ratio));
        else if (m_Scale && m_Scaler.m_ScaleRange != MinMaxFloat{})
            root->SetLocalScale(Vec3(m_Scaler.m_ScaleRange.Lerp(ratio)));
        if (m_Reposition)
            root->SetLocalPosition(Lerp(m_LocalPositionMin, m_LocalPositionMax, ratio));
        // The angles are blended as plain numbers, not along the shortest turn: from 350 to 10, a
        // ratio of 0.5 gives 180. Limits should be written so that the numbers between them are
        // the turn that is wanted.
        if (m_Rotate)
            root->SetLocalEulerAngles(Lerp(m_LocalRotationMin, m_LocalRotationMax, ratio));
    }
}

void AspectRatioTransformer::sColliderTransformable::Describe(Fields<sColliderTransformable>& fields) {
    fields.Add("m_Roots", &sColliderTransformable::m_Roots);
    fields.Add("m_Center", &sColliderTransformable::m_Center);
    fields.Add("m_CenterMin", &sColliderTransformable::m_CenterMin);
    fields.Add("m_CenterMax", &sColliderTransformable::m_CenterMax);
    fields.Add("m_Size", &sColliderTransformable::m_Size);
    fields.Add("m_SizeMin", &sColliderTransformable::m_SizeMin);
    fields.Add("m_SizeMax", &sColliderTransformable::m_SizeMax);
}

// Writes to the collider's own centre and size, independently of the object's transform.
void AspectRatioTransformer::sColliderTransformable::Apply(float ratio) const {
    for (const Ref<BoxCollider>& box : m_Roots) {
        if (m_Center)
            box->Center = Lerp(m_CenterMin, m_CenterMax, ratio);
        if (m_Size)
            box->Size = Lerp(m_SizeMin, m_SizeMax, ratio);
    }
}

void AspectRatioTransformer::sTransformer::Describe(Fields<sTransformer>& fields) {
    // The rule is itself an AspectRange, so the limits and the clamp mode are registered along
    // with its own lists.
    fields.Inherit<AspectRange>();
    fields.Add("m_Activators", &sTransformer::m_Activators);
    fields.Add("m_Transformables", &sTransformer::m_Transformables);
    fields.Add("m_ColliderTransformables", &sTransformer::m_ColliderTransformables);
}

void AspectRatioTransformer::sTransformer::Apply(int currentAspect) const {
    // Worked out once, so that everything in the rule blends by the same amount.
    const std::optional<float> ratio = RatioAt(currentAspect);
    if (!ratio)
        return;
    // Activators ignore the ratio: they switch fully as soon as the rule applies, even at ratio 0.
    std::ranges::for_each(m_Activators, &sActivator::Apply);
    for (const sTransformable& transformable : m_Transformables)
        transformable.Apply(*ratio);
    for (const sColliderTransformable& transformable : m_ColliderTransformables)
        transformable.Apply(*ratio);
}

void AspectRatioTransformer::Describe(Fields<AspectRatioTransformer>& fields) {
    fields.Add("m_RescaleOnAwake", &AspectRatioTransformer::m_RescaleOnAwake);
    fields.Add("m_Transformers", &AspectRatioTransformer::m_Transformers);
    fields.Add("m_PreviousAspectRatio", &AspectRatioTransformer::m_PreviousAspectRatio);
    fields.Method("Rescale", &AspectRatioTransformer::Rescale);
}

// With the flag off, the objects stay as authored until something calls Rescale.
void AspectRatioTransformer::OnCreate() {
    if (m_RescaleOnAwake)
        Rescale();
}

void AspectRatioTransformer::Rescale() {
    // Without rules the camera is not asked, and the remembered key keeps its old value.
    if (m_Transformers.empty())
        return;
    m_PreviousAspectRatio = CurrentAspectKey();
    // Rules do not exclude each other. Each one that matches is applied in list order, so where
    // two set the same property of an object, the later one wins.
    for (const sTransformer& transformer : m_Transformers)
        transformer.Apply(m_PreviousAspectRatio);
}

void BinaryAspectRatioTransformer::sScaler::Describe(Fields<sScaler>& fields) {
    fields.Add("m_SplitAxes", &sScaler::m_SplitAxes).Add("m_ScaleValue", &sScaler::m_ScaleValue);
    fields.Add("m_Scale", &sScaler::m_Scale);
}

void BinaryAspectRatioTransformer::sTransformable::Describe(Fields<sTransformable>& fields) {
    fields.Add("m_Roots", &sTransformable::m_Roots);
    fields.Add("m_Scale", &sTransformable::m_Scale).Add("m_Scaler", &sTransformable::m_Scaler);
    fields.Add("m_Reposition", &sTransformable::m_Reposition);
    fields.Add("m_LocalPosition", &sTransformable::m_LocalPosition);
    fields.Add("m_Rotate", &sTransformable::m_Rotate);
    fields.Add("m_LocalRotation", &sTransformable::m_LocalRotation);
}

// Works like its blending counterpart, but with one set of values and no ratio.
void BinaryAspectRatioTransformer::sTransformable::Apply() const {
    for (const Ref<Transform>& root : m_Roots) {
        // A zero is not exempt here: with m_Scale on and the value left at its default, the object
        // is scaled to 0.
        if (m_Scale)
            root->SetLocalScale(m_Scaler.m_SplitAxes ? m_Scaler.m_Scale : Vec3(m_Scaler.m_ScaleValue));
        if (m_Reposition)
            root->SetLocalPosition(m_LocalPosition);
        if (m_Rotate)
            root->SetLocalEulerAngles(m_LocalRotation);
    }
}

void BinaryAspectRatioTransformer::sColliderTransformable::Describe(Fields<sColliderTransformable>& fields) {
    fields.Add("m_Roots", &sColliderTransformable::m_Roots);
    fields.Add("m_Center", &sColliderTransformable::m_Center);
    fields.Add("m_CenterPosition", &sColliderTransformable::m_CenterPosition);
    fields.Add("m_Size", &sColliderTransformable::m_Size);
    fields.Add("m_SizeValue", &sColliderTransformable::m_SizeValue);
}

void BinaryAspectRatioTransformer::sColliderTransformable::Apply() const {
    for (const Ref<BoxCollider>& box : m_Roots) {
        if (m_Center)
            box->Center = m_CenterPosition;
        if (m_Size)
            box->Size = m_SizeValue;
    }
}

void BinaryAspectRatioTransformer::sTransformer::Describe(Fields<sTransformer>& fields) {
    fields.Add("m_Aspect", &sTransformer::m_Aspect).Add("m_Mode", &sTransformer::m_Mode);
    fields.Add("m_Activators", &sTransformer::m_Activators);
    fields.Add("m_Transformables", &sTransformer::m_Transformables);
    fields.Add("m_ColliderTransformables", &sTransformer::m_ColliderTransformables);
}

// The threshold is turned into a key in the same way as the screen, so the comparison is between
// whole numbers.
void BinaryAspectRatioTransformer::sTransformer::Apply(int currentAspect) const {
    const int threshold = AspectKey(m_Aspect);
    // Both modes include the threshold itself. With 4:3, key 1777 passes ABOVE only and 1200
    // passes BELOW only, but 1333 passes both.
    if (m_Mode == eMode::ABOVE ? currentAspect < threshold : currentAspect > threshold)
        return;
    std::ranges::for_each(m_Activators, &sActivator::Apply);
    std::ranges::for_each(m_Transformables, &sTransformable::Apply);
    std::ranges::for_each(m_ColliderTransformables, &sColliderTransformable::Apply);
}

void BinaryAspectRatioTransformer::Describe(Fields<BinaryAspectRatioTransformer>& fields) {
    fields.Add("m_RescaleOnAwake", &BinaryAspectRatioTransformer::m_RescaleOnAwake);
    fields.Add("m_Transformers", &BinaryAspectRatioTransformer::m_Transformers);
    fields.Add("m_PreviousAspectRatio", &BinaryAspectRatioTransformer::m_PreviousAspectRatio);
    fields.Method("Rescale", &BinaryAspectRatioTransformer::Rescale);
}

void BinaryAspectRatioTransformer::OnCreate() {
    if (m_RescaleOnAwake)
        Rescale();
}

void BinaryAspectRatioTransformer::Rescale() {
    if (m_Transformers.empty())
        return;
    m_PreviousAspectRatio = CurrentAspectKey();
    // On a screen exactly at a shared threshold, an ABOVE and a BELOW rule both run, and the later
    // in the list has the last word.
    for (const sTransformer& transformer : m_Transformers)
        transformer.Apply(m_PreviousAspectRatio);
}

} // namespace plumette
