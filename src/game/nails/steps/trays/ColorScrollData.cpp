/*
 * Builds tray lists whose entries are colour ids, and gives an entry a visible bottle or swatch
 * only once it is earned. A list's CreateEntries walks its colour ids, and AddEntry makes the
 * entry and hands it the shared pool for its colour type. SetEarned(true) then draws a visual from
 * that pool, parents it under the entry's picture and tints it by the entry's id. Highlighting and
 * the glow pass through to that visual, and skip it while the entry has none. The wheel's list
 * adds its copies and alignment target after the ordinary initialization has run.
 */
#include "game/nails/steps/trays/ColorScrollData.h"

#include "base/Log.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/steps/StepContext.h"
#include "game/scene/effects/Outline.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {

// Scale, offset and rotation are set on both paths, so a call with false undoes one with true and
// repeated calls do not add up.
void PoseTrayPicture(Transform& picture, bool selected) {
    using namespace NailActivityUtilities;
    picture.SetLocalScale(Vec3(selected ? kTrayItemSelectedScale : kTrayItemNormalScale));
    picture.SetLocalPosition(selected ? kTrayItemSelectedOffset : Vec3(0));
    // The tilt is in the world, whichever way the entry above it faces.
    picture.SetEulerAngles(selected ? kTrayItemSelectedZRotation : Vec3(0));
}

void ColorScrollDataItemVisual::Describe(Fields<ColorScrollDataItemVisual>& fields) {
    using Self = ColorScrollDataItemVisual;
    fields.Add("m_DefaultColor", &Self::m_DefaultColor).Add("m_RampedSprites", &Self::m_RampedSprites);
    fields.Add("m_InactiveOnSelection", &Self::m_InactiveOnSelection);
    fields.Add("m_ActiveOnSelection", &Self::m_ActiveOnSelection)
        .Add("m_TargetRenderers", &Self::m_TargetRenderers);
}

void ColorScrollDataItemVisual::OnCreate() {
    if (!m_DefaultColor.empty())
        UpdateColorRamping(m_DefaultColor);
}

void ColorScrollDataItemVisual::Initialize(std::string_view colorID) {
    // It may not have been active yet, and must not go back to the default when it is.
    m_DefaultColor.clear();
    UpdateColorRamping(colorID);
    GetTransform().SetLocalScale(Vec3(NailActivityUtilities::kTrayItemNormalScale));
}

void ColorScrollDataItemVisual::UpdateColorRamping(std::string_view colorID) {
    for (const auto& sprite : m_RampedSprites)
        ColorUtilities::SetRampColor(*sprite, colorID);
}

// The two lists are mirror images. An object in both ends as the second loop leaves it, active
// while highlighted.
void ColorScrollDataItemVisual::OnSelection(bool highlighted) {
    for (const auto& object : m_InactiveOnSelection)
        object->SetActive(!highlighted);
    for (const auto& object : m_ActiveOnSelection)
        object->SetActive(highlighted);
    PoseTrayPicture(GetTransform(), highlighted);
}

// Must run before SetEarned(true): without a pool CreateVisual returns and the entry stays without
// a picture. Shared ownership keeps the pool alive as long as an entry holds it.
void ColorScrollDataItem::Initialize(eNailColorType kind, VisualPool pool) {
    m_NailPolishType = kind;
    m_VisualPool = std::move(pool);
}

// The pool is shared with the source, but the visual is resolved through the copy map. Taking the
// source's reference as it is would leave two entries highlighting and releasing the same visual.
void ColorScrollDataItem::OnCopied(const Component& source, const CopyMap& copies) {
    VazaZevodScrollDataItem::OnCopied(source, copies);
    const auto& original = static_cast<const ColorScrollDataItem&>(source);
    Initialize(original.m_NailPolishType, original.m_VisualPool);
    m_Visual = CopyOf(original.m_Visual, copies);
}

// Repeating true is harmless, since CreateVisual keeps a visual it already has. False does not
// hand the visual back; that is left to DestroyVisual.
void ColorScrollDataItem::SetEarned(bool state) {
    VazaZevodScrollDataItem::SetEarned(state);
    if (state)
        CreateVisual();
}

void ColorScrollDataItem::CreateVisual() {
    if (m_Visual || !m_VisualPool)
        return;
    m_Visual = m_VisualPool->Get();
    m_Visual->Object().SetParent(m_ToBeDisplayed, Keep::LocalPose);
    m_Visual->Initialize(ItemId());
}

// The reference is emptied before the pool gets the visual back, so a second call does nothing and
// CreateVisual can draw a new one later.
void ColorScrollDataItem::DestroyVisual() {
    if (m_Visual)
        m_VisualPool->Release(std::exchange(m_Visual, nullptr));
}

void ColorScrollDataItem::HighlightItem(bool enable) {
    VazaZevodScrollDataItem::HighlightItem(enable);
    // The pose goes on the visual, a child of m_ToBeDisplayed. A slot that sets the parent's scale
    // back to 1 on release therefore does not undo the selected scale.
    if (m_Visual)
        m_Visual->OnSelection(enable);
}

