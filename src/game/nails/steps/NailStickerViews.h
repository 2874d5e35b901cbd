#pragma once

// The two steps that put loose objects on the nail.

#include "game/nails/steps/NailView.h"

namespace plumette {

class CustomStickerOnStageManager;
class NailStickersLayer;

/// Lends one of the nail's layers to the sticker stage for as long as the step is open, and lays a club
/// design's outlines on it.
class StickerStepView : public NailView {
public:
    static void Describe(Fields<StickerStepView>& fields);

    void OnViewLoaded(const ValueTable& parameters) override;
    void OpenView(const ValueTable& parameters) override;

protected:
    static constexpr float kIntroDelaySeconds = 0.5f;

    void OnViewOpened() override;
    void OnViewClosed() override;
    bool FTUXRequirementMet() const override { return IsStepTargetMet(); }

    virtual void PlayIntroVO() = 0;

private:
    void PlaceTray();
    void ApplyPuzzleOutlinesOnNail();
    void OnStickerAdded(const std::string& id);
    void OnStickerRemoved(const std::string& id);

    /// The stage.
    Ref<CustomStickerOnStageManager> m_StickerGameManager;
    Ref<NailStickersLayer> m_NailLayer;
};

/// The step for Plumette and her friends.
class NailCharacterView : public StickerStepView {
public:
    void OnViewLoaded(const ValueTable& parameters) override;

protected:
    void PlayIntroVO() override;
    void PlayStepIdle() override;
};

/// The step for stickers and gems.
class NailStickerView : public StickerStepView {
public:
    void OnViewLoaded(const ValueTable& parameters) override;

protected:
    void PlayIntroVO() override;
    void PlayStepIdle() override;
};

} // namespace plumette
