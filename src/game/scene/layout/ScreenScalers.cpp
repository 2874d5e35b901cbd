/*
 * Four of these components write to their own transform to suit the screen or a texture, and they
 * differ in what a second run does. ScaleByDeviceScreenSize multiplies the present scale, so its
 * effect adds up. ScaleToResolution runs again at each resize and remembers what it applied, to
 * swap the old share for the new. TransformToScreenRatio works out scale and position from stored
 * defaults, which must therefore be saved before anything is applied. ScaleToRatio shortens one
 * side to match the texture.
 */
#include "game/scene/layout/ScreenScalers.h"

#include "base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/scene/cameras/CameraManager.h"
#include "native/device/HardwareManager.h"

namespace plumette {

void ScaleByDeviceScreenSizeData::Describe(Fields<ScaleByDeviceScreenSizeData>& fields) {
    fields.Add("m_Name", &ScaleByDeviceScreenSizeData::m_Name);
    fields.Add("m_ScreenSizeLowerThan", &ScaleByDeviceScreenSizeData::m_ScreenSizeLowerThan);
    fields.Add("m_ScaleRatio", &ScaleByDeviceScreenSizeData::m_ScaleRatio);
}

void ScaleByDeviceScreenSize::Describe(Fields<ScaleByDeviceScreenSize>& fields) {
    fields.Add("m_ApplyOnAwake", &ScaleByDeviceScreenSize::m_ApplyOnAwake);
    fields.Add("m_ScreenSizeData", &ScaleByDeviceScreenSize::m_ScreenSizeData);
}

float ScaleByDeviceScreenSize::GetPhysicalScreenSize() {
    return HardwareManager::Instance().GetDeviceScreenSize();
}

void ScaleByDeviceScreenSize::OnCreate() {
    // The flag picks the hook: with it the scale is applied on creation, without it at the start,
    // so that one of the two applies it and not both.
    if (m_ApplyOnAwake)
        UpdateScale();
}

void ScaleByDeviceScreenSize::OnStart() {
    if (!m_ApplyOnAwake)
        UpdateScale();
}

void ScaleByDeviceScreenSize::UpdateScale() {
    // The brackets are tried in stored order and the first match ends the search, so they must run
    // from the smallest limit up. With limits 5 and 8, a 4 inch screen takes the first; the other
    // way round it would take the 8. A screen that reaches every limit leaves the scale alone.
    for (const ScaleByDeviceScreenSizeData& bracket : m_ScreenSizeData) {
        if (GetPhysicalScreenSize() < bracket.m_ScreenSizeLowerThan) {
            // This builds on the present scale, so a second call compounds: a ratio of 0.8 applied
            // twice gives 0.64. Depth is left as it is.
            GetTransform().SetLocalScale(GetTransform().LocalScale() * Vec3(Vec2(bracket.m_ScaleRatio), 1));
            return;
        }
    }
}

void ScaleToResolution::Describe(Fields<ScaleToResolution>& fields) {
    fields.Add("m_DefaultSize", &ScaleToResolution::m_DefaultSize);
    fields.Add("m_Anchor", &ScaleToResolution::m_Anchor);
    fields.Add("m_ScaleType", &ScaleToResolution::m_ScaleType);
    fields.Add("m_CameraToUse", &ScaleToResolution::m_CameraToUse);
}

void ScaleToResolution::OnCreate() {
    if (!m_CameraToUse)
        m_CameraToUse = CameraManager::Instance().GUICamera();
    // The first fit is made by hand, since the event only brings later changes of size.
    Fit();
    Screen::Resized().Add(this, &ScaleToResolution::Fit);
}

void ScaleToResolution::Fit() {
    // In the order of AnchorPos.
    constexpr Vec3 kAwayFromAnchor[] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

    // Reference units per pixel on each axis. Only their proportion matters below: 1920 x 1080
    // against 1024 x 768 gives 0.533 and 0.711, a ratio of 1.333, while 2048 x 1536 gives 0.5
    // twice, a ratio of 1 and no change.
    const Vec2 fit = m_DefaultSize / Vec2(Screen::Size());
    const float ratio = std::max(fit.x, fit.y) / std::min(fit.x, fit.y);
    const float shift = (m_CameraToUse ? m_CameraToUse->OrthographicSize : 1) * (ratio - 1);
    // The axis that the scale type leaves out keeps a factor of 1.
    const Vec3 factor(m_ScaleType == ScaleType::HEIGHT_ONLY ? 1 : ratio,
                      m_ScaleType == ScaleType::WIDTH_ONLY ? 1 : ratio, 1);
    // The direction leads away from the anchored side: LEFT moves the object towards positive x as
    // it grows.
    const Vec3 away = kAwayFromAnchor[static_cast<int>(m_Anchor)];

    // What the last fit added is taken back first, so that a new shape of the screen replaces it.
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + away * (shift - m_Shift));
    // Going from a factor of 1.333 back to 1 multiplies by 0.75. Only the difference is applied,
    // so changes that other code made to the transform in between survive. The division holds
    // because the factor starts at 1 and the ratio is the larger value over the smaller.
    transform.SetLocalScale(transform.LocalScale() * factor / m_Factor);
    m_Shift = shift;
    m_Factor = factor;
}

