/*
 * Fills a dialog's text meshes from the parameters of its view. Creation blanks the meshes, then
 * loading reads each text through GetText, translates it if asked to, and hands it to SetText.
 * Both of these are virtual, so a subclass can change where texts come from or how they are shown.
 */
#include "ui/widgets/DialogView.h"

#include "base/Text.h"
#include "content/localisation/ILocalizationService.h"
#include "engine/text/TextMesh.h"
#include "framework/core/Services.h"

namespace plumette {

void DialogView::Describe(Fields<DialogView>& fields) {
    fields.Inherit<View>();
    fields.Add("m_Title", &DialogView::m_Title).Add("m_Message", &DialogView::m_Message);
    fields.Add("m_SingleMessage", &DialogView::m_SingleMessage);
    fields.Add("m_YesButton", &DialogView::m_YesButton).Add("m_NoButton", &DialogView::m_NoButton);
}

// Blanks whatever the meshes held, because SetText skips empty texts and would otherwise leave
// that content showing for a missing parameter.
void DialogView::OnCreate() {
    View::OnCreate();
    for (TextMesh* mesh : {m_Title, m_Message, m_SingleMessage, m_YesButton, m_NoButton}) {
        if (mesh)
            mesh->Text.clear();
    }
}

void DialogView::OnViewLoaded(const ValueTable& parameters) {
    View::OnViewLoaded(parameters);
    const Value* isLocalized = parameters.Find("IS_LOCALIZED");
    // Stays null unless localisation is requested, and the reader below takes that as the sign to
    // use texts as they are.
    const auto strings =
        isLocalized && *isLocalized == Value(true) ? CoreServices::Get<ILocalizationService>() : nullptr;
    const auto read = [&](std::string_view key) {
        const std::string text = GetText(parameters, key);
        return strings && !text.empty() ? strings->GetText(text, text) : text;
    };

    const std::string title = read("TITLE"), message = read("MESSAGE");
    // True when exactly one of the two is present, so joining them yields just that one. With both
    // or neither, the separate meshes are used.
    if (title.empty() != message.empty()) {
        SetText(m_SingleMessage, title + message);
    } else {
        SetText(m_Title, title);
        SetText(m_Message, message);
    }
    SetText(m_YesButton, read("YES_BUTTON"));
    SetText(m_NoButton, read("NO_BUTTON"));
}

std::string DialogView::GetText(const ValueTable& parameters, std::string_view key) const {
    const Value* value = parameters.Find(key);
    const auto* text = value ? value->TryGet<std::string>() : nullptr;
    // Turns a backslash followed by the letter n into a real line break, before any lookup as a
    // string key.
    return text ? Replace(*text, "\\n", "\n") : std::string();
}

void DialogView::SetText(TextMesh* textMesh, const std::string& text) {
    if (textMesh && !text.empty())
        textMesh->Text = text;
}

} // namespace plumette
