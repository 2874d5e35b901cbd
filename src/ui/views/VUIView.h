#pragma once

#include "framework/flow/View.h"
#include "ui/elements/VUICanvas.h"
#include "ui/styles/VUIStyleResource.h"
#include "ui/views/ViewParameterKeys.h"

namespace plumette {

/// Base of the screens made of canvas controls. It styles them, and they take touches and keys only while
/// the view is open and has the focus. `m_Canvas` and `m_EventSystem` are the first under it, unless given.
class VUIView : public View {
public:
    using FlowParameterKeys = ViewParameterKeys;

    static constexpr const char* DEFAULT_STYLE_RESOURCE_PATH = "UI/Styles/DefaultStyle";
    static constexpr const char* DEBUG_TAG = "VeltoUI";

    static void Describe(Fields<VUIView>& fields);
    /// The style that the value is or names, or else the application's, or else the default one.
    static StylePtr ParseStyleResource(const Value& value);

    /// Restyles what lies under the view, without replacing `m_Style`.
    void SetStyle(const StylePtr& style) { ApplyStyle(style, Object()); }

    void OnViewLoaded(const ValueTable& parameters) override;

protected:
    /// T's default when there is none. Throws InvalidCast for a value of another type.
    template <class T>
    T GetParameterValue(std::string_view key) const {
        const Value value = GetParameter(key);
        return value.IsNull() ? T{} : value.As<T>();
    }

    static void SetCanvasTouchable(VUICanvas* canvas, bool isTouchable);
    static void SetEventSystemActive(VUIEventSystem* eventSystem, bool isActive);

    void OnCreate() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnFocusLost() override;

    StylePtr m_Style;
    Ref<VUICanvas> m_Canvas;
    Ref<VUIEventSystem> m_EventSystem;

private:
    void SetTakesInput(bool takesInput);
};

} // namespace plumette
