/*
 * Paints colour ids on a nail, marks coverage checkpoints along the strokes and keeps a brush
 * sound going while the finger moves. Touches mark the evaluation in world points, and rendered
 * lines mark it by their ends, so a fill counts as well. The sound hangs on a short timer that
 * painting moves restart; it ends when the timer runs out or a finger lifts. The kind of polish
 * decides the brush material, the blue channel and the sound.
 */
#include "game/nails/polish/GlitterCanvas.h"

#include "engine/scene/Random.h"
#include "framework/pause/PauseManager.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/FeedbackData.h"
#include "game/nails/drawing/CanvasCamera.h"
#include "media/audio/AudioManager.h"

namespace plumette {
namespace {

constexpr int kFillPixelStep = 20;
/// How far beyond the canvas a row of a fill may begin and end.
constexpr float kFillOverhang = 85;

} // namespace

void GlitterCanvas::DrawAudio::Describe(Fields<DrawAudio>& fields) {
    fields.Add("start", &DrawAudio::start).Add("loop", &DrawAudio::loop).Add("end", &DrawAudio::end);
}

void GlitterCanvas::Describe(Fields<GlitterCanvas>& fields) {
    fields.Inherit<NailCanvas>();
    fields.Add("m_Evaluation", &GlitterCanvas::m_Evaluation)
        .Add("m_PearlescentBrush", &GlitterCanvas::m_PearlescentBrush)
        .Add("m_PolishDrawAudio", &GlitterCanvas::m_PolishDrawAudio)
        .Add("m_GlitterDrawAudio", &GlitterCanvas::m_GlitterDrawAudio)
        .Add("m_PearlescentDrawAudio", &GlitterCanvas::m_PearlescentDrawAudio);
}

void GlitterCanvas::OnCreate() {
    NailCanvas::OnCreate();
    // Kept so that SetBrushColor can put it back after a pearlescent colour.
    m_CustomBrushMaterial = m_CanvasCamera->BrushMaterial;
    // Without a pearlescent brush both members hold the same material, and switching between them
    // changes nothing.
    m_PearlescentBrushMaterial = m_PearlescentBrush ? m_PearlescentBrush->Clone() : m_CustomBrushMaterial;
    m_SFXAudioLoopTimer.m_OnDone.Add(this, &GlitterCanvas::StopBrushSound);
}

// The timer stands still during a pause, so paused time does not count as a resting finger.
void GlitterCanvas::OnFrame() {
    if (!PauseManager::Instance().IsPaused())
        m_SFXAudioLoopTimer.Update();
}

void GlitterCanvas::OnDestroy() {
    NailCanvas::OnDestroy();
    // The brush sound is one for every canvas, so whichever stroke it belongs to, it ends here.
    if (!AudioManager::IsInstanceNull() && AudioManager::Instance().IsLoopingSFXPlaying(kLoopingDrawingSfx))
        AudioManager::Instance().StopLoopingSFX(kLoopingDrawingSfx, true);
    m_SFXAudioLoopTimer.Stop();
}

void GlitterCanvas::SetBrushColor(std::string_view colorID) {
    const eNailColorType kind = ColorUtilities::ColorType(colorID);
    if (m_CanvasCamera)
        m_CanvasCamera->BrushMaterial =
            kind == eNailColorType::Pearlescent ? m_PearlescentBrushMaterial : m_CustomBrushMaterial;
    // The album keeps this texture alone, so it has to tell glitter from the plain colour.
    const float blue = kind == eNailColorType::Glitter ? 0 : 1;
    // With a ramp value of 0.25, glitter paints (1, 0.25, 0, 1) and any other kind (1, 0.25, 1,
    // 1).
    Canvas::SetBrushColor({1, ColorUtilities::GetRampTextureValue(colorID), blue, 1});
    if (ColorUtilities::IsConsideredGlitter(colorID))
        EnableBrushRotation(true);
}

std::string GlitterCanvas::ForcedCheckpointID() const {
    return m_Evaluation ? m_Evaluation->ForcedEvaluationCheckpointPointID() : "";
}

void GlitterCanvas::SetForcedCheckpointID(const std::string& colorID) {
    if (m_Evaluation)
        m_Evaluation->SetForcedEvaluationCheckpointPointID(colorID);
}

// Marks checkpoints through RenderLine with the current colour id, so SetColorID has to come
// before it.
void GlitterCanvas::FillCanvas() {
    // Rows lie half a stamp apart so that they overlap: a scale of 0.5 and a texture 128 wide give
    // a step of 32, and a canvas 100 high gets rows at 0, 32, 64 and 96. Without a texture or
    // scale the step is 0, which would never end the loop, hence the early return.
    const float rowStep = BrushTexture() ? BrushScale() * static_cast<float>(BrushTexture()->Width()) / 2 : 0;
    if (rowStep <= 0)
        return;
    // Squeezed stamps would leave gaps between the rows.
    const bool roundStamps = std::exchange(m_RoundStamps, false);
    // This and the stamp setting are put back after the loop, so that later strokes keep the
    // brush's own.
    const int pixelStep = std::exchange(m_BrushPixelStep, kFillPixelStep);
    const Vec2 size = CanvasSize();
    for (float y = 0; y <= size.y; y += rowStep) {
        // Each row draws its own overhang, so the stamps of neighbouring rows do not line up in
        // columns. On a canvas 200 wide, an overhang of 30 runs the row from -30 to 230.
        const float overhang = Random::Range(0.0f, kFillOverhang);
        RenderLine({-overhang, y}, {size.x + overhang, y});
    }
    m_BrushPixelStep = pixelStep;
    m_RoundStamps = roundStamps;
}

void GlitterCanvas::RenderLine(Vec2 start, Vec2 end) {
    NailCanvas::RenderLine(start, end);
    // The line is in texture positions, but the evaluation tests world positions.
    if (m_Evaluation)
        m_Evaluation->TestHits(TexturePositionToWorldPosition(start), TexturePositionToWorldPosition(end),
                               m_ColorID);
}

bool GlitterCanvas::OnTouchBegan(const TouchEvent& touch) {
    if (!IsTouchEnabled())
        return false;
    // Stored before the coverage test, so that the first segment has no length instead of running
    // from where this finger id was last seen.
    m_LastTouchPoints[touch.fingerId] = WorldPointOf(touch);
    TestTouchCoverage(touch);
    if (BrushMode() != eBrushMode::ERASE) {
        PlayBrushSound();
        m_SFXAudioLoopTimer.Restart();
    }
    return NailCanvas::OnTouchBegan(touch);
}

void GlitterCanvas::OnTouchMoved(const TouchEvent& touch) {
    NailCanvas::OnTouchMoved(touch);
    TestTouchCoverage(touch);
    KeepBrushSoundPlaying();
}

void GlitterCanvas::OnTouchEnded(const TouchEvent& touch) {
    NailCanvas::OnTouchEnded(touch);
    // A timer that is not started means that the sound has already run out, or that erasing never
    // began it.
    if (m_SFXAudioLoopTimer.IsStarted())
        StopBrushSound();
    // Observers are told when a finger lifts, not during the moves.
    if (CheckRegisteredObserver())
        NotifyObservers(Value::Of(
            FeedbackData{m_ColorID, eNailViewActivity::POLISH, eNailActivityChange::POLISH_COVERAGE}));
}

bool GlitterCanvas::CheckRegisteredObserver() {
    return RegisterPreviewWindow(*this);
}

void GlitterCanvas::TestTouchCoverage(const TouchEvent& touch) {
    if (!m_Evaluation || m_ColorID.empty())
        return;
    const Vec3 point = WorldPointOf(touch);
    // Stored before the test for inside, so a finger that returns to the canvas marks from its
    // last point outside, not from where it left.
    const Vec3 last = std::exchange(m_LastTouchPoints[touch.fingerId], point);
    // Beside the canvas nothing is stamped, so nothing may be marked either.
    bool isInside = false;
    WorldPositionToTexturePosition(point, isInside);
    if (isInside)
        m_Evaluation->TestHits(point, last, m_ColorID);
}

void GlitterCanvas::KeepBrushSoundPlaying() {
    if (BrushMode() == eBrushMode::ERASE)
        return;
    // A rest longer than the timer has ended the sound, so the next move begins it anew.
    if (!m_SFXAudioLoopTimer.IsStarted())
        PlayBrushSound();
    m_SFXAudioLoopTimer.Restart();
}

// Chooses by m_ColorID, while SetBrushColor goes by its argument, so both must be given the same
// colour for sound and look to agree.
void GlitterCanvas::PlayBrushSound() {
    const DrawAudio& audio = ColorUtilities::IsGlitter(m_ColorID)       ? m_GlitterDrawAudio
                             : ColorUtilities::IsPearlescent(m_ColorID) ? m_PearlescentDrawAudio
                                                                        : m_PolishDrawAudio;
    AudioManager::Instance().PlayLoopingSFX(kLoopingDrawingSfx, audio.start, audio.loop, audio.end, 1, true);
}

void GlitterCanvas::StopBrushSound() {
    // A stopped timer is how KeepBrushSoundPlaying knows that it has to start the sound again.
    m_SFXAudioLoopTimer.Stop();
    AudioManager::Instance().StopLoopingSFX(kLoopingDrawingSfx, false);
}

} // namespace plumette
