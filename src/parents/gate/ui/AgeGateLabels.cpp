/*
 * Text and picture access for the gate screen, through parts that Describe binds by name. Callers
 * of the labels name a line, and reading and writing both go through TextOf, which alone maps a
 * line to its part. The components keep no copy of what they show, so the text parts themselves
 * hold the values. A part that is not bound makes a write do nothing and a read give an empty
 * string.
 */
#include "parents/gate/ui/AgeGateLabels.h"

#include "base/Text.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

void AgeGateLabels::Describe(Fields<AgeGateLabels>& fields) {
    using Self = AgeGateLabels;
    fields.Add("m_ChallengePromptText", &Self::m_ChallengePromptText).Add("m_TitleText", &Self::m_TitleText);
    fields.Add("m_TopTitleText", &Self::m_TopTitleText).Add("m_MiddleTitleText", &Self::m_MiddleTitleText);
    fields.Add("m_BottomTitleText", &Self::m_BottomTitleText).Add("m_UserInputText", &Self::m_UserInputText);
}

std::string AgeGateLabels::GetValue(Line line) const {
    const VUIText* text = TextOf(line);
    return text ? text->Text() : "";
}

// An empty value switches the line's whole object off, and the next value with text switches it on
// again.
void AgeGateLabels::SetValue(Line line, const std::string& value) {
    if (VUIText* text = TextOf(line)) {
        text->Object().SetActive(!value.empty());
        text->SetValue(value);
    }
}

VUIText* AgeGateLabels::TextOf(Line line) const {
    switch (line) {
    case Line::ChallengePrompt: return m_ChallengePromptText;
    case Line::Title: return m_TitleText;
    case Line::TopTitle: return m_TopTitleText;
    case Line::MiddleTitle: return m_MiddleTitleText;
    case Line::BottomTitle: return m_BottomTitleText;
    case Line::UserInput: return m_UserInputText;
    }
    // Reached by a value that no case names; callers then see the same null as for an unbound
    // part.
    return nullptr;
}

void ExitGateTitleText::Describe(Fields<ExitGateTitleText>& fields) {
    using Self = ExitGateTitleText;
    fields.Add("m_FirstPartText", &Self::m_FirstPartText).Add("m_AppName", &Self::m_AppName);
    fields.Add("m_MiddlePart", &Self::m_MiddlePart).Add("m_EndPart", &Self::m_EndPart);
}

void ExitGateTitleText::SetText(const std::string& firstPart, const std::string& appName,
                                const std::string& middlePart, const std::string& endPart) {
    const auto show = [](canvas::Label* label, const std::string& text) {
        if (label)
            label->SetText(text);
    };
    // Only this piece has its placeholder filled: "Leave for [APP_NAME]" with "Maps" becomes
    // "Leave for Maps". The other pieces are shown exactly as given.
    show(m_FirstPartText, Replace(firstPart, "[APP_NAME]", appName));
    show(m_AppName, appName);
    show(m_MiddlePart, middlePart);
    show(m_EndPart, endPart);
}

void ExitGateShirtGraphic::Describe(Fields<ExitGateShirtGraphic>& fields) {
    fields.Add("m_TargetImage", &ExitGateShirtGraphic::m_TargetImage);
}

void ExitGateShirtGraphic::SetSprite(const std::shared_ptr<Texture>& texture) {
    if (m_TargetImage)
        m_TargetImage->SetTexture(texture);
    // A new picture starts fully opaque, so a caller that wants another alpha must set it after
    // this call.
    SetAlpha(DEFAULT_ALPHA);
}

void ExitGateShirtGraphic::SetAlpha(float alpha) {
    if (m_TargetImage)
        m_TargetImage->SetAlpha(alpha);
}

} // namespace plumette
