#pragma once

// The keys of the legal notice, and the rating mark outside the settings.

#include "ui/buttons/VUIButtonEffect.h"
#include "ui/text/VUIText.h"

namespace plumette {

/// Opens a page in the web view: only while online, and after the parental gate.
class OpenLinkButtonEffect : public VUIButtonEffect {
public:
    static void Describe(Fields<OpenLinkButtonEffect>& fields);

    std::string URL;
    bool UseAgeGate = true;

protected:
    void OnButtonPressed(IVUIButton& button) override;
    void OnButtonReleased(IVUIButton& button) override;
    virtual void OpenURL();
    virtual void LogTelemetry();

private:
    /// Names the link in telemetry.
    Ref<VUIText> m_Text;
};

/// On the notice's confirm key.
class TelemetryEventButtonEffect : public VUIButtonEffect {
protected:
    void OnButtonReleased(IVUIButton&) override;
};

namespace legal {

/// Makes the rating mark a link, as the notice's configuration says at the time.
class ESRBButtonEffect : public OpenLinkButtonEffect {
protected:
    virtual bool SkipsAgeGate() const { return false; }

    void OnButtonPressed(IVUIButton& button) override;
    void LogTelemetry() override;
};

} // namespace legal

/// The same on the game's own screens. It needs no gate on a screen that the settings open over themselves.
class ZQVESRBButtonEffect : public legal::ESRBButtonEffect {
protected:
    bool SkipsAgeGate() const override { return m_IsFromSettings; }

    void OnCreate() override;

private:
    bool m_IsFromSettings = false;
};

/// Shows a rating tag while the settings' configuration asks for it.
class ESRBTag : public Component {
public:
    static void Describe(Fields<ESRBTag>& fields);

protected:
    void OnCreate() override;

private:
    void UpdateTag();

    Ref<SceneObject> m_Tag;
};

} // namespace plumette
