#pragma once

// The movie screen's own buttons. They get touches only while the device's player is not taking them.

#include "framework/core/Observer.h"
#include "ui/widgets/UIButton.h"

namespace plumette {

/// A tap anywhere shows or hides its button; without one, the tap stops the movie.
class NativeMoviePlayerComponent : public Observer, public ITappable {
public:
    static void Describe(Fields<NativeMoviePlayerComponent>& fields);

    bool OnTapped(const TouchEvent& touch) override;
    void SetButtonVisiblility(bool state);
    void InitSkipButton();
    void UnregisterTouches() { m_TappableComponent.reset(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { UnregisterTouches(); }
    bool TakesTaps() const;

    /// To be heard, it must also be among the subjects.
    Ref<UIButton> m_Button;
    bool m_IsButtonAlwaysVisible = false;
    bool m_ShowButtonAtStart = false;
    bool m_UseSkipButton = false;
    bool m_UseFullScreenTransparentButton = false;

private:
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    std::optional<TappableComponent> m_TappableComponent;
};

/// Its button calls the movie screen's action hook.
class NativeMoviePlayerActionComponent : public NativeMoviePlayerComponent {
public:
    void OnNotify(ISubject& subject, const Value& args) override;
};

/// Its button, or a tap anywhere, skips the movie once its timer has run out.
class NativeMoviePlayerSkipComponent : public NativeMoviePlayerComponent {
public:
    static void Describe(Fields<NativeMoviePlayerSkipComponent>& fields);

    void Skip();
    void OnNotify(ISubject& subject, const Value& args) override;
    bool OnTapped(const TouchEvent& touch) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Transform> m_LandscapeButtonAnchor;
    Ref<Transform> m_PortraitButtonAnchor;
    float m_SkipTimer = 0;
};

/// A skip button with no picture of its own: on this platform the device's player draws one.
class NativeMoviePlayerSkipButton : public UIButton {
public:
    /// Puts it back where it was made.
    void Init(bool isButtonVisible);

protected:
    void OnCreate() override;

private:
    Vec3 m_DefaultLocalPosition{};
    Vec3 m_DefaultLocalScale{1};
};

} // namespace plumette