void ScaleToRatio::OnStart() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->SharedMaterial()->MainTexture())
        return;
    const Vec2 picture = renderer->SharedMaterial()->MainTexture()->Size();
    Vec3 scale = GetTransform().LocalScale();
    // Only the side that is too long is shortened. A 200 x 100 picture on a scale of 2 by 2 brings
    // z down to 1; an object whose z is already below its x is left alone, as is one with a square
    // picture.
    if (picture.y < picture.x && scale.z >= scale.x)
        scale.z = scale.x * picture.y / picture.x;
    else if (picture.x < picture.y && scale.x >= scale.z)
        scale.x = scale.z * picture.x / picture.y;
    GetTransform().SetLocalScale(scale);
}

void TransformToScreenRatio::ScreenRatioTransform::Describe(Fields<ScreenRatioTransform>& fields) {
    fields.Add("m_ScreenRatio", &ScreenRatioTransform::m_ScreenRatio);
    fields.Add("m_Scale", &ScreenRatioTransform::m_Scale);
    fields.Add("m_ScaleXFactor", &ScreenRatioTransform::m_ScaleXFactor);
    fields.Add("m_ScaleYFactor", &ScreenRatioTransform::m_ScaleYFactor);
    fields.Add("m_PositionOffset", &ScreenRatioTransform::m_PositionOffset);
    fields.Add("m_RotationOffset", &ScreenRatioTransform::m_RotationOffset);
}

void TransformToScreenRatio::Describe(Fields<TransformToScreenRatio>& fields) {
    fields.Add("m_ScreenRatioTransforms", &TransformToScreenRatio::m_ScreenRatioTransforms);
    fields.Add("m_ApplyOnAwake", &TransformToScreenRatio::m_ApplyOnAwake);
    fields.Add("m_ForceSaveDefaultTransform", &TransformToScreenRatio::m_ForceSaveDefaultTransform);
    fields.Add("m_DefaultScale", &TransformToScreenRatio::m_DefaultScale);
    fields.Add("m_DefaultPosition", &TransformToScreenRatio::m_DefaultPosition);
    fields.Add("m_DefaultValuesHaveBeenSet", &TransformToScreenRatio::m_DefaultValuesHaveBeenSet);
}

TransformToScreenRatio::eScreenRatio TransformToScreenRatio::ScreenRatio() {
    // The limit lies just under 16:9, which is 1.778. A 3:2 screen, at 1.5, counts with the
    // squarer ones.
    return Screen::Aspect() >= 1.7f ? eScreenRatio::iPhone_16_9 : eScreenRatio::iPad_4_3;
}

void TransformToScreenRatio::OnStart() {
    // Saving has to come before applying, or the adjusted transform would become the default.
    // Defaults that are already set are kept unless saving is forced.
    if (!m_DefaultValuesHaveBeenSet || m_ForceSaveDefaultTransform)
        SaveCurrentTransformAsDefault();
    if (m_ApplyOnAwake)
        ApplyTransform(true, true, true);
}

void TransformToScreenRatio::ApplyTransform(bool applyScale, bool applyPositionOffset,
                                            bool applyRotationOffset) {
    // A caller may get here before OnStart has run, so the present transform becomes the baseline.
    if (!m_DefaultValuesHaveBeenSet)
        SaveCurrentTransformAsDefault();
    // The first rule for the present shape wins, and later ones for the same shape are not
    // reached. Without a rule the object stays as it is.
    const auto rule =
        std::ranges::find(m_ScreenRatioTransforms, ScreenRatio(), &ScreenRatioTransform::m_ScreenRatio);
    if (rule == m_ScreenRatioTransforms.end())
        return;

    Transform& transform = GetTransform();
    // Both axes grow from the default width, so that a rule's factors alone set the proportions.
    if (applyScale) {
        // A default width of 2, a scale of 1.5 and factors of 1 and 0.5 give 3 by 1.5, whatever
        // the default height was.
        const Vec2 scale =
            m_DefaultScale.x * rule->m_Scale * Vec2(rule->m_ScaleXFactor, rule->m_ScaleYFactor);
        transform.SetLocalScale({scale, m_DefaultScale.z});
    }
    if (applyPositionOffset)
        transform.SetLocalPosition(m_DefaultPosition + rule->m_PositionOffset);
    // Each application turns the object again.
    if (applyRotationOffset)
        transform.Rotate(rule->m_RotationOffset);
}

void TransformToScreenRatio::SaveCurrentTransformAsDefault() {
    m_DefaultScale = GetTransform().LocalScale();
    m_DefaultPosition = GetTransform().LocalPosition();
    m_DefaultValuesHaveBeenSet = true;
}

// Rotation is not among the defaults, so turns made by ApplyTransform remain.
void TransformToScreenRatio::ResetToDefaults() {
    if (!m_DefaultValuesHaveBeenSet)
        return;
    GetTransform().SetLocalScale(m_DefaultScale);
    GetTransform().SetLocalPosition(m_DefaultPosition);
}

void TransformToScreenRatio::Clone(const TransformToScreenRatio& transformToScreenRatio) {
    if (&transformToScreenRatio != this)
        FieldsOf<TransformToScreenRatio>().Copy(this, &transformToScreenRatio, {});
}

void ScaleToDevice::OnCreate() {
    Log::Error("Using obsolete class [ScaleToDevice] on {}", Object().Name());
}

} // namespace plumette
