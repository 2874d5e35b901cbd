#pragma once

#include "framework/flow/View.h"

namespace plumette {

/// The first screen of the run: it starts the studio's splash video, whose own action leads on.
class SplashView : public View {
public:
    void OnViewLoaded(const ValueTable& parameters) override;
};

} // namespace plumette
