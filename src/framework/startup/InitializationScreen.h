#pragma once

#include "framework/startup/ModuleInitializer.h"

namespace plumette {

/// What the player sees while the game starts up.
class InitializationScreen : public Component {
public:
    static void Describe(Fields<InitializationScreen>& fields);

    virtual void Show();
    virtual void Hide();
    void Destroy();
    /// Starts to decode the pictures that it shows on other threads, so that its first frame, which is
    /// the game's first, waits as little as it can for them.
    void PreloadPictures() const;

    Event<InitializationScreen&> Shown;
    Event<InitializationScreen&> Hidden;

protected:
    virtual void OnShown() { Shown.Raise(*this); }
    virtual void OnHidden() { Hidden.Raise(*this); }

private:
    Ref<SceneObject> m_Root;
};

class InitializationSettings : public ModuleSettings {
public:
    static void Describe(Fields<InitializationSettings>& fields);

    Ref<InitializationScreen> GetInitializationScreen() const { return m_InitializationScreen; }

private:
    Ref<InitializationScreen> m_InitializationScreen;
};

/// The step that shows the start-up screen. It never reports, so nothing may depend on it.
class InitializationInitializer : public ModuleInitializer<InitializationSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

} // namespace plumette
