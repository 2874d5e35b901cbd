#pragma once

// Components that change a UIButton's object while it is pressed. Those at the top observe any number of
// buttons; those in `effects` hook into the responses of the button on their own object.

#include "framework/core/Observer.h"

namespace plumette {

class UIButton;

/// Observes the button on its own object, besides those that its data lists.
class UIButtonEffect : public Observer {
public:
    static void Describe(Fields<UIButtonEffect>& fields);

    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnCreate() override;
    virtual void OnButtonDown() {}
    virtual void OnButtonUp() {}
    virtual void OnButtonFire() {}
    virtual void OnButtonCancel() {}

    /// Its own object, unless set.
    Ref<Transform> m_Target;
    /// The last one that notified.
    Ref<UIButton> m_Button;
};

/// Multiplies the scale that its own object had at the first press.
class UIButtonScaleEffect : public UIButtonEffect {
public:
    static void Describe(Fields<UIButtonScaleEffect>& fields);

protected:
    void OnButtonDown() override;
    void OnButtonUp() override { ScaleBy(Vec3(1)); }
    void OnButtonFire() override { ScaleBy(m_FireScale); }
    void OnButtonCancel() override { ScaleBy(Vec3(1)); }
    virtual void ApplyScale(Vec3 scale) { m_Target->SetLocalScale(scale); }

private:
    void ScaleBy(Vec3 factor);

    Vec3 m_DownScale{1};
    Vec3 m_FireScale{1};
    std::optional<Vec3> m_InitialScale;
};

/// The same scales, reached by a tween.
class UIButtonScaleSmoothEffect : public UIButtonScaleEffect {
public:
    static void Describe(Fields<UIButtonScaleSmoothEffect>& fields);

protected:
    void OnDestroy() override;
    void ApplyScale(Vec3 scale) override;

private:
    float m_TweenTime = 0.2f;
};

namespace effects {

/// A finger that moves off the button counts as a cancel.
class UIButtonEffect : public Component {
public:
    static void Describe(Fields<UIButtonEffect>& fields);

protected:
    void OnCreate() override;
    virtual void OnButtonCancel() = 0;
    virtual void OnButtonDown() = 0;
    virtual void OnButtonFire() = 0;
    virtual void OnButtonUp() = 0;

    /// Its own object, unless set.
    Ref<Transform> m_Target;
    Ref<UIButton> m_Button;
};

/// Gives the target `m_DownScale`, or `m_ScaleByFactor` times the scale that it was created with.
class UIButtonScaleEffect : public UIButtonEffect {
public:
    static void Describe(Fields<UIButtonScaleEffect>& fields);

    void ResetSize() { m_Target->SetLocalScale(m_InitialScale); }

protected:
    void OnCreate() override;
    void OnButtonDown() override { m_Target->SetLocalScale(m_DownScale); }
    void OnButtonCancel() override { Relax(); }
    void OnButtonFire() override { Relax(); }
    void OnButtonUp() override { Relax(); }
    virtual void Relax() { ResetSize(); }

private:
    Vec3 m_DownScale{1};
    bool m_UseScaleByFactor = false;
    float m_ScaleByFactor = 1;
    Vec3 m_InitialScale{1};
};

/// Also shifts the target.
class UIButtonScaleAndOffsetEffect : public UIButtonScaleEffect {
public:
    /// When the target's rest position is taken.
    enum class eSetupTiming { Create, Start, FrameAfterStart };
    BOOST_DESCRIBE_NESTED_ENUM(eSetupTiming, Create, Start, FrameAfterStart)

    static void Describe(Fields<UIButtonScaleAndOffsetEffect>& fields);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnButtonDown() override;
    void Relax() override;

private:
    void TakeRestPosition();
    void Shift(Vec3 fromRest);

    Vec3 m_Offset{};
    eSetupTiming m_SetupTiming = eSetupTiming::Create;
    std::optional<Vec3> m_InitialPosition;
};

} // namespace effects
} // namespace plumette
