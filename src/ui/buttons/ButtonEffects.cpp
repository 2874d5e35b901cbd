/*
 * Turns button events into a flow action, a sound or a telemetry event. Each effect names its
 * settable fields in Describe, and its button callbacks hand over to one helper:
 * TriggerFlowAction, Play or LogEvent. For a flow effect, the configuration can replace the
 * action.
 */
#include "ui/buttons/ButtonEffects.h"

#include "base/Format.h"
#include "media/audio/AudioManager.h"
#include "telemetry/core/VeltoTelemetry.h"
#include "ui/config/VeltoUIConfiguration.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/toggles/VUIToggle.h"

namespace plumette {

void FlowButtonEffect::Describe(Fields<FlowButtonEffect>& fields) {
    fields.Inherit<VUIButtonEffect>();
    // The key m_Action is the name that scene data uses, and it differs from the member Action.
    // Renaming the member must leave the key alone.
    fields.Add("m_Action", &FlowButtonEffect::Action).Add("m_Parameters", &FlowButtonEffect::m_Parameters);
}

void FlowButtonEffect::TriggerFlowAction(const std::string& action, const Pairs& pairs) {
    DialogBuilder::TriggerFlowAction(action, ToDictionary(pairs));
}

ValueTable FlowButtonEffect::ToDictionary(const Pairs& pairs) {
    ValueTable table;
    for (const auto& [key, value] : pairs)
        table[key] = value;
    return table;
}

void FlowButtonEffect::OnConfigurationUpdated(const VeltoUIConfiguration& configuration) {
    // Missing settings or an empty action in them leave the current Action in place.
    const ButtonEffectsSettings* settings = configuration.FindButtonEffectsSettings(m_ConfigID);
    if (settings && !settings->FlowAction().empty())
        Action = settings->FlowAction();
}

void SoundButtonEffect::Describe(Fields<SoundButtonEffect>& fields) {
    fields.Inherit<VUIButtonEffect>();
    fields.Add("m_PressedSoundEffect", &SoundButtonEffect::PressedSoundEffect);
    fields.Add("m_ReleasedSoundEffect", &SoundButtonEffect::ReleasedSoundEffect);
}

void SoundButtonEffect::Play(const AudioClipPtr& clip) {
    // Either clip may be left unset; that event is then silent.
    if (clip)
        AudioManager::Instance().PlayUISFX(clip, true);
}

void TelemetryButtonEffect::Describe(Fields<TelemetryButtonEffect>& fields) {
    using Self = TelemetryButtonEffect;
    fields.Inherit<VUIButtonEffect>();
    fields.Add("m_EventName", &Self::m_EventName).Add("m_Parameters", &Self::Parameters);
    fields.Add("m_LogPressedEvent", &Self::m_LogPressedEvent)
        .Add("m_LogReleasedEvent", &Self::m_LogReleasedEvent);
    fields.Add("m_LogSelectedEvent", &Self::m_LogSelectedEvent);
    fields.Add("m_LogDeselectedEvent", &Self::m_LogDeselectedEvent);
}

std::string TelemetryButtonEffect::FormatEventName(const std::string& eventName,
                                                   const std::string& eventType) {
    // "Play" and "Tapped" give "Play_Tapped".
    return eventName + "_" + eventType;
}

void TelemetryButtonEffect::LogEvent(const std::string& eventTypeName) {
    // The button callbacks pass an empty name for an event that is switched off.
    if (eventTypeName.empty())
        return;
    // A toggle that is on reports false. The entry is written into Parameters itself, so it
    // replaces a "Toggled" value set there beforehand.
    if (const auto toggle = m_Button.As<VUIToggle>())
        Parameters["Toggled"] = FormatBool(!toggle->IsOn());
    VeltoTelemetry::LogEvent(FormatEventName(m_EventName, eventTypeName), Parameters);
}

} // namespace plumette
