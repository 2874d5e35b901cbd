#pragma once

#include "engine/canvas/graphics/Label.h"
#include "ui/utilities/UiUtilities.h"

namespace plumette {

/// The label of the UI framework's screens. Bound to a string key, it follows the locale:
///
///     VUIText: {m_LocalizationKey: CONFIRM_BUTTON_MSG, fontSize: 36, minSize: 20}
///
/// Translators may mark where a line can break with zero-width spaces.
class VUIText : public canvas::Label, public IVUIElement {
public:
    static void Describe(Fields<VUIText>& fields);
    /// `defaultValue` for an unknown key, and when there is no localisation service.
    static std::string GetLocalizedText(const std::string& key, const std::string& defaultValue = "");

    bool IsLocalized() const { return !m_LocalizationKey.empty(); }
    const std::string& LocalizationKey() const { return m_LocalizationKey; }
    void SetLocalizationKey(std::string key);
    /// Read it back with Text().
    void SetValue(const std::string& value);
    void SetStyle(FontStyle style);

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void RegisterDelegates();
    void UnregisterDelegates();
    void UpdateLocalization();
    void UpdateFont();

    std::string m_LocalizationKey;
    /// What it has in the languages that force no style.
    FontStyle m_FontStyle = FontStyle::Normal;
    std::string m_DefaultValue;
    /// The authored font, while a localised one replaces it.
    std::shared_ptr<Font> m_PreviousFont;
    bool m_RequiresReformatting = false;
};

} // namespace plumette
