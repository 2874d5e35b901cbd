#pragma once

#include "ui/widgets/UIButton.h"

namespace plumette {

/// A button that, after its own response, triggers the flow action `m_ActionKey`, if it has one.
class ActionUIButton : public UIButton {
public:
    void OnButtonFire() override;
};

} // namespace plumette
