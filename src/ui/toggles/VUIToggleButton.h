#pragma once

#include "ui/text/VUIText.h"
#include "ui/toggles/VUIToggle.h"

namespace plumette {

/// A toggle drawn as a button, which looks pressed while it is on.
class VUIToggleButton : public VUIToggle {
public:
    static void Describe(Fields<VUIToggleButton>& fields);

    // Those of its label; without one they read as empty and cannot be set.
    std::string Text() const { return m_Text ? m_Text->Text() : ""; }
    void SetText(const std::string& text);
    std::shared_ptr<Font> GetFont() const { return m_Text ? m_Text->GetFont() : nullptr; }
    void SetFont(std::shared_ptr<Font> font);
    FontStyle GetFontStyle() const { return m_Text ? m_Text->ShownStyle() : FontStyle::Normal; }
    void SetFontStyle(FontStyle style);

    void SetStyle(const StylePtr& style) override;

    void OnPointerEnter(const canvas::PointerEvent& event) override;
    void OnPointerExit(const canvas::PointerEvent& event) override;
    void OnPointerDown(const canvas::PointerEvent& event) override;
    void OnPointerUp(const canvas::PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;

protected:
    void OnCreate() override;
    void OnValueChanged(bool isOn) override;
    void ShowState(canvas::SelectionState state, bool instant) override;

private:
    canvas::SelectionState RestingState() const;
    void ApplyColors(canvas::SelectionState state, bool instant = false);

    Ref<VUIText> m_Text;
    canvas::ColorBlock m_BackgroundColors;
    canvas::ColorBlock m_TextColors;
};

} // namespace plumette
