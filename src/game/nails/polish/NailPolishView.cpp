/*
 * Carries the colour picked in the tray and the chosen brush to two canvases of the current nail:
 * one takes the paint, the other keeps where it glitters. Picking a colour or a tool ends in
 * OnModeUpdated, which sets up both canvases alike. OpenView must come first, since it fetches the
 * layer and the canvases that the other methods use. Strokes are let in only by OnViewOpened, once
 * the coverage grid exists. The chosen colour is static, so it carries over from one nail to the
 * next.
 */
#include "game/nails/polish/NailPolishView.h"

#include "engine/input/Collider.h"
#include "framework/core/Services.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/hands/challenges/PreviewWindow.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/FeedbackData.h"
#include "game/nails/Nail.h"
#include "game/nails/NailActivityUtilities.h"
#include "game/nails/layers/NailCanvasLayer.h"
#include "game/nails/polish/BrushVisuals.h"
#include "game/nails/polish/GlitterCanvas.h"
#include "game/nails/steps/StepContext.h"
#include "game/nails/steps/trays/ColorScrollData.h"
#include "game/nails/steps/trays/StepTray.h"
#include "game/scene/buttons/IconButtons.h"
#include "game/scene/hints/ZQVHint.h"
#include "media/voice/VOController.h"
#include "media/voice/VoiceOverData.h"
#include "media/voice/VoiceoverManager.h"
#include "toolkit/sprites/VeltoSprite.h"

