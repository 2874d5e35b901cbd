/*
 * Prepares the texture, brush and touch area of a canvas, and moves a picture of the brush with
 * the finger. CustomTouchableCanvas makes the texture where none was given and scales the brush to
 * the hand's shape. NailCanvas counts the fingers, so the picture stays until the last one lifts.
 */
#include "game/nails/polish/NailCanvas.h"

#include "engine/input/Collider.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/model/HandController.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/polish/DrawingService.h"
#include "game/scene/cameras/CameraManager.h"

namespace plumette {

void CustomTouchableCanvas::Describe(Fields<CustomTouchableCanvas>& fields) {
    fields.Inherit<TouchableCanvas>().Add("m_Collider", &CustomTouchableCanvas::m_Collider);
}

void CustomTouchableCanvas::OnCreate() {
    // Unlike a plain canvas it tells of its own texture, which the nail's layers copy and save. Given before
    // the base creation, it spares that one of its own.
    const bool makesTexture = CreatesCanvasTexture() && !CanvasTexture();
    if (makesTexture) {
        SetCanvasTexture(RenderTexture::Create(CanvasSize().x, CanvasSize().y));
        CanvasTexture()->Wrap = TextureWrap::Clamp;
    }
    TouchableCanvas::OnCreate();
    // Only a texture made here is cleared; one that was given beforehand keeps its picture.
    if (makesTexture)
        Clear();
    // The touch area follows the camera's view, not the canvas: a view size of (4, 3) makes it 8
    // by 6, with a depth of 1.
    if (m_Collider)
        m_Collider->Size = Vec3(2.0f * CameraManager::Instance().MainCamera()->ViewSize(), 1);
}

void CustomTouchableCanvas::UpdateBrushProperties(const BrushData& brushData, int brushIndex) {
    SetBrushTexture(brushData.GetTexture(brushIndex));
    m_BrushPixelStep = brushData.GetPixelStep(brushIndex);
    // Goes through the override below, so the size from the data is still multiplied by the digit
    // scale.
    SetBrushScale(brushData.GetSize(brushIndex));
}

// A scale of 0.5 with a digit scale of 0.8 gives 0.4. The shape is read at the time of the call,
// so a later change of shape needs the scale set again.
void CustomTouchableCanvas::SetBrushScale(float scale) {
    const PersistantObjectManager& design = PersistantObjectManager::Instance();
    // Without a hand controller or its data the default shape is used.
    const HandData* hand = design.GetHandController() ? design.GetHandController()->GetHandData() : nullptr;
    const int shapeIndex = hand ? hand->ShapeIndex : HandData::kDefaultShapeId;
    TouchableCanvas::SetBrushScale(scale *
                                   ExtremityUtilities::DigitScale(design.ExtrimityType(), shapeIndex));
}

void CustomTouchableCanvas::SetRenderTextureFromTexture(const Texture&) {
    SetCanvasTexture(CanvasTexture());
}

void NailCanvas::OnStart() {
    m_HandleMultipleTouch = true;
    CustomTouchableCanvas::OnStart();
}

bool NailCanvas::OnTouchBegan(const TouchEvent& touch) {
    if (IsTouchEnabled()) {
        BrushActive = true;
        ++ActiveFingers;
        if (BrushVisual)
            BrushVisual->Object().SetActive(true);
        UpdateBrushPosition(touch);
    }
    // The base gets the touch even when touch is disabled, and its answer is the result.
    return CustomTouchableCanvas::OnTouchBegan(touch);
}

void NailCanvas::OnTouchMoved(const TouchEvent& touch) {
    CustomTouchableCanvas::OnTouchMoved(touch);
    UpdateBrushPosition(touch);
}

void NailCanvas::OnTouchEnded(const TouchEvent& touch) {
    CustomTouchableCanvas::OnTouchEnded(touch);
    BrushActive = false;
    // With two fingers down, the first to lift leaves 1 and the picture stays; the second leaves 0
    // and hides it. The lower bound covers a touch that began while touch was disabled and so was
    // not counted.
    ActiveFingers = std::max(ActiveFingers - 1, 0);
    if (BrushVisual && ActiveFingers == 0)
        BrushVisual->Object().SetActive(false);
}

Vec3 NailCanvas::WorldPointOf(const TouchEvent& touch) {
    return CameraManager::Instance().MainCamera()->ScreenToWorldPoint(touch.position);
}

void NailCanvas::UpdateBrushPosition(const TouchEvent& touch) {
    // Only x and y follow the finger; the picture keeps its own depth.
    if (BrushVisual && IsTouchEnabled())
        BrushVisual->SetPosition({Vec2(WorldPointOf(touch)), BrushVisual->Position().z});
}

} // namespace plumette