void ColorScrollDataItem::OnFrame() {
    if (!AlignmentTarget || !m_ToBeDisplayed->IsActive())
        return;
    Transform& picture = m_ToBeDisplayed->GetTransform();
    // The picture's top points from the hub outwards: with the hub at (0, 0) and the picture at
    // (3, 0), up is (3, 0). It is redone every frame because the entry moves as the wheel turns.
    picture.SetUp(picture.Position() - AlignmentTarget->Position());
}

void ColorScrollDataItem::OnNewEffectAdded(Outline& outline) {
    if (m_Visual)
        outline.Initialize(m_Visual->TargetRenderers(), true);
    VazaZevodScrollDataItem::OnNewEffectAdded(outline);
    m_OutlinePulseColor.g = ColorUtilities::GetRampTextureValue(ItemId());
}

bool ColorScrollDataItem::DoFtuxSequence() const {
    // Relies on the order of the enum: true up to and including POLISH_HIGHLIGHTED, false for
    // later steps.
    return StepContext::Ftux().CurrentFreestyleFtuxStep() <= eFreestyleFtuxStepsType::POLISH_HIGHLIGHTED;
}

void ColorScrollData::Describe(Fields<ColorScrollData>& fields) {
    fields.Inherit<VazaZevodScrollData>().Add("m_PoolingAnchor", &ColorScrollData::m_PoolingAnchor);
    fields.Add("m_TemplateScrollDataItem", &ColorScrollData::m_TemplateScrollDataItem);
    fields.Add("m_TemplateItemVisual", &ColorScrollData::m_TemplateItemVisual);
}

void ColorScrollData::CreateEntries() {
    for (const std::string& colorID : GetColorList())
        CreateScrollItem(colorID);
}

std::span<const std::string> ColorScrollData::GetColorList() const {
    return ColorUtilities::PolishColors();
}

void ColorScrollData::CreateScrollItem(const std::string& colorID) {
    AddEntry(colorID, eNailColorType::Polish, m_TemplateItemVisual);
}

void ColorScrollData::AddEntry(std::string colorID, eNailColorType kind,
                               const Ref<ColorScrollDataItemVisual>& visual) {
    // A reference into the map, so the pool made below is stored there. The first visual given for
    // a colour type becomes its template; later calls for that type reuse the pool and ignore
    // their argument.
    auto& pool = m_VisualPools[kind];
    if (!pool)
        pool = std::make_shared<Pool<ColorScrollDataItemVisual>>(MakePool(visual, m_PoolingAnchor));
    GetScrollItem(std::move(colorID), *m_TemplateScrollDataItem)->Initialize(kind, pool);
}

void ColorPaletteScrollData::Describe(Fields<ColorPaletteScrollData>& fields) {
    fields.Inherit<ColorScrollData>().Add("m_MinScrollerSize", &ColorPaletteScrollData::m_MinScrollerSize);
    fields.Add("m_AlignmentTarget", &ColorPaletteScrollData::m_AlignmentTarget);
}

void ColorPaletteScrollData::Initialization(bool forceInitialized) {
    ColorScrollData::Initialization(forceInitialized);
    // Adds whole rounds, so the colour sequence is never cut short: with a minimum of 12, five
    // colours grow to 10 and then 15. The list is copied first because push_back would invalidate
    // iterators into m_ComponentList, and the empty test prevents an endless loop.
    for (const auto colors = m_ComponentList; !colors.empty() && Count() < m_MinScrollerSize;) {
        for (const auto& entry : colors)
            m_ComponentList.push_back(Instantiate(*entry, &Object()));
    }
    // Comes after the repeats are made, because OnCopied does not carry AlignmentTarget over to
    // them.
    for (const auto& entry : m_ComponentList)
        if (const auto color = entry.As<ColorScrollDataItem>())
            color->AlignmentTarget = m_AlignmentTarget;
}

void PolishScrollData::Describe(Fields<PolishScrollData>& fields) {
    fields.Inherit<ColorScrollData>();
    fields.Add("m_TemplateItemVisualGlitter", &PolishScrollData::m_TemplateItemVisualGlitter);
    fields.Add("m_TemplateItemVisualNeon", &PolishScrollData::m_TemplateItemVisualNeon);
    fields.Add("m_TemplateItemVisualPearlescent", &PolishScrollData::m_TemplateItemVisualPearlescent);
}

std::span<const std::string> PolishScrollData::GetColorList() const {
    return ColorUtilities::AllColors();
}

void PolishScrollData::CreateScrollItem(const std::string& colorID) {
    using enum eNailColorType;
    if (ColorUtilities::IsClear(colorID))
        return;
    switch (ColorUtilities::ColorType(colorID)) {
    // One basic id yields two neighbouring entries, the plain one and a glitter one under its
    // derived id.
    case Polish:
        ColorScrollData::CreateScrollItem(colorID);
        return AddEntry(ColorUtilities::GetGlitterColorID(colorID), Glitter, m_TemplateItemVisualGlitter);
    case Neon: return AddEntry(colorID, Neon, m_TemplateItemVisualNeon);
    case Pearlescent: return AddEntry(colorID, Pearlescent, m_TemplateItemVisualPearlescent);
    // A glitter id makes no entry here, as it would duplicate the one made with its basic colour.
    case Glitter:
        Log::Warning("CreateScrollItem does not expect a Glitter color, it will create the glitter scroll "
                     "items when given a normal color.");
    }
}

} // namespace plumette