namespace plumette {
namespace {

using namespace StepContext;
using TouchState = TouchableComponent::TouchableComponentState;

constexpr float kInstructionVoDelay = 1.25f;
/// Coverage is measured on this shape, whichever one shows.
constexpr int kCoverageShapeIndex = 1;
/// What the eraser marks the checkpoints with.
const std::string kEraserId = "ERASE";

} // namespace

void NailPolishView::Describe(Fields<NailPolishView>& fields) {
    using Self = NailPolishView;
    fields.Inherit<NailView>();
    fields.Add("m_AutoSelectCanvasColor", &Self::m_AutoSelectCanvasColor)
        .Add("m_ColorRampedSprites", &Self::m_ColorRampedSprites)
        .Add("m_GlitterSprites", &Self::m_GlitterSprites)
        .Add("m_ColorBrushVisual", &Self::m_ColorBrushVisual)
        .Add("m_EraserBrushVisual", &Self::m_EraserBrushVisual)
        .Add("m_BackToExtremityButton", &Self::m_BackToExtremityButton)
        .Add("m_EraserButton", &Self::m_EraserButton)
        .Add("m_SmallBrushSizeButton", &Self::m_SmallBrushSizeButton)
        .Add("m_MediumBrushSizeButton", &Self::m_MediumBrushSizeButton)
        .Add("m_PolishDrawingHint", &Self::m_PolishDrawingHint)
        .Add("m_TrayPolishDrawingHint", &Self::m_TrayPolishDrawingHint);
}

void NailPolishView::OnViewLoaded(const ValueTable& parameters) {
    NailView::OnViewLoaded(parameters);
    EnterFreestyleFtuxStep(eFreestyleFtuxStepsType::POLISH_HIGHLIGHTED);
    // Both pictures start hidden, and ShowBrushVisual brings one back only while the canvas
    // reports an active brush.
    m_ColorBrushVisual->Object().SetActive(false);
    m_EraserBrushVisual->SetActive(false);

    m_EraserButton->ButtonDownResponse.Add(this, &NailPolishView::OnEraserSelected);
    m_SmallBrushSizeButton->ButtonDownResponse.Add(this, [this] { SelectTool(Tool::SmallBrush); });
    m_MediumBrushSizeButton->ButtonDownResponse.Add(this, [this] { SelectTool(Tool::MediumBrush); });
    // Only a club design has its canvases completed by this button. In freestyle the handler does
    // nothing.
    m_BackToExtremityButton->ButtonFiredResponse.Add(this, [] {
        if (IsClubDesign())
            Hand().AutoCompleteCanvas(true);
    });
}

void NailPolishView::OpenView(const ValueTable& parameters) {
    NailView::OpenView(parameters);
    m_IsOpening = true;
    // Fetched at each opening, because the current nail may be another one than last time.
    m_NailLayer = Hand().CurrentNailInstance()->NailGlitterLayer();
    m_Canvas = m_NailLayer->GetCanvas().As<GlitterCanvas>();
    m_GlitterMaskCanvas = m_NailLayer->GlitterMaskCanvas();
    m_Canvas->GetCollider()->SetEnabled(true);

    // The remembered colour may come from a nail whose tray listed other colours. If this tray
    // lacks it, the default takes its place, so that highlighting and snapping below have an entry
    // to find.
    const auto isListed = [](const auto& entry) { return entry->ItemId() == m_DefaultColorId; };
    if (std::ranges::none_of(m_ScrollData->ComponentList(), isListed))
        m_DefaultColorId = NailActivityUtilities::DefaultPolishColor();
    m_ScrollData->HighlightItem(m_DefaultColorId);
    // The step opens with the medium brush, even if the eraser was used last. This also loads
    // colour and size into both canvases before touch is enabled.
    SelectTool(Tool::MediumBrush);
    PositionTray();
    PlayPolishInstructions();
    m_IsOpening = false;
}

// Places the tray before the view is seen and decides whether OnViewOpened still has to scroll. An
// untouched nail gets SCROLL and a modified one SNAP. If the nail's leading colour is to be
// selected and there is one, NONE replaces either of them, and the tray goes to that colour
// instead of the one chosen last.
void NailPolishView::PositionTray() {
    m_InitialScroll = m_NailLayer->IsModified ? eScrollState::SNAP : eScrollState::SCROLL;
    const std::string dominant = m_Canvas->Evaluation()->GetHighestPointValue().id;
    if (m_AutoSelectCanvasColor && !dominant.empty())
        m_InitialScroll = eScrollState::NONE;

    // The first-time step stops at an offset from the wanted colour, and OnViewOpened then scrolls
    // to the same item.
    if (IsInFTUX())
        SnapToItem(DefaultChallengeItemID(), INITIAL_SCROLL_OFFSET);
    else
        SnapToItem(m_InitialScroll == eScrollState::NONE ? dominant : m_DefaultColorId,
                   InitialScrollOffset());
}

void NailPolishView::PlayPolishInstructions() {
    // Silences whatever is still being said, so that the instruction does not have to compete with
    // it.
    VoiceoverManager::Instance().Stop();
    if (IsInFTUX())
        VOController::Play(VoiceOverData::FTUX_MATCHTHIS_COLOURSELECT);
    else if (IsClubDesign())
        VOController::PlaySingleLoopVO(VoiceOverData::MatchThis_NailView_PolishPhase);
    else
        PlayFreestyleFtuxIntro(VoiceOverData::FTUX_FIRSTFREESTYLE_NewPolish, kInstructionVoDelay);
}

void NailPolishView::OnViewOpened() {
    NailView::OnViewOpened();
    // Checkpoints are generated once for a canvas. A nail that is opened again keeps its grid, and
    // with it the record of what was painted.
    if (!m_Canvas->Evaluation()->CheckpointsHaveBeenGenerated())
        BuildCoverageGrid();
    // Observed only after the grid is ready, so no stroke is handled here before it can be
    // measured.
    m_Canvas->RegisterObserver(this);
    SetCanvasesTouchable(true);
    if (!ChallengeItemIDs().empty())
        m_NailLayer->PlayCanvasHint(DefaultChallengeItemID());

    // Finishes the movement that PositionTray prepared. SNAP and NONE have already put the tray in
    // place and need nothing more.
    if (IsInFTUX())
        ScrollTo(DefaultChallengeItemID());
    else if (m_InitialScroll == eScrollState::SCROLL)
        ScrollTo(m_DefaultColorId);
    CheckStepPayoff();
}

// Generation reads the mask from the renderer, so the nail has to wear the measuring shape while
// it runs. A hand with shape 3 switches to 1 and then back to 3. Without the last call the nail
// would stay in the measuring shape.
void NailPolishView::BuildCoverageGrid() {
    Nail& nail = *Hand().CurrentNailInstance();
    nail.SetShape(kCoverageShapeIndex);
    m_Canvas->Evaluation()->GenerateReadableTextureCheckpoints(
        *m_Canvas->GetRenderer(), NailMaskLayer::kShaderPropertyMask, true, true);
    nail.SetShape(Hand().GetHandData()->ShapeIndex);
}

// The two are switched together because each stroke has to reach both. If one missed it, colour
// and glitter would no longer match.
void NailPolishView::SetCanvasesTouchable(bool touchable) {
    m_Canvas->SetTouchEnabled(touchable);
    m_GlitterMaskCanvas->SetTouchEnabled(touchable);
}

void NailPolishView::OnViewClosed() {
    // Going home may have unloaded the nails by now.
    if (m_NailLayer) {
        // Ends painting, while the collider stays enabled until OnDestroy.
        SetCanvasesTouchable(false);
        m_NailLayer->StopCanvasHint();
    }
    NailView::OnViewClosed();
}

// The canvas is empty if the view is destroyed without having been opened.
void NailPolishView::OnDestroy() {
    NailView::OnDestroy();
    if (m_Canvas)
        m_Canvas->GetCollider()->SetEnabled(false);
}

bool NailPolishView::FTUXRequirementMet() const {
    return IsStepTargetMet();
}

void NailPolishView::OnNotify(ISubject& subject, const Value& args) {
    NailView::OnNotify(subject, args);
    // Arguments that are not a touch state fall back to TouchMoved, so they can't be mistaken for
    // the start of a stroke.
    if (&subject == m_Canvas && args.GetOr(TouchState::TouchMoved) == TouchState::TouchBegan) {
        OnStrokeBegan();
    } else if (const auto* slot = args.TryGet<Ref<ItemContainer>>()) {
        // A slot may hold an item of another kind. The cast then gives nothing and the message is
        // ignored.
        if (const auto item = (*slot)->GetScrollDataItem().As<ColorScrollDataItem>())
            OnColorPicked(*item);
    }
}

void NailPolishView::OnNotifyInactivityBehaviour(ISubject& subject, const Value& args) {
    NailView::OnNotifyInactivityBehaviour(subject, args);
    // Painting counts as activity, so the idle voice line starts waiting anew with every message
    // from the canvas.
    if (&subject == m_Canvas)
        ResetIdleVOTimer();
}

void NailPolishView::OnColorPicked(const ColorScrollDataItem& item) {
    // Stored first, because DipBrush and the hint check below both read it.
    m_DefaultColorId = item.ItemId();
    if (const auto window = PersistantObjectManager::Instance().GetPreviewWindow())
        window->UpdateFeedbackIcon(
            {m_DefaultColorId, eNailViewActivity::POLISH, eNailActivityChange::ITEM_ID}, true);
    // A new colour is of no use to the eraser, so picking one brings back the medium brush. A
    // small brush stays small and is only dipped again.
    if (m_Tool == Tool::Eraser)
        SelectTool(Tool::MediumBrush);
    else
        DipBrush();
    TryPlayDrawingHint(false);
    PlayFreestyleInstruction();
}

void NailPolishView::OnEraserSelected() {
    SelectTool(Tool::Eraser);
    TryPlayDrawingHint(true);
}

// Keeps m_Tool, the three buttons, the visible picture and both canvases in step. Change the tool
// through here, since setting the field alone would leave the canvases with the old brush.
void NailPolishView::SelectTool(Tool tool) {
    m_Tool = tool;
    // The first pair is spelled out so that the braced ones after it can take their type from it.
    for (const auto& [button, itsTool] : {std::pair(m_EraserButton, Tool::Eraser),
                                          {m_SmallBrushSizeButton, Tool::SmallBrush},
                                          {m_MediumBrushSizeButton, Tool::MediumBrush}}) {
        if (itsTool == tool)
            button->SelectButton(!m_IsOpening);
        else
            button->UnSelectButton();
    }
    // The eraser leaves m_DefaultColorId alone, so the next brush returns with the colour that was
    // in use.
    if (tool == Tool::Eraser) {
        ShowBrushVisual(*m_EraserBrushVisual);
        OnModeUpdated(kEraserId, *PlumetteServices::Require<DrawingService>().Eraser);
    } else {
        DipBrush();
    }
    ResetIdleVOTimer();
}

// Expects a brush in m_Tool, not the eraser, as its value picks the picture: 0 for small and 1 for
// medium.
void NailPolishView::DipBrush() {
    const std::string& color = m_DefaultColorId;
    ShowBrushVisual(m_ColorBrushVisual->Object());
    m_ColorBrushVisual->Activate(static_cast<int>(m_Tool));
    m_ColorBrushVisual->SetColor(color);
    for (const Ref<VeltoSprite>& sprite : m_ColorRampedSprites)
        ColorUtilities::SetRampColor(*sprite, color);
    for (const Ref<VeltoSprite>& sprite : m_GlitterSprites) {
        // The ramp colour is set even on sprites that are switched off.
        sprite->SetEnabled(ColorUtilities::IsConsideredGlitter(color));
        ColorUtilities::SetRampColor(*sprite, color);
    }
    OnModeUpdated(color,
                  *PlumetteServices::Require<DrawingService>().BrushFor(ColorUtilities::ColorType(color)));
}

// The tool gives both the size index and the mode. A glitter colour blends on both canvases, while
// a plain colour blends on the first and erases on the mask. The eraser passes index -1 and erases
// on the first.
void NailPolishView::OnModeUpdated(const std::string& colorID, const BrushData& brush) {
    const auto paintOrErase = [](bool paints) { return paints ? eBrushMode::BLEND : eBrushMode::ERASE; };
    const int sizeIndex = static_cast<int>(m_Tool);

    m_Canvas->SetColorID(colorID);
    m_Canvas->SetBrushColor(colorID);
    m_Canvas->SwitchBrushMode(paintOrErase(m_Tool != Tool::Eraser));
    m_Canvas->UpdateBrushProperties(brush, sizeIndex);

    // Whatever does not sparkle takes the sparkle off what it covers.
    m_GlitterMaskCanvas->SetBrushColor(Color::White());
    m_GlitterMaskCanvas->SwitchBrushMode(paintOrErase(ColorUtilities::IsConsideredGlitter(colorID)));
    // The mask gets the same brush and size, so its strokes cover the same area as the coloured
    // ones.
    m_GlitterMaskCanvas->UpdateBrushProperties(brush, sizeIndex);
}

// The old picture is hidden before the pointer moves on, as nothing would hide it afterwards. The
// new one takes over the current state, so it appears at once if the tool changes during a touch.
void NailPolishView::ShowBrushVisual(SceneObject& visual) {
    if (m_Canvas->BrushVisual)
        m_Canvas->BrushVisual->Object().SetActive(false);
    m_Canvas->BrushVisual = &visual.GetTransform();
    visual.SetActive(m_Canvas->BrushActive);
}

void NailPolishView::OnStrokeBegan() {
    // Makes the next opening of this nail snap the tray instead of scrolling it.
    m_NailLayer->IsModified = true;
    EndDrawingHints();
    // Each colour is listed once, however many strokes use it: red, blue and red again give red,
    // blue.
    if (std::ranges::count(m_AddedItems, m_DefaultColorId) == 0)
        m_AddedItems.push_back(m_DefaultColorId);
    // A forced id stands for a canvas filled without painting. Once there is a real stroke, it no
    // longer applies.
    m_Canvas->SetForcedCheckpointID("");
}

// With a design to match, a wrong colour ends both hints, so that the child isn't urged to paint
// with it. Otherwise one hint starts, unless either is still playing: the one-shot kind for the
// eraser, the tray's for a colour.
void NailPolishView::TryPlayDrawingHint(bool playOneShot) {
    if (!ChallengeItemIDs().empty() && m_DefaultColorId != DefaultChallengeItemID())
        EndDrawingHints();
    else if (!m_PolishDrawingHint->IsPlaying() && !m_TrayPolishDrawingHint->IsPlaying())
        (playOneShot ? m_PolishDrawingHint : m_TrayPolishDrawingHint)->StartAnimation();
}

void NailPolishView::EndDrawingHints() {
    m_PolishDrawingHint->EndHint();
    m_TrayPolishDrawingHint->EndHint();
}

} // namespace plumette
