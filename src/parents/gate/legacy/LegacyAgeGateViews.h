#pragma once

// The older gate screens, which put their controller together as they wake. What they choose then holds
// only until the controller starts with the configured kind; a request's parameters apply after that.

#include "parents/gate/AgeGateView.h"

namespace plumette {

class TextMesh;
class UIButton;

class LegacyAgeGateView : public AgeGateView {
public:
    static void Describe(Fields<LegacyAgeGateView>& fields);

protected:
    virtual AgeGate::eChallengeType GetChallengeType() const = 0;
    virtual void ConfigureChallenge() {}
    // Called besides the usual handling of the result.
    virtual void OnCancelled() {}
    virtual void OnFailed() {}
    virtual void OnSuccess() {}

    void OnCreate() override;

private:
    void OnResultReceived(AgeGate::eResult result);

    Ref<UIButton> m_CloseButton;
    Ref<UIButton> m_FullScreenCloseButton;
    Ref<SceneObject> m_LeavingNote;
    int m_NbFailsAllowed = 1;
};

/// One with a number keypad. The template Parents/LegacyGate has all that it needs.
class NumberAgeGateView : public LegacyAgeGateView {
public:
    static void Describe(Fields<NumberAgeGateView>& fields);

protected:
    void OnCreate() override;

private:
    Ref<TextMesh> m_CodeText;
    Ref<TextMesh> m_InputText;
    std::vector<Ref<UIButton>> m_NumberPadButtons;
};

class BirthYearAgeGateView : public NumberAgeGateView {
protected:
    AgeGate::eChallengeType GetChallengeType() const override { return AgeGate::eChallengeType::BIRTH_YEAR; }
};

class MultiplicationAgeGateView : public NumberAgeGateView {
protected:
    AgeGate::eChallengeType GetChallengeType() const override {
        return AgeGate::eChallengeType::MULTIPLICATION;
    }
};

class SequenceAgeGateView : public NumberAgeGateView {
public:
    static void Describe(Fields<SequenceAgeGateView>& fields);

protected:
    AgeGate::eChallengeType GetChallengeType() const override { return AgeGate::eChallengeType::SEQUENCE; }
    void ConfigureChallenge() override;

private:
    int m_InputLength = 4;
};

class YearsAgeOldGateView : public NumberAgeGateView {
public:
    static void Describe(Fields<YearsAgeOldGateView>& fields);

protected:
    AgeGate::eChallengeType GetChallengeType() const override { return AgeGate::eChallengeType::AGE; }
    void ConfigureChallenge() override;

private:
    int m_MinimumAge = 13;
};

} // namespace plumette
