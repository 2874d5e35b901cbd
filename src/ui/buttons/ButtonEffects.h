#pragma once

// The effects that make a button do something.

#include "base/Value.h"
#include "engine/audio/AudioClip.h"
#include "ui/buttons/VUIButtonEffect.h"

namespace plumette {

/// Fires a flow action: `FlowButtonEffect: {m_Action: GO_TO_SETTINGS, m_Parameters: {KEY: text}}`.
class FlowButtonEffect : public VUIButtonEffect {
public:
    using Pairs = OrderedMap<std::string, std::string>;

    static void Describe(Fields<FlowButtonEffect>& fields);
    /// Does nothing with an empty action or without a flow manager.
    static void TriggerFlowAction(const std::string& action, const Pairs& pairs = {});
    static ValueTable ToDictionary(const Pairs& pairs);

    std::string Action;

protected:
    void OnButtonReleased(IVUIButton&) override { TriggerFlowAction(Action, m_Parameters); }
    void OnConfigurationUpdated(const VeltoUIConfiguration& configuration) override;

    Pairs m_Parameters;
};

class SoundButtonEffect : public VUIButtonEffect {
public:
    static void Describe(Fields<SoundButtonEffect>& fields);

    AudioClipPtr PressedSoundEffect;
    AudioClipPtr ReleasedSoundEffect;

protected:
    void OnButtonPressed(IVUIButton&) override { Play(PressedSoundEffect); }
    void OnButtonReleased(IVUIButton&) override { Play(ReleasedSoundEffect); }

private:
    static void Play(const AudioClipPtr& clip);
};

/// Logs the chosen events of its button, each as the event name, "_" and a word for what happened.
class TelemetryButtonEffect : public VUIButtonEffect {
public:
    static void Describe(Fields<TelemetryButtonEffect>& fields);
    static std::string FormatEventName(const std::string& eventName, const std::string& eventType);

    void LogEvent(const std::string& eventTypeName);

    /// Sent with each event. On a toggle, "Toggled" is the value that a tap is about to give it.
    OrderedMap<std::string, std::string> Parameters;

protected:
    void OnButtonPressed(IVUIButton&) override { LogEvent(m_LogPressedEvent ? "Tapped" : ""); }
    void OnButtonReleased(IVUIButton&) override { LogEvent(m_LogReleasedEvent ? "Released" : ""); }
    void OnButtonSelected(IVUIButton&) override { LogEvent(m_LogSelectedEvent ? "Selected" : ""); }
    void OnButtonDeselected(IVUIButton&) override { LogEvent(m_LogDeselectedEvent ? "Deselected" : ""); }

private:
    std::string m_EventName;
    bool m_LogPressedEvent = false;
    bool m_LogReleasedEvent = false;
    bool m_LogSelectedEvent = false;
    bool m_LogDeselectedEvent = false;
};

} // namespace plumette
