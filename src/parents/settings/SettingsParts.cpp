/*
 * Fits out the smaller pieces of the settings screen. Title, version label and sandbox label are
 * settled once, in OnCreate, partly by the device's orientation. The header also takes its home
 * action and its colours whenever a configuration or a style is handed to it. The navigation
 * layout works repeatedly: opening or closing a fold changes which keys are on show, so each such
 * event links the rows again.
 */
#include "parents/settings/SettingsParts.h"

#include "native/Utils.h"
#include "native/device/HardwareManager.h"
#include "parents/OptionalParts.h"
#include "ui/buttons/ButtonEffects.h"
#include "ui/layouts/VUIExpandable.h"
#include "ui/text/VUIText.h"

namespace plumette {

namespace {

// Without a hardware manager this answers landscape, so callers use the landscape title and leave
// the font size alone.
bool IsPortrait() {
    return !HardwareManager::IsInstanceNull() && HardwareManager::Instance().IsPortrait();
}

} // namespace

void SettingsHeader::Describe(Fields<SettingsHeader>& fields) {
    using Self = SettingsHeader;
    fields.Add("m_Background", &Self::m_Background).Add("m_TitleText", &Self::m_TitleText);
    fields.Add("m_LandscapeLocalizationKey", &Self::m_LandscapeLocalizationKey);
    fields.Add("m_PortraitLocalizationKey", &Self::m_PortraitLocalizationKey);
    fields.Add("m_HomeButtonFlowEffect", &Self::m_HomeButtonFlowEffect);
}

void SettingsHeader::SetConfiguration(const SettingsConfiguration& configuration) {
    if (m_HomeButtonFlowEffect)
        m_HomeButtonFlowEffect->Action = configuration.Authored->HomeButtonFlowAction;
}

// A null style changes nothing, and either part may be absent without affecting the other.
void SettingsHeader::SetStyle(const StylePtr& style) {
    if (style && m_Background)
        m_Background->SetColor(style->NeutralColor);
    if (style && m_TitleText)
        m_TitleText->SetColor(style->PrimaryColor);
}

// The orientation is read only here, so turning the device later does not swap the title. An empty
// key leaves the text as it is.
void SettingsHeader::OnCreate() {
    const std::string& key = IsPortrait() ? m_PortraitLocalizationKey : m_LandscapeLocalizationKey;
    if (m_TitleText && !key.empty())
        m_TitleText->SetLocalizationKey(key);
}

void SettingsVersionText::Describe(Fields<SettingsVersionText>& fields) {
    fields.Add("m_Text", &SettingsVersionText::m_Text);
}

void SettingsVersionText::OnCreate() {
    if (!m_Text)
        return;
    m_Text->SetValue(Utils::GetVersionLabelString());
    if (IsPortrait())
        m_Text->SetFontSize(PORTRAIT_FONT_SIZE);
}

void SwrveSandboxText::Describe(Fields<SwrveSandboxText>& fields) {
    fields.Add("m_Text", &SwrveSandboxText::m_Text);
}

void SwrveSandboxText::OnCreate() {
    SetShown(m_Text, false);
}

void VeltoSettingsNavigationLayout::Describe(Fields<VeltoSettingsNavigationLayout>& fields) {
    using Self = VeltoSettingsNavigationLayout;
    fields.Add("m_NavigationGroups", &Self::m_NavigationGroups);
    fields.Add("m_LeftNavigationSelectable", &Self::m_LeftNavigationSelectable);
    fields.Add("m_RightNavigationSelectable", &Self::m_RightNavigationSelectable);
}

void VeltoSettingsNavigationLayout::Initialize(CanvasElementEvents* events) {
    NavigationLayout::Initialize(events);
    // Inactive folds are included, since a fold hidden now may be shown and opened later.
    for (const auto& fold : GetComponentsInChildren<VUIExpandableLayoutElement>(Search::IncludeInactive)) {
        fold->Opened.AddOnce(this, &VeltoSettingsNavigationLayout::UpdateNavigationLinks);
        fold->Closed.AddOnce(this, &VeltoSettingsNavigationLayout::UpdateNavigationLinks);
    }
}

// Works in two passes: collect the groups that are on show and have a key, then join neighbouring
// rows. With groups A, B and C and B hidden, the list holds A and C, so down from A leads straight
// into C.
void VeltoSettingsNavigationLayout::UpdateNavigationLinks() {
    // A row whose keys are all hidden would be a dead end.
    std::vector<SelectableList> rows;
    for (NavigationGroup* group : m_NavigationGroups) {
        if (group && group->Object().IsActiveInHierarchy() &&
            group->GetComponentInChildren<canvas::Selectable>()) {
            // Must come before the second pass, which fills only empty directions; a link the
            // group has set itself is therefore kept.
            group->UpdateNavigationLinks();
            rows.push_back(group->Selectables());
        }
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (canvas::Selectable* key : rows[row]) {
            canvas::Navigation& links = key->Links;
            // The index is unsigned, so row > 0 has to be tested before row - 1 is used. The first
            // row gets no link up here, and the last none down.
            if (!links.up && row > 0)
                links.up = FindNearestSelectable(*key, rows[row - 1]);
            if (!links.down && row + 1 < rows.size())
                links.down = FindNearestSelectable(*key, rows[row + 1]);
            // Sideways links that are still empty lead to one selectable per side, shared by all
            // rows.
            if (!links.left)
                links.left = m_LeftNavigationSelectable;
            if (!links.right)
                links.right = m_RightNavigationSelectable;
        }
    }
}

void AdvertisementsSectionViewComponent::Describe(Fields<AdvertisementsSectionViewComponent>& fields) {
    fields.Inherit<ViewComponent>().Add("m_SectionContainer",
                                        &AdvertisementsSectionViewComponent::m_SectionContainer);
}

void AdvertisementsSectionViewComponent::OnFocusGain() {
    SetShown(m_SectionContainer, true);
}

} // namespace plumette
