#pragma once

#include "engine/audio/AudioClip.h"
#include "game/nails/polish/NailCanvas.h"
#include "game/nails/polish/PlumetteCanvasEvaluation.h"
#include "toolkit/timing/Timer.h"

namespace plumette {

/// The polish of a nail that the child designs: it paints colour ids, measures them and makes the brush's
/// sound. A painted pixel is opaque; its green is the ramp coordinate, and its blue is 0 for glitter.
class GlitterCanvas : public NailCanvas {
public:
    static constexpr const char* kLoopingDrawingSfx = "LoopingDrawSFX";

    static void Describe(Fields<GlitterCanvas>& fields);

    /// May be empty.
    const Ref<PlumetteCanvasEvaluation>& Evaluation() const { return m_Evaluation; }

    /// What strokes mark the checkpoints with; "ERASE" for the eraser.
    const std::string& ColorID() const { return m_ColorID; }
    void SetColorID(std::string colorID) { m_ColorID = std::move(colorID); }
    /// What strokes look like.
    void SetBrushColor(std::string_view colorID);

    std::string ForcedCheckpointID() const override;
    void SetForcedCheckpointID(const std::string& colorID) override;

    /// Covers the whole canvas with the current brush.
    void FillCanvas();
    void RenderLine(Vec2 start, Vec2 end) override;

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

    /// Lets the preview window observe the canvas; false when there is no window.
    bool CheckRegisteredObserver();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// The sound of one kind of polish.
    struct DrawAudio {
        static void Describe(Fields<DrawAudio>& fields);

        AudioClipPtr start, loop, end;
    };

    void TestTouchCoverage(const TouchEvent& touch);
    void KeepBrushSoundPlaying();
    void PlayBrushSound();
    void StopBrushSound();

    Ref<PlumetteCanvasEvaluation> m_Evaluation;
    std::shared_ptr<Material> m_PearlescentBrush;
    DrawAudio m_PolishDrawAudio, m_GlitterDrawAudio, m_PearlescentDrawAudio;
    std::string m_ColorID;
    /// By finger id, so that nothing is marked between two fingers.
    std::map<int, Vec3> m_LastTouchPoints;
    /// Runs out when the finger rests.
    Timer m_SFXAudioLoopTimer{0.1f};
    std::shared_ptr<Material> m_CustomBrushMaterial;
    std::shared_ptr<Material> m_PearlescentBrushMaterial;
};

} // namespace plumette
