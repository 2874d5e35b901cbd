#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/scene/MethodCall.h"

namespace plumette::canvas {

/// A control that is clicked by a tap or the submit key. `onClick` lists calls to make in data.
class Button : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

    Event<> Clicked;

private:
    void Click();

    std::vector<MethodCall> m_OnClick;
};

} // namespace plumette::canvas
