/*
 * Gives buttons a pressed look by scaling or moving a target, in two separate families. The first
 * observes notifications and sorts them by event in OnNotify, remembering the sender. The second,
 * in the effects namespace, subscribes to the response events of one button at creation. Both
 * store a rest value and compute the pressed look from it, so repeated presses do not accumulate.
 */
#include "ui/widgets/UIButtonEffects.h"

#include "engine/motion/Tweens.h"
#include "toolkit/timing/DelayCall.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

void UIButtonEffect::Describe(Fields<UIButtonEffect>& fields) {
    fields.Inherit<Observer>().Add("m_Target", &UIButtonEffect::m_Target);
}

void UIButtonEffect::OnCreate() {
    // A subject holds each observer once, so one that is listed already does no harm.
    if (const auto button = GetComponent<UIButton>())
        m_SubjectsList.emplace_back(button);
    // Runs at creation, so derived effects can use the target without setting it themselves.
    if (!m_Target)
        m_Target = &GetTransform();
}

// Ignores subjects that are not buttons, and does nothing for payloads that match none of the four
// events.
void UIButtonEffect::OnNotify(ISubject& subject, const Value& args) {
    auto* button = dynamic_cast<UIButton*>(&subject);
    if (!button)
        return;
    // Stored before the dispatch, so a handler can tell which button called it.
    m_Button = button;
    if (button->IsDown(subject, args))
        OnButtonDown();
    else if (button->IsUp(subject, args))
        OnButtonUp();
    else if (button->IsFired(subject, args))
        OnButtonFire();
    else if (button->IsCanceled(subject, args))
        OnButtonCancel();
}

void UIButtonScaleEffect::Describe(Fields<UIButtonScaleEffect>& fields) {
    fields.Inherit<UIButtonEffect>();
    fields.Add("m_DownScale", &UIButtonScaleEffect::m_DownScale)
        .Add("m_FireScale", &UIButtonScaleEffect::m_FireScale);
}

void UIButtonScaleEffect::OnButtonDown() {
    // Taken once, as a later down event can arrive while the object is still scaled. With scale 2
    // and factor 0.9 each press gives 1.8, not 1.62 on the second.
    if (!m_InitialScale)
        m_InitialScale = GetTransform().LocalScale();
    ScaleBy(m_DownScale);
}

void UIButtonScaleEffect::ScaleBy(Vec3 factor) {
    // An up, fire or cancel that comes before the first press has no scale to return to and is
    // ignored.
    if (m_InitialScale)
        ApplyScale(*m_InitialScale * factor);
}

void UIButtonScaleSmoothEffect::Describe(Fields<UIButtonScaleSmoothEffect>& fields) {
    fields.Inherit<UIButtonScaleEffect>().Add("m_TweenTime", &UIButtonScaleSmoothEffect::m_TweenTime);
}

// Ends the tweens on the target together with the effect that started them.
void UIButtonScaleSmoothEffect::OnDestroy() {
    if (m_Target)
        Tweens::Kill(m_Target.Get());
}

void UIButtonScaleSmoothEffect::ApplyScale(Vec3 scale) {
    Tweens::Scale(*m_Target, scale, m_TweenTime);
}

namespace effects {

void UIButtonEffect::Describe(Fields<UIButtonEffect>& fields) {
    fields.Add("m_Target", &UIButtonEffect::m_Target);
}

// Requires a UIButton on the same object, since its events are used straight away.
void UIButtonEffect::OnCreate() {
    m_Button = GetComponent<UIButton>();
    m_Button->ButtonCancelResponse.Add(this, &UIButtonEffect::OnButtonCancel);
    // Up is wired to the cancel handler, so nothing in this class calls OnButtonUp.
    m_Button->ButtonUpResponse.Add(this, &UIButtonEffect::OnButtonCancel);
    m_Button->ButtonDownResponse.Add(this, &UIButtonEffect::OnButtonDown);
    m_Button->ButtonFiredResponse.Add(this, &UIButtonEffect::OnButtonFire);
    if (!m_Target)
        m_Target = &GetTransform();
}

void UIButtonScaleEffect::Describe(Fields<UIButtonScaleEffect>& fields) {
    fields.Inherit<UIButtonEffect>();
    fields.Add("m_DownScale", &UIButtonScaleEffect::m_DownScale)
        .Add("m_UseScaleByFactor", &UIButtonScaleEffect::m_UseScaleByFactor)
        .Add("m_ScaleByFactor", &UIButtonScaleEffect::m_ScaleByFactor);
}

void UIButtonScaleEffect::OnCreate() {
    // Has to run first, because it fills in the default target whose scale is read next.
    UIButtonEffect::OnCreate();
    m_InitialScale = m_Target->LocalScale();
    // Replaces the configured down scale: a target created at scale 2 with factor 0.9 is pressed
    // to 1.8.
    if (m_UseScaleByFactor)
        m_DownScale = m_InitialScale * m_ScaleByFactor;
}

void UIButtonScaleAndOffsetEffect::Describe(Fields<UIButtonScaleAndOffsetEffect>& fields) {
    fields.Inherit<UIButtonScaleEffect>();
    fields.Add("m_Offset", &UIButtonScaleAndOffsetEffect::m_Offset)
        .Add("m_SetupTiming", &UIButtonScaleAndOffsetEffect::m_SetupTiming);
}

void UIButtonScaleAndOffsetEffect::OnCreate() {
    UIButtonScaleEffect::OnCreate();
    if (m_SetupTiming == eSetupTiming::Create)
        TakeRestPosition();
}

// The later timings suit a target that is moved after creation, as the position found at that
// moment becomes the one that presses return to.
void UIButtonScaleAndOffsetEffect::OnStart() {
    if (m_SetupTiming == eSetupTiming::Start)
        TakeRestPosition();
    else if (m_SetupTiming == eSetupTiming::FrameAfterStart)
        DelayCall::ByOneFrame({this, &UIButtonScaleAndOffsetEffect::TakeRestPosition});
}

void UIButtonScaleAndOffsetEffect::OnButtonDown() {
    Shift(m_Offset);
    UIButtonScaleEffect::OnButtonDown();
}

// The base class routes cancel, fire and up here, so this one override undoes the shift for all
// three.
void UIButtonScaleAndOffsetEffect::Relax() {
    Shift({});
    UIButtonScaleEffect::Relax();
}

void UIButtonScaleAndOffsetEffect::TakeRestPosition() {
    // May run a frame late through the delayed call, hence the check of the target.
    if (m_Target)
        m_InitialPosition = m_Target->LocalPosition();
}

// Does nothing until the rest position is known; presses before that only scale. With rest y 100
// and offset -8 the target goes to 92, however often down repeats.
void UIButtonScaleAndOffsetEffect::Shift(Vec3 fromRest) {
    if (m_InitialPosition)
        m_Target->SetLocalPosition(*m_InitialPosition + fromRest);
}

} // namespace effects
} // namespace plumette
