/*
 * Two players over one driver, which keeps the current clip, its time and its fade. `Begin` leaves
 * the pose and the events to the next `Advance`, so a start that must show at once calls `ShowAt`
 * after it. `OnEnable` begins a clip only when none is current, so one frozen by disabling goes
 * on.
 */
#include "engine/motion/ClipPlayer.h"

namespace plumette {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Inherit<ClipDriver>();
    fields.Add("m_Clips", &ClipPlayer::m_Clips).Add("m_Speeds", &ClipPlayer::m_Speeds);
    fields.Method("Play", &ClipPlayer::Play);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const auto clip = GetClip(name);
    if (clip && !IsPlaying(name)) {
        Begin(clip, seconds);
        // `ShowAt` poses at full weight, which would cut a fade short. A negative speed starts
        // from the clip's end, so that pose comes first.
        if (seconds <= 0)
            ShowAt(ClipSpeed(name) < 0 ? clip->length : 0);
    }
    return clip != nullptr;
}

std::shared_ptr<AnimationClip> ClipPlayer::GetClip(std::string_view name) const {
    return m_Clips ? m_Clips->Find(name) : nullptr;
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const auto clip = GetClip(name);
    return clip ? clip->length : 0;
}

float ClipPlayer::ClipSpeed(std::string_view name) const {
    const auto found = m_Speeds.find(name);
    return found != m_Speeds.end() ? found->second : 1;
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    if (!CurrentClip() && m_Clips)
        Begin(m_Clips->Find(m_Clips->defaultClip));
}

std::vector<std::shared_ptr<AnimationClip>> ClipPlayer::AllClips() const {
    return m_Clips ? m_Clips->clips : std::vector<std::shared_ptr<AnimationClip>>();
}

void ClipPlayer::Animate(float seconds) {
    // The speed is looked up in each update, so `SetClipSpeed` also acts on a clip under way.
    if (CurrentClip())
        Advance(seconds, ClipSpeed(CurrentClip()->name));
}

void TimelinePlayer::Describe(Fields<TimelinePlayer>& fields) {
    fields.Inherit<ClipDriver>();
    fields.Add("m_Timeline", &TimelinePlayer::m_Timeline)
        .Add("m_PlayOnAwake", &TimelinePlayer::m_PlayOnAwake);
    fields.Method("Play", &TimelinePlayer::Play);
}

void TimelinePlayer::Play() {
    Begin(m_Timeline);
    ShowAt(0);
}

void TimelinePlayer::OnEnable() {
    ClipDriver::OnEnable();
    if (m_PlayOnAwake && !CurrentClip())
        Begin(m_Timeline);
}

std::vector<std::shared_ptr<AnimationClip>> TimelinePlayer::AllClips() const {
    // `CheckClips` dereferences each entry, so a null timeline must give an empty list.
    return m_Timeline ? std::vector{m_Timeline} : std::vector<std::shared_ptr<AnimationClip>>();
}

} // namespace plumette
