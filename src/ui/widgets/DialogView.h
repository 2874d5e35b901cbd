#pragma once

#include "framework/flow/View.h"

namespace plumette {

class TextMesh;

/// Shows the parameters TITLE, MESSAGE, YES_BUTTON and NO_BUTTON on text meshes, each of which is optional.
/// With IS_LOCALIZED they are string keys.
class DialogView : public View {
public:
    static void Describe(Fields<DialogView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;

protected:
    void OnCreate() override;
    /// Empty when the parameter is missing or is not a text.
    virtual std::string GetText(const ValueTable& parameters, std::string_view key) const;
    virtual void SetText(TextMesh* textMesh, const std::string& text);

private:
    Ref<TextMesh> m_Title;
    Ref<TextMesh> m_Message;
    /// Takes a title or a message that comes alone.
    Ref<TextMesh> m_SingleMessage;
    Ref<TextMesh> m_YesButton;
    Ref<TextMesh> m_NoButton;
};

} // namespace plumette
