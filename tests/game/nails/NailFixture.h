/*
 * Sets up a nail that can be painted by simulated touches, for tests that look at its pixels or
 * its layers. The constructor registers the drawing service, makes the nail and opens its canvas
 * and glitter mask to touch. A test then calls Dip to load the brush and Stroke to move it, in
 * that order, since Stroke uses whatever brush was set last.
 */
#pragma once

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "framework/core/Services.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/scene/cameras/CameraManager.h"
#include "support/PixelTest.h"
#include "support/TestPlatform.h"

namespace plumette {

/// A paintable nail at half its size, with the middle of its canvas in the middle of the screen.
class NailTest : public PixelTest {
protected:
    static constexpr float kScale = 0.5f;
    static constexpr int kSmall = 0, kMedium = 1;

    NailTest() {
        // Registered before the nail is made, so that code which runs while the nail is set up can
        // already find the service.
        PlumetteServices::Set<DrawingService>(m_Drawing);
        CameraManager::Init();
        m_Nail = AddNail("Nails/Prefabs/FingerNail", {0, 0});
        Canvas().GetCollider()->SetEnabled(true);
        Canvas().SetTouchEnabled(true);
        GlitterMask().SetTouchEnabled(true);
        Coverage().GenerateReadableTextureCheckpoints(*Canvas().GetRenderer(), "_SrcTex", true, true);
        StepFrames(2);
    }

    static Ref<Nail> AddNail(std::string_view path, Vec2 at) {
        const Ref<SceneObject> anchor = SceneObject::Create("Anchor");
        // The canvas is centred 228 units above the nail's origin, so the anchor goes down by that
        // much at scale: 228 * 0.5 = 114. The middle of the canvas then falls on the given point.
        anchor->GetTransform().SetPosition({at.x, at.y - 228 * kScale, 0});
        anchor->GetTransform().SetLocalScale({kScale, kScale, 1});
        const Ref<Nail> nail = Templates::Instantiate(path, anchor)->GetComponent<Nail>();
        nail->SetNailType(eFingerType::INDEX_FINGER);
        nail->Initialize();
        nail->SetShape(1);
        return nail;
    }

    GlitterCanvas& Canvas() const { return *m_Nail->NailGlitterLayer()->GetCanvas().As<GlitterCanvas>(); }
    CustomTouchableCanvas& GlitterMask() const { return *m_Nail->NailGlitterLayer()->GlitterMaskCanvas(); }
    PlumetteCanvasEvaluation& Coverage() const { return *Canvas().Evaluation(); }

    /// As the polish step does it; "ERASE" is the eraser.
    void Dip(const std::string& colorID, int size = kMedium) const {
        const bool erases = colorID == "ERASE";
        const BrushData& brush =
            erases ? *m_Drawing->Eraser : *m_Drawing->BrushFor(ColorUtilities::ColorType(colorID));
        Canvas().SetColorID(colorID);
        Canvas().SetBrushColor(colorID);
        Canvas().SwitchBrushMode(erases ? eBrushMode::ERASE : eBrushMode::BLEND);
        Canvas().UpdateBrushProperties(brush, size);
        // The mask follows the colour: glitter adds to it, while plain polish and the eraser take
        // away from it, so plain polish over glitter leaves no sparkle behind. Both canvases get
        // the same brush and size to keep their strokes congruent.
        GlitterMask().SwitchBrushMode(ColorUtilities::IsConsideredGlitter(colorID) ? eBrushMode::BLEND
                                                                                   : eBrushMode::ERASE);
        GlitterMask().UpdateBrushProperties(brush, size);
    }

    // One world unit is one pixel, and the world's origin is the middle of the screen at (512,
    // 384).
    static Vec2 OnScreen(Vec2 world) { return world + Vec2(512, 384); }

    /// One frame for each world point.
    static void Stroke(std::initializer_list<Vec2> points) {
        // The loop has to go by reference: the first point is recognised by its address, and a
        // copy would never match it, so the stroke would start without a press.
        for (const Vec2& point : points) {
            (&point == points.begin() ? Input::Press : Input::Move)(0, OnScreen(point));
            StepFrames();
        }
        Input::Release(0);
        StepFrames();
    }

    // The order of these members matters. The platform is made before the drawing service is
    // loaded and outlives it, as members are destroyed in reverse.
    TestPlatform m_Platform;
    std::shared_ptr<DrawingService> m_Drawing = Resources::Load<DrawingService>("Nails/DrawingService");
    Ref<Nail> m_Nail;
};

} // namespace plumette
