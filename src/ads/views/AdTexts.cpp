/*
 * Picks the text key of a label once, at creation, and keeps the object of another component
 * switched off.
 */
#include "ads/views/AdTexts.h"

#include "ads/core/AdvertisementHelper.h"
#include "content/localisation/components/LocalizedText.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

void AdStoreText::Describe(Fields<AdStoreText>& fields) {
    fields.Add("m_Text", &AdStoreText::m_Text);
}

void AdStoreText::OnCreate() {
    // A text set through the described field wins over one found on the same object.
    if (!m_Text)
        m_Text = GetComponent<LocalizedText>();
    if (!m_Text)
        return;
    const std::string overrideKey = AdvertisementHelper::RemoveAdsBannerOverrideKey();
    // An override key from the settings goes before the choice between the two built-in keys.
    if (!overrideKey.empty())
        m_Text->SetKey(overrideKey);
    else
        m_Text->SetKey(std::string(AdvertisementHelper::CanToggleAdvertisement() ? TOGGLE_REMOVES_ADS_KEY
                                                                                 : REMOVES_ADS_KEY));
}

void AdRemoval::OnCreate() {
    Object().SetActive(false);
}

// Hides the object again if something has switched it on since creation.
void AdRemoval::OnFrame() {
    Object().SetActive(false);
}

} // namespace plumette
