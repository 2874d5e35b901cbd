#pragma once

#include "engine/scene/Component.h"

namespace plumette {

/// Keeps its object active only while the internet can be reached.
class ToggleInternet : public Component {
protected:
    void OnCreate() override;

private:
    void OnReachabilityChanged(bool isReachable);
};

} // namespace plumette
