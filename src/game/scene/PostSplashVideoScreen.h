#pragma once

#include "framework/flow/View.h"

namespace plumette {

/// Follows the splash video with a black screen, and passes the flow on as soon as it can.
class PostSplashVideoScreen : public View {
public:
    static void Describe(Fields<PostSplashVideoScreen>& fields);

protected:
    void OnFrame() override;

private:
    std::string m_ActionToTrigger;
};

} // namespace plumette
