/*
 * Moves each request through a pending list, the current line and a queue, driven by OnFrame on
 * the audio clock. Play copies the resource and parks it; PendingPass waits out the delay, and
 * Schedule then starts, queues or ignores the line or lets it interrupt. ActivePass ends a line
 * when its time is up, and HandleEnd reports the end, continues a sequence or starts the next
 * queued line. Callbacks run in between and may call the manager again, so Start and HandleEnd
 * update the lists first and the passes loop over copies.
 */
#include "media/voice/VoiceoverManager.h"

#include "base/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/SceneObject.h"
#include "media/audio/AudioManager.h"
#include "media/voice/VoiceoverCollections.h"

namespace plumette {
namespace {

auto IsLineFor(const VoiceoverResource& resource) {
    return [&resource](const std::shared_ptr<ManagedVoiceover>& line) { return line->IsFor(resource); };
}

auto IsEqualTo(const VoiceoverResource& resource) {
    // The test keeps a reference to the resource and dereferences each entry, so the resource must
    // outlive it and the searched list must hold no null.
    return [&resource](const VoiceoverResourcePtr& other) { return *other == resource; };
}

bool IsCollection(const VoiceoverResource& resource) {
    return dynamic_cast<const VoiceoverResourceCollection*>(&resource) != nullptr;
}

} // namespace

void VoiceoverManager::Initialize() {
    SingletonComponent::Initialize();
    Object().SetName("VoiceoverManager");
    m_DefaultAudioSource = AudioManager::Instance().NarratorAudioSource();
    // The mixer's clock may have run long before, for an earlier manager or run: the first step counts
    // from here.
    m_PreviousDspTime = Mixer::Instance().DspTime();
}

void VoiceoverManager::Play(const VoiceoverResourcePtr& resource, const VoiceoverRequest& request) {
    if (!resource)
        return;
    resource->Reset();
    if (const auto pending = std::ranges::find_if(m_PendingVoiceovers, IsLineFor(*resource));
        pending != m_PendingVoiceovers.end()) {
        // A collection answers to whoever asked last.
        if (IsCollection(*resource)) {
            (*pending)->ClearCallbacks();
            (*pending)->AddCallbacks(request);
        }
        return;
    }
    const auto line = std::make_shared<ManagedVoiceover>(
        CopyFor(*resource, request.LocaleOverride), request.Source ? request.Source : m_DefaultAudioSource);
    line->AddCallbacks(request);
    // Even a line without a delay waits here for a PendingPass, so Play never starts it directly.
    m_PendingVoiceovers.push_back(line);
}

VoiceoverResourcePtr VoiceoverManager::CopyFor(const VoiceoverResource& resource,
                                               const std::string& localeOverride) {
    // The search is by value, which is how a request with the original asset finds its earlier
    // copy. Only collections are cached, because they have a place to remember; a plain line gets
    // a fresh copy for each request.
    if (const auto cached = std::ranges::find_if(m_CachedVoiceovers, IsEqualTo(resource));
        cached != m_CachedVoiceovers.end())
        return *cached;
    const VoiceoverResourcePtr copy = SettingsAsset::Copy(resource);
    // The name is part of equality, so the copy must carry it for later lookups to match.
    copy->SetAssetName(resource.Name());
    copy->LocaleOverride = localeOverride;
    if (IsCollection(resource))
        m_CachedVoiceovers.push_back(copy);
    return copy;
}

bool VoiceoverManager::IsPlaying() const {
    return std::ranges::any_of(m_ActiveVoiceovers, &ManagedVoiceover::IsPlaying);
}

void VoiceoverManager::OnFrame() {
    const double now = Mixer::Instance().DspTime();
    // The clock reading is stored even while paused, so the time of a pause is dropped and not
    // caught up later.
    const auto seconds = static_cast<float>(now - std::exchange(m_PreviousDspTime, now));
    if (m_IsPaused)
        return;
    ActivePass(seconds);
    // After the active pass, so that a line that it starts from the queue counts this step as suppressed.
    for (Suppression& suppression : m_DisabledVoiceovers)
        suppression.DisableTime += seconds;
    // A line is held back for one step beyond its length and its disable duration.
    std::erase_if(m_DisabledVoiceovers, [this, seconds](const Suppression& entry) {
        // With 3 s to hold and steps of 0.5 s, the entry goes once DisableTime reaches 3.5.
        // Switching the manager off releases all entries at the next step.
        return !m_IsEnabled || entry.DisableTime >= entry.Seconds + seconds;
    });
    // Runs after the expiry, so a request can start in the same step in which its suppression
    // ends.
    PendingPass(seconds);
}

void VoiceoverManager::ActivePass(float seconds) {
    // A copy, since ending one line can start or remove others. The count below skips a line that
    // an earlier callback has already taken off the active list.
    m_PassBuffer = m_ActiveVoiceovers;
    for (const Line& line : m_PassBuffer) {
        line->PlaybackTime += seconds;
        // While the manager is off, a line is over at its first pass, whatever its length.
        const bool isOver = !m_IsEnabled || !line->Resource() || line->PlaybackTime >= line->PlaybackDuration;
        if (isOver && std::ranges::count(m_ActiveVoiceovers, line) > 0)
            HandleEnd(line, Ending::Finished);
    }
    m_PassBuffer.clear();
}

void VoiceoverManager::PendingPass(float seconds) {
    // Only pending requests wait for this pause, and their own delay does not advance meanwhile. A
    // queued line or the next line of a sequence starts without it.
    m_PostPlaybackDelay = std::max(0.0f, m_PostPlaybackDelay - seconds);
    if (m_PostPlaybackDelay > 0)
        return;
    m_PassBuffer = m_PendingVoiceovers;
    for (const Line& line : m_PassBuffer) {
        // Most of the first step passed before the request, so the test comes before the count.
        const bool isDue =
            !m_IsEnabled || !line->Resource() || line->DelayTime >= line->Resource()->DelayDuration;
        // With a delay of 1 s and steps of 0.5 s the test sees 0, 0.5 and 1, so the line is due on
        // the third pass; without a delay it is due on the first.
        line->DelayTime += seconds;
        // The erase finds nothing when a callback has cancelled the line earlier in this pass.
        if (isDue && std::erase(m_PendingVoiceovers, line) > 0)
            Schedule(line);
    }
    m_PassBuffer.clear();
}

void VoiceoverManager::Schedule(Line line) {
    const VoiceoverResourcePtr resource = line->Resource();
    if (!resource)
        return;
    // Held locally, because OnInterrupted may clear or replace the member.
    const Line current = m_CurrentVoiceover;
    const bool isBusy = current && current->IsPlaying();
    // A sequence with a disable duration of its own is held back by it from its second line on.
    if (IsSuppressed(*resource) || (isBusy && current->IsFor(*resource))) {
        Ignore(line);
    } else if (!isBusy) {
        Start(line);
    } else if (resource->IsQueueable) {
        // Queueable is tested before forced, so a line with both flags waits its turn.
        m_QueuedVoiceovers.push_back(line);
        m_HasQueued = true;
    } else if (resource->IsForced || !current->Resource() ||
               resource->Priority > current->Resource()->Priority) {
        // Equal priority does not interrupt: 6 cuts off 5, while another 5 is ignored unless it is
        // forced.
        current->OnInterrupted();
        // The callback may have ended the line already, and it must not be ended twice.
        if (m_CurrentVoiceover == current) {
            current->Stop();
            HandleEnd(current, Ending::Interrupted);
        }
        Start(line);
    } else {
        Ignore(line);
    }
}

void VoiceoverManager::Start(Line line) {
    const VoiceoverResourcePtr resource = line->Resource();
    // The draw has to come before the clip and the length are read, since both belong to the set's
    // current line.
    if (auto* set = dynamic_cast<RandomVoiceover*>(resource.get()))
        set->GetNextVoiceover();
    if (!resource || !resource->GetAudioClip()) {
        // A line without a clip still reports a start and an end this way, so a caller waiting for
        // OnEnd is not left waiting.
        Ignore(line);
        return;
    }
    m_CurrentVoiceover = line;
    m_ActiveVoiceovers.push_back(line);
    line->HasPlayed = true;
    line->PlaybackTime = 0;
    line->PlaybackDuration = resource->PlaybackDuration();
    // When switched off, the line stays silent but active, and the next ActivePass ends it.
    if (m_IsEnabled)
        line->Play();
    HandleStart(line);
    // A line can start during a pause, for example when StopCurrent moves the queue on.
    if (m_IsPaused)
        line->Pause();
}

void VoiceoverManager::Ignore(Line line) {
    line->OnIgnored();
    const VoiceoverResourcePtr resource = line->Resource();
    if (resource && m_CurrentVoiceover && m_CurrentVoiceover->IsFor(*resource)) {
        // Only the request is over: the line that it asked for plays on.
        line->OnStarted();
        line->OnEnded();
        return;
    }
    HandleStart(line);
    // The ending counts as Finished, so an ignored sequence moves on and offers its next line to
    // Schedule.
    HandleEnd(line, Ending::Finished);
}

void VoiceoverManager::HandleStart(Line line) {
    VoiceoverStarted(*line);
    line->OnStarted();
    if (line->Resource() && line->Resource()->DisableDuration > 0)
        Suppress(*line);
}

void VoiceoverManager::Suppress(const ManagedVoiceover& line) {
    VoiceoverResourcePtr resource = line.Resource();
    const float playbackSeconds = resource->PlaybackDuration();
    const auto* set = dynamic_cast<const RandomVoiceover*>(resource.get());
    if (set && set->DisableMode == RandomVoiceover::eDisableMode::INDIVIDUAL && set->Current())
        resource = set->Current();

    // A 2 s clip with a disable duration of 5 s is held for 7 s. In INDIVIDUAL mode the duration
    // added is that of the drawn line, not of the set.
    const float seconds = playbackSeconds + resource->DisableDuration;
    const auto known =
        std::ranges::find_if(m_DisabledVoiceovers, IsEqualTo(*resource), &Suppression::Resource);
    // A repeat neither restarts nor lengthens a suppression that is already running.
    if (known == m_DisabledVoiceovers.end())
        m_DisabledVoiceovers.push_back({resource, seconds});
}

void VoiceoverManager::HandleEnd(Line line, Ending ending) {
    const VoiceoverResourcePtr resource = line->Resource();
    m_PostPlaybackDelay = resource ? resource->PostPlaybackDelayDuration : 0;
    // A line that was queued twice has now been heard.
    if (std::erase(m_ActiveVoiceovers, line) > 0 && resource)
        CancelQueued(*resource);
    if (m_CurrentVoiceover == line)
        m_CurrentVoiceover = nullptr;

    // By now the line is neither active nor current, so a callback that stops or queries the
    // manager does not meet it again.
    VoiceoverEnded(*line);
    line->OnEnded();
    // After an interruption the queue stays put, because Schedule starts the interrupting line
    // next.
    if (!ContinueSequence(line, ending) && ending != Ending::Interrupted)
        StepQueue();
}

bool VoiceoverManager::ContinueSequence(Line line, Ending ending) {
    const auto sequence = std::dynamic_pointer_cast<VoiceoverSequence>(line->Resource());
    if (!sequence)
        return false;
    // Three lines run through the indexes 0, 1 and 2. At 2 the sequence is done and leaves the
    // cache, so the next request gets a new copy; one that is stopped or interrupted earlier stays
    // cached but goes back to its first line.
    if (ending == Ending::Finished && !sequence->IsCurrentLast()) {
        sequence->Advance();
        // Schedule and not Start, so that a suppression or a line begun by a callback is taken
        // into account.
        Schedule(line);
        return true;
    }
    if (sequence->IsCurrentLast())
        std::erase(m_CachedVoiceovers, line->Resource());
    sequence->Reset();
    return false;
}

void VoiceoverManager::StepQueue() {
    if (m_QueuedVoiceovers.empty()) {
        // The flag lets OnQueueEmpty fire once, at the first end handled after the queue has
        // drained.
        if (std::exchange(m_HasQueued, false))
            OnQueueEmpty();
    } else if (!IsPlaying()) {
        const Line next = m_QueuedVoiceovers.front();
        // Removed before Start, whose callbacks may change the queue.
        m_QueuedVoiceovers.erase(m_QueuedVoiceovers.begin());
        Start(next);
    }
}

void VoiceoverManager::Stop() {
    for (const Line& line : std::exchange(m_ActiveVoiceovers, {})) {
        line->Stop();
        if (!IsCached(*line))
            line->Destroy();
    }
    ClearDelayed();
    ClearQueued();
    // Comes after the queue is cleared, so HandleEnd finds no waiting line to start.
    StopCurrent();
}

void VoiceoverManager::Stop(const VoiceoverResourcePtr& resource) {
    if (!resource) {
        Log::Warning("Passed null resource into Stop()");
        return;
    }
    for (const Line& line : m_ActiveVoiceovers) {
        if (line->IsFor(*resource))
            line->Stop();
    }
    std::erase_if(m_ActiveVoiceovers, IsLineFor(*resource));
    Cancel(*resource);
}

void VoiceoverManager::StopCurrent() {
    if (const Line current = m_CurrentVoiceover) {
        current->Stop();
        // Stopped does not carry a sequence on as Finished would, yet it lets the queue move,
        // unlike Interrupted.
        HandleEnd(current, Ending::Stopped);
    }
}

void VoiceoverManager::OnAppPause(bool paused) {
    // A pause that was already in force is not marked, so the app's return leaves it standing. A
    // loss of focus followed by an app pause also acts only once.
    if (paused && !m_IsPaused) {
        m_IsPausedOnAction = true;
        Pause();
    } else if (!paused && std::exchange(m_IsPausedOnAction, false)) {
        Resume();
    }
}

void VoiceoverManager::Pause() {
    m_IsPaused = true;
    // A copy, since pause callbacks may change the list.
    for (const Line& line : Lines(m_ActiveVoiceovers))
        line->Pause();
}

void VoiceoverManager::Resume() {
    // A minimised game runs no frames to skip the time of the pause in.
    if (std::exchange(m_IsPaused, false))
        m_PreviousDspTime = Mixer::Instance().DspTime();
    for (const Line& line : Lines(m_ActiveVoiceovers))
        line->Resume();
}

void VoiceoverManager::Cancel(const VoiceoverResource& resource) {
    CancelDelayed(resource);
    CancelQueued(resource);
}

void VoiceoverManager::CancelDelayed(const VoiceoverResource& resource) {
    std::erase_if(m_PendingVoiceovers, IsLineFor(resource));
}

void VoiceoverManager::CancelQueued(const VoiceoverResource& resource) {
    std::erase_if(m_QueuedVoiceovers, IsLineFor(resource));
}

void VoiceoverManager::ClearCached() {
    // The lines are destroyed before the lists are cleared, because IsCached reads those lists.
    for (const Line& line : AllLines()) {
        if (IsCached(*line))
            line->Destroy();
    }
    m_CachedVoiceovers.clear();
    m_DisabledVoiceovers.clear();
}

void VoiceoverManager::ClearSpecificVOFromCache(const VoiceoverResource& resource) {
    for (const Line& line : AllLines()) {
        if (line->IsFor(resource) && IsCached(*line))
            line->Destroy();
    }
    std::erase_if(m_CachedVoiceovers, IsEqualTo(resource));
    std::erase_if(m_DisabledVoiceovers,
                  [&](const Suppression& entry) { return *entry.Resource == resource; });
}

void VoiceoverManager::UnloadAllVoiceovers(bool unloadUnusedAssets) {
    // HandleEnd is bypassed, so VoiceoverEnded is not raised and no queued line gets its turn.
    if (const Line current = std::exchange(m_CurrentVoiceover, nullptr))
        current->Stop();
    for (const Line& line : std::exchange(m_ActiveVoiceovers, {}))
        line->Destroy();
    ClearDelayed();
    ClearQueued();
    ClearCached();
    if (unloadUnusedAssets)
        Resources::UnloadUnused();
}

void VoiceoverManager::AddCallback(std::string_view clipName, const VoiceoverRequest& callbacks) {
    if (const Line line = FindByClipName(clipName)) {
        line->AddCallbacks(callbacks);
        return;
    }
    Log::Warning("The VO: {} is not currently playing, pending, or queued. VO OnEnd fired immediately.",
                 clipName);
    callbacks.OnEnd(nullptr);
}

void VoiceoverManager::RemoveCallback(std::string_view clipName, const VoiceoverRequest& callbacks) {
    if (const Line line = FindByClipName(clipName))
        line->RemoveCallbacks(callbacks);
}

void VoiceoverManager::ClearCallbacks(const VoiceoverResource& resource) {
    if (const auto* collection = dynamic_cast<const VoiceoverResourceCollection*>(&resource)) {
        // Nested groups are followed down to plain resources, whose own names are then matched
        // against clip names.
        for (const VoiceoverResourcePtr& element : collection->Voiceovers) {
            if (element)
                ClearCallbacks(*element);
        }
    } else if (const Line line = FindByClipName(resource.Name())) {
        line->ClearCallbacks();
    }
}

bool VoiceoverManager::IsSuppressed(const VoiceoverResource& resource) const {
    return std::ranges::any_of(m_DisabledVoiceovers, IsEqualTo(resource), &Suppression::Resource);
}

bool VoiceoverManager::IsCached(const ManagedVoiceover& line) const {
    const VoiceoverResourcePtr& resource = line.Resource();
    return resource &&
           (std::ranges::any_of(m_CachedVoiceovers, IsEqualTo(*resource)) || IsSuppressed(*resource));
}

VoiceoverManager::Lines VoiceoverManager::AllLines() const {
    // Active lines come first, so FindByClipName prefers one of them to a waiting line with the
    // same clip.
    Lines lines = m_ActiveVoiceovers;
    lines.insert(lines.end(), m_PendingVoiceovers.begin(), m_PendingVoiceovers.end());
    lines.insert(lines.end(), m_QueuedVoiceovers.begin(), m_QueuedVoiceovers.end());
    return lines;
}

VoiceoverManager::Line VoiceoverManager::FindByClipName(std::string_view clipName) const {
    for (const Line& line : AllLines()) {
        // A random set that has not drawn yet draws when asked for its clip, so this lookup can
        // change its state.
        const AudioClipPtr clip = line->Resource() ? line->Resource()->GetAudioClip() : nullptr;
        if (clip && clip->Name() == clipName)
            return line;
    }
    return nullptr;
}

} // namespace plumette
