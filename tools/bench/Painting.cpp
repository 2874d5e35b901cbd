#include "bench/Frames.h"
#include "engine/input/Input.h"
#include "game/hands/model/HandController.h"
#include "game/nails/Nail.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/polish/GlitterCanvas.h"

namespace plumette {
namespace {

/// A new player has earned no glitter yet, so this does what a tap on its bottle would.
void DipInGlitter() {
    const std::string color = "GlitterPink_E74097";
    const NailsGlitterLayer& layer = *HandController::Current().CurrentNailInstance()->NailGlitterLayer();
    const BrushData& brush = *Resources::Load<DrawingService>("Nails/DrawingService")->GlitterBrush;
    GlitterCanvas& canvas = *layer.GetCanvas().As<GlitterCanvas>();
    canvas.SetColorID(color);
    canvas.SetBrushColor(color);
    canvas.UpdateBrushProperties(brush, 1);
    layer.GlitterMaskCanvas()->SwitchBrushMode(eBrushMode::BLEND);
    layer.GlitterMaskCanvas()->UpdateBrushProperties(brush, 1);
}

/// Two fingers scribble glitter over a nail with the wide brush. It may take three times the floor.
void Painting(benchmark::State& state) {
    Driver driver({.scene = "FreeStyleSelection"});
    driver.WaitView("FREE_STYLE_SELECTION");
    driver.Tap("Manicure/Button");
    driver.WaitView("HAND_NAIL_SELECTION");
    driver.Tap("Nails/Index");
    driver.WaitView("NAIL_POLISH");
    driver.Wait(2);
    DipInGlitter();

    const Vec2 middle{512, 384}, reach{90, 150};
    for (const int finger : {0, 1})
        Input::Press(finger, middle);
    float turn = 0;
    MeasureFrames(state, driver, [&] {
        turn += 0.2f;
        for (const int finger : {0, 1})
            Input::Move(finger, middle + reach * Vec2(std::sin(turn + 3 * finger),
                                                      std::cos(0.7f * turn + 2 * finger)));
    });
}

const bool kListed = AddCase("Painting", Painting);

} // namespace
} // namespace plumette
