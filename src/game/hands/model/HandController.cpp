/*
 * Loads a hand or foot with its nails, seats the nails on the hand's anchors, and moves the hand
 * between a view of the whole and a view of one finger. LoadHand fills m_HandInstance, m_HandData,
 * m_NailInstance and m_NailData, UnloadHand empties them together, and most other methods need a
 * loaded hand. The zoom methods record the new m_ViewState, notify the observers and leave the
 * movement to the TransitionController, while BaseHand fades the pictures. Polish can also be
 * filled in automatically, and telemetry calls are passed on to DesignTelemetry.
 */
#include "game/hands/model/HandController.h"

#include "base/TypeName.h"
#include "engine/input/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "framework/core/Veltolog.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/Challenge.h"
#include "game/hands/challenges/ChallengeManager.h"
#include "game/hands/model/DesignTelemetry.h"
#include "game/hands/photo/PictureHand.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/layers/NailStickersLayer.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/nails/polish/PlumetteCanvasEvaluation.h"
#include "game/scene/motion/TransitionController.h"
#include "game/trays/stickers/Sticker.h"
#include "media/audio/AudioManager.h"
#include "telemetry/core/VeltoTelemetry.h"

#include <fmt/format.h>

namespace plumette {
namespace {

using NailActivityUtilities::kNumberOfFingers;

constexpr float kHandDepthOffset = -2;
constexpr float kNailDepthOffset = -1;
constexpr const char* kNailAnchorContainer = "Container";
constexpr const char* kFingerZoomIn = "Plumette_Nails_SFX_InGame_ZoomIn";
constexpr const char* kFingerZoomOut = "Plumette_Nails_SFX_InGame_ZoomOut";

std::string HandTemplatePath(eExtremityVisualType visualType, eExtremityType extremity) {
    // If the extremity's text were "Hand", the model would be at
    // "Extremities/Prefabs/Hand/ModelHand" and the photo version at
    // "Extremities/Prefabs/Hand/PhotoHand".
    return fmt::format("Extremities/Prefabs/{0}/{1}{0}", ExtremityUtilities::ToFormatedString(extremity),
                       visualType == eExtremityVisualType::PHOTO ? "Photo" : "Model");
}

std::string NailTemplatePath(eExtremityType extremity, eFingerType finger) {
    return "Nails/Prefabs/" + ExtremityUtilities::NailTemplateName(extremity, finger);
}

template <class T>
Ref<T> InstantiateAs(const std::string& path, SceneObject& parent) {
    const Ref<SceneObject> source = Templates::Find(path);
    // A missing template gives null, which LoadHand and LoadNails both handle.
    return source ? Instantiate(*source, &parent)->GetComponent<T>() : nullptr;
}

// Turns counterclockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
Vec2 Rotated(Vec2 vector, float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

void Reposition(Transform& hand, TransitionController::Pose to, float duration, Callback<float> onProgress,
                Callback<> onComplete) {
    // The movement starts from the pose the hand has now, so a new one can take over from wherever
    // the last one left it.
    PersistantObjectManager::Instance().GetTransitionController().Reposition(
        hand, TransitionController::Pose::Of(hand), to, duration, std::move(onProgress),
        std::move(onComplete));
}

} // namespace

HandController& HandController::Current() {
    return *PersistantObjectManager::Instance().GetHandController();
}

HandController::HandController() : m_Telemetry(std::make_shared<DesignTelemetry>()) {}
HandController::~HandController() = default;

void HandController::OnDestroy() {
    SubjectObserver::OnDestroy();
    // The manager may already be gone when this object is destroyed, so it is checked before
    // Instance() is used.
    if (!ChallengeManager::IsInstanceNull())
        ChallengeManager::Instance().ResetActivityPayoffInformation();
}

NailData& HandController::GetNailData(eFingerType finger) const {
    // Throws std::out_of_range when no nails have been loaded, since LoadNails creates the
    // entries.
    return *m_NailData.at(finger);
}

eFingerType HandController::NailTypeFromIndex(int index) const {
    // A left hand is mirrored, so its indices run the other way: with five fingers, index 1 gives
    // finger 5 - 1 - 1 = 3. Without hand data the index is used as it is.
    return static_cast<eFingerType>(m_HandData && m_HandData->IsLeft ? kNumberOfFingers - 1 - index : index);
}

void HandController::SetCurrentNailIndex(int index) {
    // Out-of-range values stop at the nearest end here, whereas IncrementNailIndex wraps from the
    // last finger to the first.
    m_CurrentNailIndex = std::clamp(index, 0, kNumberOfFingers - 1);
}

void HandController::IncrementNailIndex() {
    m_CurrentNailIndex = (m_CurrentNailIndex + 1) % kNumberOfFingers;
}

Ref<Nail> HandController::CurrentNailInstance() const {
    const auto found = m_NailInstance.find(CurrentNailType());
    return found == m_NailInstance.end() ? nullptr : found->second;
}

// Goes by index and not by map order, so the result is mirrored for a left hand as well. Fingers
// without a nail are left out.
std::vector<Ref<Nail>> HandController::NailsWithout(bool NailData::*flag) const {
    std::vector<Ref<Nail>> nails;
    for (int index = 0; index < kNumberOfFingers; ++index) {
        const auto found = m_NailInstance.find(NailTypeFromIndex(index));
        if (found != m_NailInstance.end() && !(GetNailData(found->first).*flag))
            nails.push_back(found->second);
    }
    return nails;
}

std::vector<Ref<Nail>> HandController::AllUnmodifiedNails() const {
    return NailsWithout(&NailData::IsModified);
}

std::vector<Ref<Nail>> HandController::AllIncompleteNails() const {
    return NailsWithout(&NailData::IsCompleted);
}

bool HandController::AreAllNailsModified() const {
    // Also true when no nail is loaded, because the list is then empty.
    return AllUnmodifiedNails().empty();
}

// Works in two ways. With nails to keep, the new hand takes them over from the old one; otherwise
// everything is unloaded first and fresh nails are made.
Ref<BaseHand> HandController::LoadHand(eExtremityVisualType visualType, eExtremityType extremityType,
                                       bool unloadNails) {
    const bool keepNails = !unloadNails && m_HandInstance && !m_NailInstance.empty();
    if (!keepNails)
        UnloadHand();
    const auto hand = InstantiateAs<BaseHand>(HandTemplatePath(visualType, extremityType), Object());
    if (!hand)
        return m_HandInstance;
    // The new hand must be in m_HandInstance before any nail is seated, because SeatNail looks up
    // its anchors there.
    const Ref<BaseHand> oldHand = std::exchange(m_HandInstance, hand);
    hand->GetTransform().SetLocalPosition({Vec2(hand->GetTransform().LocalPosition()), kHandDepthOffset});

    // Copied before Load, which may overwrite the shape and tone that kept nails are wearing.
    const HandData before = m_HandData.value_or(HandData{});
    m_HandData = before;
    m_HandData->Load(extremityType);
    // Data stored for the other kind of picture does not fit this one, so it gives way to the
    // defaults.
    if (m_HandData->VisualType != visualType)
        m_HandData->ResetToDefaults(visualType, extremityType);
    if (const auto pictureHand = hand.As<PictureHand>()) {
        m_HandData->LoadPhotoOrientation();
        pictureHand->SetHandFlip(m_HandData->IsLeft);
    }

    if (!keepNails) {
        // Must come before LoadNails, which gives the new nails this shape.
        m_HandData->ResetNailShape();
        LoadNails(extremityType);
        return hand;
    }
    // Kept nails still wear the old shape and tone, so the data is brought back in line with them.
    m_HandData->ShapeIndex = before.ShapeIndex;
    m_HandData->ColorTone = before.ColorTone;
    // The nails are children of the old hand and would be destroyed with it, so they move to the
    // new one first.
    for (const auto& [finger, nail] : m_NailInstance) {
        SeatNail(*nail, finger);
        nail->ResetTransform();
    }
    // Hidden first, so that the two hands are not seen together however soon Destroy takes effect.
    oldHand->Object().SetActive(false);
    Destroy(&oldHand->Object());
    return hand;
}

std::vector<std::string> HandController::TemplatePaths(eExtremityVisualType visualType,
                                                       eExtremityType extremityType) {
    std::vector<std::string> paths{HandTemplatePath(visualType, extremityType)};
    for (const auto& [finger, name] : Enumerators<eFingerType>()) {
        // Fingers may share a nail template, so a path that is already listed is not added twice.
        if (std::string path = NailTemplatePath(extremityType, finger); !std::ranges::count(paths, path))
            paths.push_back(std::move(path));
    }
    return paths;
}

void HandController::LoadNails(eExtremityType extremityType) {
    for (const auto& [finger, name] : Enumerators<eFingerType>()) {
        // The data is created even if the template is missing, so a finger can have data but no
        // nail. Code that needs the nail has to look in m_NailInstance.
        m_NailData[finger] = std::make_shared<NailData>();
        const auto nail = InstantiateAs<Nail>(NailTemplatePath(extremityType, finger), Object());
        if (!nail)
            continue;
        m_NailInstance[finger] = nail;
        nail->Object().SetName("Nail");
        nail->SetNailType(finger);
        SeatNail(*nail, finger);
        nail->Initialize();
        nail->SetShape(m_HandData->ShapeIndex, extremityType);
        nail->SetTone(m_HandData->ColorTone);
    }
}

// The hand must have an anchor for the finger, and the anchor a child named "Container", as both
// are used without a check.
void HandController::SeatNail(Nail& nail, eFingerType finger) {
    NailAnchor& anchor = *m_HandInstance->GetNailAnchor(finger);
    SceneObject& container = *anchor.Object().Find(kNailAnchorContainer);
    nail.Object().SetParent(&container, Keep::LocalPose);
    ResetLocalValues(nail.GetTransform());
    nail.GetTransform().SetLocalPosition({0, 0, kNailDepthOffset});
    // The container takes the place of what the anchor switched before, so showing or hiding the
    // anchor, as BaseHand does while zooming, takes the nail along.
    anchor.ClearActiveObjects();
    anchor.AddActiveObject(container);
}

void HandController::UnloadHand() {
    // The nails go with the hand.
    if (const auto hand = std::exchange(m_HandInstance, nullptr))
        Destroy(&hand->Object());
    m_NailInstance.clear();
    m_NailData.clear();
    m_HandData.reset();
    // Stops the clocks and forgets the fingers. A LoadHand that keeps no nails also comes through
    // here, so it ends clocks that GameStarted set going earlier.
    m_Telemetry->Close();
}

void HandController::ShowHand(bool isShowing) {
    // The nails sit inside the hand, so hiding it hides them too; ShowNails hides just the nails.
    if (m_HandInstance)
        m_HandInstance->Object().SetActive(isShowing);
}

void HandController::ShowNails(bool areShowing) {
    for (const auto& [finger, nail] : m_NailInstance)
        nail->Object().SetActive(areShowing);
}

void HandController::SetShapeOnAllNails(int shapeIndex) {
    // Without a hand, value() throws before any nail is changed. Storing the index also lets
    // LoadHand carry it over to the next hand.
    m_HandData.value().ShapeIndex = shapeIndex;
    for (const auto& [finger, nail] : m_NailInstance)
        nail->SetShape(shapeIndex);
}

void HandController::SetToneOnAllNails(int toneIndex) {
    m_HandData.value().ColorTone = toneIndex;
    for (const auto& [finger, nail] : m_NailInstance)
        nail->SetTone(toneIndex);
}

void HandController::SetSkinTone(int toneIndex) {
    // Skin and nails share one tone index and have to change together.
    m_HandInstance->SetModelHandSkinTone(toneIndex);
    SetToneOnAllNails(toneIndex);
}

void HandController::OnTransitionStarted() {
    try {
        // A nail that fails here is reported but does not stop the transition. The nails after it
        // in the map keep the touch state they had.
        SetNailsTouchable(false);
    } catch (const std::exception& failure) {
        VeltoTelemetry::LogDebug("OnTransitionStartedCrash_ZQV-32",
                                 {{"ExceptionType", TypeName(typeid(failure))},
                                  {"ExceptionMessage", failure.what()},
                                  {"ExceptionStackTrace", Veltolog::CallStack()}});
    }
}

void HandController::OnTransitionEnded() {
    try {
        SetNailsTouchable(true);
    } catch (const std::exception&) {
        // The nails that could be reached are touchable again; the broken one is reported at the start.
    }
}

void HandController::SetNailsTouchable(bool touchable) {
    for (const auto& [finger, nail] : m_NailInstance) {
        if (const auto& colliders = nail->GetNailShapesLayer()->CollidersContainer())
            colliders->SetActive(touchable);
        for (const auto& layer : {nail->GetNailStickersLayer(), nail->NailCharacterLayer()}) {
            for (const auto& sticker : layer->StickersOnNail) {
                // Inactive colliders are included, so a hidden sticker does not come back with an
                // outdated touch state. Empty entries in the list are skipped.
                if (const auto collider =
                        sticker ? sticker->GetComponentInChildren<Collider>(Search::IncludeInactive)
                                : nullptr)
                    collider->SetEnabled(touchable);
            }
        }
    }
}

void HandController::ZoomOnCurrentFinger(float duration, float zoomLevel, Callback<float> onProgress,
                                         Callback<> onComplete) {
    // Must be asked before ZoomOnFinger, which sets m_ViewState itself. When already zoomed in,
    // the close-up is not faded in again.
    if (m_ViewState != eViewState::NAIL_VIEW)
        m_HandInstance->SwitchToHDFinger(CurrentNailType());
    ZoomOnFinger(duration, zoomLevel, CurrentNailType(), std::move(onProgress), std::move(onComplete), false,
                 true);
}

void HandController::ZoomOnFinger(float duration, float zoomLevel, eFingerType nailType,
                                  Callback<float> onProgress, Callback<> onComplete, bool useNailAnchors,
                                  bool playZoomAudio) {
    // When a finger is already in view nothing moves, even if nailType is another finger. The
    // caller is still told at once that the zoom is complete.
    if (std::exchange(m_ViewState, eViewState::NAIL_VIEW) == eViewState::NAIL_VIEW)
        return onComplete();
    NotifyObservers();

    Transform& hand = m_HandInstance->GetTransform();
    const Transform& anchor = m_HandInstance->GetNailAnchor(nailType)->GetTransform();
    // Without useNailAnchors the nail itself is the target, and at() throws if that finger has
    // none.
    const Transform& target = useNailAnchors ? anchor : m_NailInstance.at(nailType)->GetTransform();
    const eExtremityType extremity = PersistantObjectManager::Instance().ExtrimityType();
    const int shape = m_HandData.value().ShapeIndex;

    // A larger level makes the hand smaller: with an anchor scale of 0.5, level 1 gives a hand
    // scale of 2 and level 2 gives 1.
    const float level = ExtremityUtilities::DigitScale(extremity, shape) * zoomLevel;
    const float scale = 1 / (anchor.LocalScale().x * level);
    // Chosen so that the target ends upright: with the hand at 0 degrees and the nail at 30, the
    // hand turns to -30.
    const float angle = hand.Angle() - target.Angle();
    // The way from the target to the hand's origin, converted from the present scale to the new
    // one. With the hand at (0, 0), the target at (1, 2), a present scale of 1 and a new one of 2,
    // it is (-2, -4). Placing the hand there without a turn puts the target at the origin, and
    // DigitOffset then shifts it vertically.
    const Vec2 fromTarget = Vec2(hand.Position() - target.Position()) * scale / hand.LocalScale().x;
    const Vec2 position = Rotated(fromTarget, angle) +
                          Vec2(0, ExtremityUtilities::DigitOffset(extremity, nailType, shape) / level);

    if (playZoomAudio)
        AudioManager::Instance().PlaySFX(kFingerZoomIn);
    Reposition(hand,
               {{position, hand.Position().z}, TransitionController::Pose::Turn(angle), {scale, scale, 1}},
               duration, std::move(onProgress), std::move(onComplete));
}

void HandController::ZoomOnHand(float duration, Callback<float> onProgress, Callback<> onComplete,
                                bool playZoomAudio, bool ignoreXOffset) {
    // Asked before MoveHand changes m_ViewState, so the pictures fade only on the way back from a
    // finger.
    if (m_ViewState != eViewState::HAND_VIEW)
        m_HandInstance->SwitchToHandFinger();
    const eExtremityType extremity = PersistantObjectManager::Instance().ExtrimityType();
    const float depth = m_HandInstance->GetTransform().Position().z;
    const bool isPhoto = m_HandData.value().VisualType == eExtremityVisualType::PHOTO;
    // A photo goes to the centre at scale 1, so ignoreXOffset makes no difference to it. Other
    // hands use the offset and scale of their extremity.
    MoveHand(isPhoto ? Vec3(0, 0, depth) : ExtremityUtilities::GetOffset(extremity, depth, ignoreXOffset), 0,
             isPhoto ? Vec3(1) : ExtremityUtilities::Vector3Scale(extremity), duration, std::move(onProgress),
             std::move(onComplete), playZoomAudio);
}

void HandController::MoveHand(Vec3 endPosition, float endAngle, Vec3 endScale, float duration,
                              Callback<float> onProgress, Callback<> onComplete, bool playZoomAudio) {
    // The exchange stands first in the condition so that the state is set even when no sound is
    // wanted. Unlike ZoomOnFinger, this moves the hand and notifies observers even if the view was
    // already the whole hand.
    if (std::exchange(m_ViewState, eViewState::HAND_VIEW) != eViewState::HAND_VIEW && playZoomAudio)
        AudioManager::Instance().PlaySFX(kFingerZoomOut);
    NotifyObservers();
    Reposition(m_HandInstance->GetTransform(),
               {endPosition, TransitionController::Pose::Turn(endAngle), endScale}, duration,
               std::move(onProgress), std::move(onComplete));
}

bool HandController::TryFillCanvas(const std::string& colorID, Nail& nail) {
    const auto canvas = nail.NailGlitterLayer()->GetCanvas().As<GlitterCanvas>();
    // Returns before anything is changed if the canvas is of another kind or the colour is not
    // valid.
    if (!canvas || !ColorUtilities::IsValidColor(colorID))
        return false;
    // Colour, mode and brush are set up before FillCanvas, so that the fill is made with them.
    canvas->SetColorID(colorID);
    canvas->SetBrushColor(colorID);
    canvas->SwitchBrushMode(eBrushMode::BLEND);
    canvas->UpdateBrushProperties(
        *PlumetteServices::Require<DrawingService>().BrushFor(ColorUtilities::ColorType(colorID)), -1);
    canvas->FillCanvas();
    canvas->SetForcedCheckpointID(colorID);
    // The mask has to match the new polish: white for a colour that counts as glitter, else the
    // mask's own canvas colour.
    if (const auto& mask = nail.NailGlitterLayer()->GlitterMaskCanvas())
        mask->Clear(ColorUtilities::IsConsideredGlitter(colorID) ? Color::White() : mask->CanvasColor());
    return true;
}

bool HandController::TryFillCanvas() {
    const auto challenge = ChallengeManager::Instance().CurrentChallenge();
    // The colour comes from the running challenge, as its first polish target for the current
    // finger.
    const std::string color = challenge ? challenge->FirstPolishTarget(CurrentNailType()) : "";
    return TryFillCanvas(color, *CurrentNailInstance());
}

void HandController::AutoCompleteCanvas(bool checkRequirement) {
    const auto canvas = CurrentNailInstance()->NailGlitterLayer()->GetCanvas().As<GlitterCanvas>();
    // A canvas on which one colour already reaches the threshold share is left as the player
    // painted it.
    if (!canvas ||
        canvas->Evaluation()->GetHighestPointValue().share >= NailActivityUtilities::kFillCanvasThreshold)
        return;
    // With checkRequirement the fill happens only if the polish requirement passes; without it the
    // check is not made at all, which is how the step payoff calls it.
    if (!checkRequirement ||
        ChallengeManager::Instance().CheckPolishRequirement(m_NailInstance, CurrentNailType()))
        TryFillCanvas();
}

void HandController::GameStarted(int levelNumber) {
    m_Telemetry->GameStarted(levelNumber);
}

void HandController::NailStarted(eFingerType finger) {
    m_Telemetry->NailStarted(finger);
}

void HandController::LogNailComplete(eFingerType finger) {
    m_Telemetry->LogNailComplete(finger);
}

void HandController::LogHomeButton(const std::string& location, bool isNailStep) {
    // The current finger is passed along even outside a nail step, and DesignTelemetry decides
    // what to do with it.
    m_Telemetry->LogHomeButton(location, isNailStep, CurrentNailType());
}

} // namespace plumette
