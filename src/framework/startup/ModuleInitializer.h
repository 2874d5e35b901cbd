#pragma once

// The steps of start-up. Each is a settings asset that the start-up scene lists.

#include "base/Event.h"
#include "framework/startup/ModuleSettings.h"

namespace plumette {

/// Something that is brought up once and reports how that went.
class ScriptableInitializer : public SettingsAsset {
public:
    static void Describe(Fields<ScriptableInitializer>& fields);

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const { return m_IsInitialized; }
    bool HaltOnFailure() const { return m_HaltOnFailure; }

    Event<ScriptableInitializer&> Failed;
    Event<ScriptableInitializer&> Succeeded;

protected:
    // A step calls one of these, during its set-up or later.
    virtual void OnSuccess();
    virtual void OnFailure();

private:
    bool m_HaltOnFailure = false;
    bool m_IsInitialized = false;
};

/// The step that brings up one module, with settings of type Settings or with none.
template <class Settings = void>
class ModuleInitializer;

template <>
class ModuleInitializer<void> : public ScriptableInitializer {
public:
    static constexpr std::string_view DEBUG_TAG = "Initialization";
    static void Describe(Fields<ModuleInitializer>& fields);

    /// Never throws: a failure is logged and reported. A disabled step reports nothing.
    void Initialize() override;
    bool IsInitialized() const override;
    virtual bool IsEnabled() const { return true; }

protected:
    virtual void InitializeModule() = 0;
    virtual bool IsModuleInitialized() const = 0;

    /// Ends the set-up as a failure, by throwing.
    [[noreturn]] void Fail(std::string_view reason = "") const;

private:
    void Attempt();

    std::vector<std::shared_ptr<ModuleInitializer>> m_Dependencies;
};

template <class Settings>
class ModuleInitializer : public ModuleInitializer<> {
public:
    bool IsEnabled() const override { return m_Settings->IsEnabled(); }

protected:
    void OnEnable() override { m_Settings = FrameworkSettings::GetOrDefault<Settings>(); }

    /// Never null.
    std::shared_ptr<Settings> m_Settings;
};

/// Brings up the game's own services, once every module step has been started.
class GameInitializer : public ScriptableInitializer {
public:
    /// Reports a failure and then lets its exception through.
    void Initialize() override;

protected:
    virtual void InitializeGame() = 0;
};

class IInvocable {
public:
    virtual ~IInvocable() = default;
    virtual void Invoke() = 0;
};

/// Something to do once start-up is over.
class ScriptableAction : public SettingsAsset, public IInvocable {};

} // namespace plumette
