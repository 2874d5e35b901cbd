/*
 * Loads the legal notice's document at start-up, decides whether the notice is due and records its
 * confirmation. The start-up step creates the one configuration behind g_Configuration, and until
 * then ShouldShowPopup answers no. SaveLastShown writes the two values that ShouldShowCurrentPopup
 * compares later, so a confirmed notice comes back when the app version or the message key
 * changes.
 */
#include "parents/legal/LegalRequirements.h"

#include "data/saving/SaveManager.h"
#include "framework/extensions/Lookups.h"
#include "native/device/Device.h"
#include "platform/AppInfo.h"
#include "ui/text/VUIText.h"

namespace plumette {

namespace {

/// Never destroyed: at exit, what it depends on may be gone.
LegalPopupConfiguration* g_Configuration = nullptr;

} // namespace

PopupItem::PopupItem(const ValueTable& table)
    : TextKey(GetValue(table, "Text", "")), UrlMap(GetValueOrDefault<ValueTable>(table, "URL")),
      UseAgeGate(GetValue(table, "UseAgeGate", true)) {}

// An empty document changes nothing, whereas in any other a missing key puts its field back to the
// default given here, not to the value loaded before.
void LegalPopupConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const ValueTable& values = document.Values();
    if (values.empty())
        return;
    Enabled = GetValue(values, "Enabled", false);
    TitleKey = GetValue(values, "TitleKey", "");
    MessageKey = GetValue(values, "MessageKey", "");
    ShowESRB = GetValue(values, "ShowESRB", true);
    ShowCloseButton = GetValue(values, "ShowCloseButton", false);
    InternalForceShow = GetValue(values, "InternalForceShow", false);

    // LegalView loads the document again when it opens, so without this the links would pile up.
    Links.clear();
    for (const Value& link : GetValueOrDefault<ValueList>(values, "Links")) {
        if (const auto* table = link.TryGet<ValueTable>())
            Links.emplace_back(*table);
    }
    ESRBLogo = ExternalLogo::FromDocument(values, true);
}

LegalPopupConfiguration* LegalRequirementsInitializer::Configuration() {
    return g_Configuration;
}

void LegalRequirementsInitializer::InitializeModule() {
    // A second run keeps the object, so pointers already handed out by Configuration() stay valid.
    if (!g_Configuration)
        g_Configuration = new LegalPopupConfiguration;
    g_Configuration->Load();
    OnSuccess();
}

namespace LegalRequirementsManager {

bool ShouldShowPopup() {
    if (!g_Configuration)
        return false;
    // Decides alone when set: Enabled, the text check and the saved record are then not consulted.
    if (g_Configuration->InternalForceShow)
        return Device::IsInternal();
    return g_Configuration->Enabled && HasLocalizedString(g_Configuration->MessageKey) &&
           ShouldShowCurrentPopup(*g_Configuration);
}

bool HasLocalizedString(const std::string& key) {
    const std::string text = key.empty() ? "" : VUIText::GetLocalizedText(key);
    // A lookup that hands back the key itself counts as a missing translation.
    return !text.empty() && text != key;
}

bool ShouldShowCurrentPopup(const LegalPopupConfiguration& configuration) {
    const SaveManager& saves = SaveManager::Instance();
    // One difference is enough. After confirming message A in version 1, message B in version 1 is
    // due, and so is message A in version 2.
    return saves.Load(SaveKeys::LAST_SHOWN_APP_VERSION, "") != AppInfo::kVersion ||
           saves.Load(SaveKeys::LAST_SHOWN_CONFIG_KEY, "") != configuration.MessageKey;
}

void SaveLastShown(const LegalPopupConfiguration& configuration) {
    SaveManager::Instance().Save(SaveKeys::LAST_SHOWN_APP_VERSION, AppInfo::kVersion);
    SaveManager::Instance().Save(SaveKeys::LAST_SHOWN_CONFIG_KEY, configuration.MessageKey);
}

} // namespace LegalRequirementsManager

} // namespace plumette
