/*
 * Starts the movie held in the m_Video field as soon as the flow reports the view as loaded.
 */
#include "framework/flow/SplashView.h"

#include "media/video/movies/MovieResources.h"
#include "media/video/movies/NativeMoviePlayer.h"

namespace plumette {

void SplashView::Describe(Fields<SplashView>& fields) {
    fields.Inherit<View>().Add("m_Video", &SplashView::m_Video);
}

void SplashView::OnViewLoaded(const ValueTable& /*parameters*/) {
    NativeMoviePlayer::Play(m_Video);
}

} // namespace plumette
