#include "framework/flow/SplashView.h"

#include "framework/flow/FlowManager.h"

namespace plumette {

void SplashView::OnViewLoaded(const ValueTable& /*parameters*/) {
    // TODO(video): play the field m_Video through NativeMoviePlayer in place of this.
    FlowManager::Instance().TriggerAction("GO_TO_MAIN_MENU");
}

} // namespace plumette
