/*
 * Runs the settings screen from loading to closing. Loading subscribes to configuration updates
 * and then calls the same handler by hand, so the first fill and later changes take one path:
 * custom rows, configurable parts, style, layout. Sections are checked on loading and again on
 * each focus gain. Cameras are switched off on opening and back on when the view is closed or
 * destroyed.
 */
#include "parents/settings/SettingsView.h"

#include "base/Format.h"
#include "game/scene/cameras/CameraManager.h"
#include "parents/settings/sections/SettingsSection.h"
#include "ui/utilities/CanvasElementEvents.h"

namespace plumette {

namespace {

/// 3 for "Row03Extra".
std::optional<int> RowNumberIn(const std::string& name) {
    // Reads the fourth and fifth characters. The length test keeps shorter names from being cut,
    // and they give no number.
    return name.size() >= 5 ? ParseInt(name.substr(3, 2), NumberStyle::Any) : std::nullopt;
}

} // namespace

void SettingsView::Describe(Fields<SettingsView>& fields) {
    fields.Inherit<VUIView>().Add("m_Content", &SettingsView::m_Content);
}

void SettingsView::OnViewLoaded(const ValueTable& parameters) {
    VUIView::OnViewLoaded(parameters);
    SettingsInitializer::ConfigurationUpdated().Add(this, &SettingsView::OnConfigurationUpdated);
    OnConfigurationUpdated(SettingsInitializer::Configuration());
    UpdateEnabledSections();
}

void SettingsView::OnViewOpened() {
    SetEnableUnusedCameras(false);
    VUIView::OnViewOpened();
}

void SettingsView::OnFocusGain() {
    VUIView::OnFocusGain();
    UpdateEnabledSections();
}

void SettingsView::OnViewClosed() {
    SetEnableUnusedCameras(true);
    SettingsInitializer::ConfigurationUpdated().RemoveAll(this);
    VUIView::OnViewClosed();
}

// The flow may take a popup away without closing it.
void SettingsView::OnDestroy() {
    SetEnableUnusedCameras(true);
    VUIView::OnDestroy();
}

void SettingsView::OnConfigurationUpdated(const SettingsConfiguration& configuration) {
    // The custom rows come first, so that the search below also finds configurable parts inside
    // the new copies, and the style reaches them too.
    ApplyCustomButtons(configuration);
    for (const auto& part : GetComponentsInChildren<ISettingsConfigurable>(Search::IncludeInactive))
        part->SetConfiguration(configuration);
    SetStyle(m_Style);
    // Its report has the arrow keys linked anew.
    if (const auto events = GetComponentInChildren<CanvasElementEvents>())
        events->ForceRebuild();
}

void SettingsView::ApplyCustomButtons(const SettingsConfiguration& configuration) {
    // The old copies must be gone before new ones are placed, because positions are counted among
    // the content's children.
    for (SceneObject* copy : std::exchange(m_CustomButtons, {}))
        DestroyNow(copy);
    for (const SceneObject* source : configuration.Authored->CustomButtons) {
        if (source && m_Content)
            AddCustomButton(*source);
    }
}

void SettingsView::AddCustomButton(const SceneObject& source) {
    const Ref<SceneObject> copy = Instantiate(source, m_Content);
    copy->GetTransform().SetLocalScale(Vec3(1));
    m_CustomButtons.push_back(copy);

    const std::optional<int> row = RowNumberIn(copy->Name());
    // The copy is already counted as a child. With 8 children the fallback is 8 - 2 = 6, just
    // before the last one at index 7.
    copy->SetSiblingIndex(row.value_or(m_Content->ChildCount() - 2));
    if (!row)
        return;
    // Names follow positions: after an insertion at 3, the former "Row03" stands at index 4 and
    // becomes "Row04".
    for (int later = copy->SiblingIndex() + 1; later < m_Content->ChildCount(); ++later)
        m_Content->Child(later).SetName(FormatText("Row{0:00}", later));
}

void SettingsView::UpdateEnabledSections() {
    for (SettingsSection* section : GetComponentsInChildren<SettingsSection>(Search::IncludeInactive))
        section->UpdateEnabledStatus();
}

// Acts only on a change. Closing and then destroying both pass true, but just the first reaches
// the manager; a view that never opened changes nothing, as the flag starts true.
void SettingsView::SetEnableUnusedCameras(bool isEnabled) {
    if (std::exchange(m_AreUnusedCamerasEnabled, isEnabled) != isEnabled && !CameraManager::IsInstanceNull())
        CameraManager::Instance().SetAllCamerasEnabled(isEnabled, {CameraManager::kGUICamera});
}

} // namespace plumette
