/*
 * Reads the button effects' settings from the configuration document, one entry for each id, and
 * relays later updates through one event.
 */
#include "ui/config/VeltoUIConfiguration.h"

#include "framework/extensions/Lookups.h"

namespace plumette {

ButtonEffectsSettings::ButtonEffectsSettings(const ValueTable* entry) {
    if (!entry)
        return;
    m_FlowAction = GetValue(*entry, "FlowAction", "");
    // A null counts as absent, so it leaves the effect's own value; an explicit false overrides
    // it.
    if (const Value* useAgeGate = entry->Find("UseAgeGate"); useAgeGate && !useAgeGate->IsNull())
        m_UseAgeGate = useAgeGate->As<bool>();
}

void VeltoUIConfiguration::LoadFromJsonFile(const JSONFile& document) {
    const Value* section = document.Values().Find("ButtonEffects");
    // A document without the section keeps the earlier settings, while a section that is not a
    // table clears them.
    if (!section)
        return;
    m_ButtonEffectsSettings.clear();
    if (!section->Is<ValueTable>())
        return;
    for (const auto& [id, entry] : section->As<ValueTable>()) {
        // An entry that is not a table still gets settings, but they override nothing.
        if (!id.empty())
            m_ButtonEffectsSettings.try_emplace(id, ButtonEffectsSettings(entry.TryGet<ValueTable>()));
    }
}

namespace VUIInitializer {
namespace {

/// Never destroyed: at exit, what it depends on may be gone.
VeltoUIConfiguration* g_Configuration = nullptr;

} // namespace

void OnApplicationLaunch() {
    if (g_Configuration)
        return;
    g_Configuration = new VeltoUIConfiguration;
    g_Configuration->Load();
    // Added after Load, so effects fetch the first configuration through Configuration().
    g_Configuration->Updated.Add([] { ConfigurationUpdated().Raise(*g_Configuration); });
}

VeltoUIConfiguration* Configuration() {
    return g_Configuration;
}

Event<const VeltoUIConfiguration&>& ConfigurationUpdated() {
    static Event<const VeltoUIConfiguration&> event;
    return event;
}

} // namespace VUIInitializer
} // namespace plumette
