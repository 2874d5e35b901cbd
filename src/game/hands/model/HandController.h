#pragma once

#include "base/Event.h"
#include "base/Math.h"
#include "framework/core/Observer.h"
#include "game/GameEnums.h"
#include "game/hands/model/HandData.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace plumette {

class BaseHand;
class DesignTelemetry;
class Nail;
struct NailData;

/// The hand or foot being designed, with its five nails and their progress. It zooms by moving and scaling
/// the hand, never the camera, and notifies its observers just before each zoom.
class HandController : public SubjectObserver {
public:
    enum class eViewState { NAIL_VIEW, HAND_VIEW };
    using Nails = std::map<eFingerType, Ref<Nail>>;

    // What the design steps zoom with. A greater level gives a smaller nail.
    static constexpr float kNailZoomLevel = 2;
    static constexpr float kZoomDuration = 0.75f;

    /// The controller of the design in progress. Throws when there is none.
    static HandController& Current();

    HandController();
    ~HandController() override;

    Ref<BaseHand> HandInstance() const { return m_HandInstance; }
    /// Null while no hand is loaded.
    HandData* GetHandData() { return m_HandData ? &*m_HandData : nullptr; }
    const Nails& NailInstance() const { return m_NailInstance; }
    /// Throws before the nails are built.
    NailData& GetNailData(eFingerType finger) const;
    eViewState ViewState() const { return m_ViewState; }

    /// Indices count the nails from left to right as they are shown.
    eFingerType NailTypeFromIndex(int index) const;
    int CurrentNailIndex() const { return m_CurrentNailIndex; }
    /// Clamped to the five nails.
    void SetCurrentNailIndex(int index);
    void IncrementNailIndex();
    void ResetNailIndex() { m_CurrentNailIndex = 0; }
    eFingerType CurrentNailType() const { return NailTypeFromIndex(m_CurrentNailIndex); }
    /// Null before the nails are built.
    Ref<Nail> CurrentNailInstance() const;
    NailData& CurrentNailData() const { return GetNailData(CurrentNailType()); }

    // Both in index order.
    std::vector<Ref<Nail>> AllUnmodifiedNails() const;
    std::vector<Ref<Nail>> AllIncompleteNails() const;
    bool AreAllNailsModified() const;

    /// Unless `unloadNails`, the nails of a loaded hand move to the new one with their paint, shape and
    /// progress.
    Ref<BaseHand> LoadHand(eExtremityVisualType visualType, eExtremityType extremityType, bool unloadNails);
    /// The templates that LoadHand copies for such a hand, with its nails: made ahead, they cost it nothing.
    static std::vector<std::string> TemplatePaths(eExtremityVisualType visualType,
                                                  eExtremityType extremityType);
    void UnloadHand();
    void ShowHand(bool isShowing);
    void ShowNails(bool areShowing);
    void SetShapeOnAllNails(int shapeIndex);
    void SetToneOnAllNails(int toneIndex);
    /// Of the model and of the bare nails.
    void SetSkinTone(int toneIndex);

    // Between these two, the nails and their stickers take no touches.
    /// A nail that has lost a layer is reported, and the transition goes on.
    void OnTransitionStarted();
    void OnTransitionEnded();

    /// Also fades to that finger's close-up picture.
    void ZoomOnCurrentFinger(float duration, float zoomLevel, Callback<float> onProgress = {},
                             Callback<> onComplete = {});
    /// In the nail view already, it only calls `onComplete`.
    void ZoomOnFinger(float duration, float zoomLevel, eFingerType nailType, Callback<float> onProgress,
                      Callback<> onComplete, bool useNailAnchors, bool playZoomAudio);
    void ZoomOnHand(float duration, Callback<float> onProgress = {}, Callback<> onComplete = {},
                    bool playZoomAudio = true, bool ignoreXOffset = false);
    /// At once and silently: the whole hand, in the middle of the screen.
    void CenterHand() { ZoomOnHand(0, {}, {}, false, true); }
    void MoveHand(Vec3 endPosition, float endAngle, Vec3 endScale, float duration, Callback<float> onProgress,
                  Callback<> onComplete, bool playZoomAudio);

    /// Covers the nail with one polish. False for an unknown colour or a nail that cannot be painted.
    bool TryFillCanvas(const std::string& colorID, Nail& nail);
    /// Covers the current nail with the polish that the club design asks for.
    bool TryFillCanvas();
    /// Does nothing in free style. With `checkRequirement`, only a nail whose polish is met gets filled.
    void AutoCompleteCanvas(bool checkRequirement);

    void GameStarted(int levelNumber);
    void NailStarted(eFingerType finger);
    void LogNailComplete(eFingerType finger);
    void LogHomeButton(const std::string& location, bool isNailStep);
    DesignTelemetry& Telemetry() const { return *m_Telemetry; }

protected:
    void OnDestroy() override;

private:
    void LoadNails(eExtremityType extremityType);
    void SeatNail(Nail& nail, eFingerType finger);
    std::vector<Ref<Nail>> NailsWithout(bool NailData::*flag) const;
    void SetNailsTouchable(bool touchable);

    Ref<BaseHand> m_HandInstance;
    std::optional<HandData> m_HandData;
    Nails m_NailInstance;
    std::map<eFingerType, std::shared_ptr<NailData>> m_NailData;
    int m_CurrentNailIndex = 0;
    eViewState m_ViewState = eViewState::HAND_VIEW;
    std::shared_ptr<DesignTelemetry> m_Telemetry;
};

} // namespace plumette
