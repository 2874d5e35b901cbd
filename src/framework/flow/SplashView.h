#pragma once

#include "framework/flow/View.h"

namespace plumette {

class VideoResource;

/// The first screen of the run: it starts the studio's splash video, whose own action leads on.
class SplashView : public View {
public:
    static void Describe(Fields<SplashView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;

private:
    std::shared_ptr<VideoResource> m_Video;
};

} // namespace plumette
