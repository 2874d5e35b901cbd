#pragma once

#include "base/Event.h"

namespace plumette {

/// What buttons and toggles have in common, for button effects. Raised only while it is interactable.
class IVUIButton {
public:
    virtual ~IVUIButton() = default;

    Event<IVUIButton&> Deselected;
    Event<IVUIButton&> Pressed;
    Event<IVUIButton&> Released;
    Event<IVUIButton&> Selected;
};

} // namespace plumette
