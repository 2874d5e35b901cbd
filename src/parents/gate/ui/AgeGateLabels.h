#pragma once

// The gate's texts, and the picture on an exit gate's key.

#include "parents/gate/ui/AgeGateInterfaces.h"
#include "ui/elements/VUIImage.h"
#include "ui/text/VUIText.h"

namespace plumette {

class AgeGateLabels : public Component, public IAgeGateLabels {
public:
    static void Describe(Fields<AgeGateLabels>& fields);

    std::string GetValue(Line line) const override;
    void SetValue(Line line, const std::string& value) override;
    /// Null when the screen has no such line.
    VUIText* TextOf(Line line) const;

private:
    Ref<VUIText> m_ChallengePromptText;
    Ref<VUIText> m_TitleText;
    Ref<VUIText> m_TopTitleText;
    Ref<VUIText> m_MiddleTitleText;
    Ref<VUIText> m_BottomTitleText;
    Ref<VUIText> m_UserInputText;
};

/// The exit gate's question, in four pieces.
class ExitGateTitleText : public Component {
public:
    static void Describe(Fields<ExitGateTitleText>& fields);

    /// "[APP_NAME]" in the first part stands for the app's name.
    void SetText(const std::string& firstPart, const std::string& appName, const std::string& middlePart,
                 const std::string& endPart);

private:
    Ref<canvas::Label> m_FirstPartText;
    Ref<canvas::Label> m_AppName;
    Ref<canvas::Label> m_MiddlePart;
    Ref<canvas::Label> m_EndPart;
};

/// The print on a T-shirt key.
class ExitGateShirtGraphic : public Component {
public:
    static constexpr float DEFAULT_ALPHA = 1;

    static void Describe(Fields<ExitGateShirtGraphic>& fields);

    void SetSprite(const std::shared_ptr<Texture>& texture);
    void SetAlpha(float alpha);

private:
    Ref<VUIImage> m_TargetImage;
};

} // namespace plumette
