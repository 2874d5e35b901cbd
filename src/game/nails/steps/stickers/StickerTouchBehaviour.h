#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/core/Observer.h"
#include "game/GameEnums.h"

namespace plumette {

/// Whether the outline of a sticker, or else the box of a tray's slot, reaches the current nail.
bool IsInsideNailShape(const SceneObject& item);

/// On a placed sticker: removes it when it is let go off the nail. It hears the sticker's controller while
/// that is the active one, and tells its observers of each release as FeedbackData.
class StickerTouchBehaviour : public SubjectObserver {
public:
    static constexpr std::string_view REMOVE_STICKER_SFX =
        "Audio/SFX/Plumette_Nails_SFX_InGame_StickerRemoved";

    static void Describe(Fields<StickerTouchBehaviour>& fields);

    /// One that has arrived right on its outline counts as put there, without being touched again.
    void OnPlaced();
    void OnNotify(ISubject& subject, const Value& args) override;

    /// For a release on the nail.
    AudioClipPtr SFXTouchEnd;

protected:
    void OnCreate() override;

private:
    void OnReleased();
    void Report(eNailActivityChange change, Value value = {});
};

} // namespace plumette
