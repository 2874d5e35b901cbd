#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace plumette {

/// A component that hears a native popup's answers. It must list both methods under their own names.
/// The text is the pressed button's number, "0" being the cancel button.
class INativePopupListener {
public:
    virtual ~INativePopupListener() = default;
    virtual void OnNativePopupCancel(std::string_view text) = 0;
    virtual void OnNativePopupOtherButton(std::string_view text) = 0;
};

/// Shows one native popup, runs the action of the button that is pressed, and destroys its own object.
class NativePopupProxy : public Component, public INativePopupListener {
public:
    static void Describe(Fields<NativePopupProxy>& fields);

    /// Index 0 is the cancel button. Number the others without gaps.
    void SetButton(int index, std::string text, Callback<> action);
    /// Does nothing without a button 0.
    void Show();

    void OnNativePopupCancel(std::string_view text) override { Answer(text); }
    void OnNativePopupOtherButton(std::string_view text) override { Answer(text); }

    std::string Title;
    std::string Message;
    bool IsCancellable = false;

private:
    struct Button {
        std::string text;
        Callback<> action;
    };

    void Answer(std::string_view index);

    std::map<int, Button> m_Buttons;
};

} // namespace plumette
