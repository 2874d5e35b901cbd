/*
 * Disables the chosen kinds of layout component whenever CanvasElementEvents reports a completed
 * layout. OnCreate obtains that event source, OnEnable and OnDisable add and remove the
 * subscription, and FinalizeLayout goes through the kinds one by one. The subscription outlasts
 * the first report, so components switched on again are switched off after the next layout.
 */
#include "ui/layouts/LayoutFinalizer.h"

#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LayoutGroups.h"
#include "framework/extensions/SceneExtensions.h"
#include "ui/utilities/CanvasElementEvents.h"

namespace plumette {

void LayoutFinalizer::Describe(Fields<LayoutFinalizer>& fields) {
    fields.Add("m_ComponentsMask", &LayoutFinalizer::m_ComponentsMask);
    fields.Add("m_IncludeChildren", &LayoutFinalizer::m_IncludeChildren);
    fields.Add("m_IncludeSelf", &LayoutFinalizer::m_IncludeSelf);
}

template <class T>
void LayoutFinalizer::SwitchOff(eComponentMask kind) {
    if (m_ComponentsMask.Has(kind))
        SetBehavioursEnabled<T>(Object(), false, m_IncludeChildren, m_IncludeSelf);
}

void LayoutFinalizer::FinalizeLayout() {
    SwitchOff<canvas::AspectFitter>(eComponentMask::AspectRatioFitter);
    SwitchOff<canvas::SizeFitter>(eComponentMask::ContentSizeFitter);
    SwitchOff<canvas::LayoutElement>(eComponentMask::LayoutElement);
    SwitchOff<canvas::LayoutGroup>(eComponentMask::LayoutGroup);
}

void LayoutFinalizer::OnCreate() {
    // Added if missing, because OnEnable uses it without a test.
    m_CanvasElementEvents = GetOrAddComponent<CanvasElementEvents>(Object());
}

void LayoutFinalizer::OnEnable() {
    m_CanvasElementEvents->LayoutCompleted.Add(this, &LayoutFinalizer::FinalizeLayout);
}

void LayoutFinalizer::OnDisable() {
    if (m_CanvasElementEvents)
        m_CanvasElementEvents->LayoutCompleted.Remove(this, &LayoutFinalizer::FinalizeLayout);
}

} // namespace plumette
