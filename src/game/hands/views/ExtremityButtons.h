// Buttons that show a hand or a foot, whichever is being designed.
#pragma once

#include "game/scene/buttons/IconButtons.h"

namespace plumette {

class PulseObject;

/// Authored with the hand's pictures; on a foot it takes the foot's.
class BackToExtremityButton : public IconUIButton {
protected:
    void OnCreate() override;
};

/// Takes its pictures from a pattern in which {0} is "Hand" or "Foot", and {1} is "Up" or "Down".
class ExtremityIconButton : public IconUIButton {
public:
    static void Describe(Fields<ExtremityIconButton>& fields);

protected:
    void OnCreate() override;

private:
    std::string m_IconFormat;
};

/// Steps through the nail shapes; the hand view does the stepping.
class NailShapeButton : public IconUIButton {};

/// Steps through the skin tones, and can throb to be noticed.
class SkinColorChangeButton : public IconUIButton {
public:
    static void Describe(Fields<SkinColorChangeButton>& fields);

    void StartPulse();
    void StopPulse();

protected:
    void OnCreate() override;

private:
    Ref<PulseObject> m_Pulse;
};

/// Leads from the polish step back to the hand. In a club design it first fills in a nail that is good
/// enough.
class PolishHandViewButton : public ActionUIButton {
public:
    void OnButtonFire() override;

private:
    Routine FireOnceDrawn();
};

} // namespace plumette
