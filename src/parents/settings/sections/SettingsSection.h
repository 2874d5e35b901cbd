#pragma once

// The base of the settings screen's rows, and those rows that are one switch or one key.

#include "parents/settings/SettingsConfiguration.h"
#include "ui/layouts/VUIExpandable.h"

namespace plumette {

class VUIButton;
class VUIText;
class VUIToggleSwitch;

/// A part of the settings that the configuration may hide by its id. It is hidden until it has one.
class SettingsSection : public VUIExpandableSection, public ISettingsConfigurable, public IVUIStylable {
public:
    static void Describe(Fields<SettingsSection>& fields);

    /// Leaves the showing of an enabled section to UpdateEnabledStatus.
    void SetConfiguration(const SettingsConfiguration& configuration) override;
    void SetStyle(const StylePtr& style) override;
    void UpdateEnabledStatus() { SetSectionActive(IsSectionEnabled()); }
    virtual bool IsSectionEnabled() const;

protected:
    virtual void Initialize(const SettingsConfiguration&) {}
    virtual void RegisterDelegates() {}
    virtual void UnregisterDelegates() {}

    void OnEnable() override;
    void OnDisable() override;

    Ref<const SettingsConfiguration> m_Configuration;

private:
    void SetSectionActive(bool isActive);

    Ref<VUIImage> m_Background;
    Ref<VUIText> m_Label;
    Ref<SceneObject> m_SectionContainer;
    std::string m_SectionId;
};

/// Binds a switch to a preference.
class ToggleSwitchSection : public SettingsSection {
public:
    static void Describe(Fields<ToggleSwitchSection>& fields);

protected:
    virtual bool LoadState() const = 0;
    virtual void SaveState(bool isOn) = 0;

    void OnCreate() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    Ref<VUIToggleSwitch> m_ToggleSwitch;
};

class MusicSection : public ToggleSwitchSection {
protected:
    bool LoadState() const override { return UserPreferences::MusicEnabled(); }
    void SaveState(bool isOn) override { UserPreferences::SetMusicEnabled(isOn); }
};

class SoundEffectsSection : public ToggleSwitchSection {
protected:
    bool LoadState() const override { return UserPreferences::SoundEffectsEnabled(); }
    void SaveState(bool isOn) override { UserPreferences::SetSoundEffectsEnabled(isOn); }
};

class VoiceoversSection : public ToggleSwitchSection {
protected:
    bool LoadState() const override { return UserPreferences::VoiceoversEnabled(); }
    void SaveState(bool isOn) override { UserPreferences::SetVoiceoversEnabled(isOn); }
};

/// Shown only while there are advertisements that may be turned off.
class AdvertisementsSection : public ToggleSwitchSection {
public:
    bool IsSectionEnabled() const override;

protected:
    bool LoadState() const override { return UserPreferences::AreAdvertisementsEnabled(); }
    void SaveState(bool isOn) override { UserPreferences::SetAdvertisementsEnabled(isOn); }
};

/// Shown only while the game has registered a ResetHandler.
class ResetSection : public SettingsSection {
public:
    static void Describe(Fields<ResetSection>& fields);

    bool IsSectionEnabled() const override;

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void OnResetButtonReleased();

    Ref<VUIButton> m_ResetButton;
};

} // namespace plumette
