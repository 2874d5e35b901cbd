/*
 * Lays out and animates a dialog's card, and turns touches and keys into answers. Present fills in
 * the texts, then places the buttons, then fits the panel around them, since each step measures
 * what the earlier ones set. From then on OnFrame drives the entrance and the input. An answer
 * goes to SystemDialogs, which destroys this view and shows the next dialog in a new one.
 */
#include "platform/desktop/SystemDialogView.h"

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "platform/desktop/SystemDialog.h"

#include <fmt/format.h>

namespace plumette {
namespace {

void SetLocalY(Transform& transform, float y) {
    const Vec3 position = transform.LocalPosition();
    transform.SetLocalPosition({position.x, y, position.z});
}

/// From 0 to 1, a little beyond, and back.
float Overshoot(float t) {
    constexpr float kSpring = 1.7f;
    t -= 1;
    // By now t runs from -1 to 0: at -1 the result is 1 - 2.7 + 1.7 = 0, at 0 it is 1, and near
    // -0.42 it peaks at about 1.1.
    return 1 + t * t * ((kSpring + 1) * t + kSpring);
}

} // namespace

void SystemDialogButton::Describe(Fields<SystemDialogButton>& fields) {
    using Self = SystemDialogButton;
    fields.Add("m_Face", &Self::m_Face).Add("m_Label", &Self::m_Label).Add("m_Collider", &Self::m_Collider);
    fields.Add("m_QuietFace", &Self::m_QuietFace).Add("m_Padding", &Self::m_Padding);
    fields.Add("m_PressedScale", &Self::m_PressedScale);
}

void SystemDialogButton::Present(const std::string& label, bool quiet) {
    m_Label->Text = label;
    if (quiet)
        m_Face->SetSprite(m_QuietFace);
    // The face's present width is the least: with a face of 120 and a padding of 20, a label of
    // 130 gives 170, while one of 60 leaves 120.
    const float width = std::max(Width(), m_Label->LocalBounds().size.x + 2 * m_Padding);
    m_Face->SetSize({width, m_Face->Size().y});
    m_Collider->Size = m_Face->Size();
}

float SystemDialogButton::Width() const {
    return m_Face->Size().x;
}

bool SystemDialogButton::Contains(Vec2 worldPoint) const {
    return m_Collider->OverlapPoint(worldPoint);
}

void SystemDialogButton::SetPressed(bool pressed) {
    m_Face->GetTransform().SetLocalScale(Vec3(Vec2(pressed ? m_PressedScale : 1), 1));
}

void SystemDialogView::Describe(Fields<SystemDialogView>& fields) {
    using Self = SystemDialogView;
    fields.Add("m_Camera", &Self::m_Camera).Add("m_Shade", &Self::m_Shade).Add("m_Card", &Self::m_Card);
    fields.Add("m_Panel", &Self::m_Panel).Add("m_Crest", &Self::m_Crest).Add("m_Icon", &Self::m_Icon);
    fields.Add("m_Title", &Self::m_Title).Add("m_Message", &Self::m_Message);
    fields.Add("m_ButtonRow", &Self::m_ButtonRow).Add("m_ButtonTemplate", &Self::m_ButtonTemplate);
    fields.Add("m_TopMargin", &Self::m_TopMargin).Add("m_BottomMargin", &Self::m_BottomMargin);
    fields.Add("m_Gap", &Self::m_Gap).Add("m_ButtonHeight", &Self::m_ButtonHeight);
    fields.Add("m_MaxHeight", &Self::m_MaxHeight).Add("m_EntranceSeconds", &Self::m_EntranceSeconds);
}

void SystemDialogView::Present(const SystemDialog& dialog) {
    m_Title->Text = dialog.title;
    m_Message->Text = dialog.message;
    if (!dialog.icon.empty())
        m_Icon->SetSprite(Resources::Load<Sprite>(dialog.icon));
    AddButtons(dialog.buttons);
    LayOut();
    // Taken before AnimateEntrance first overwrites the shade's alpha, as this is the value to
    // fade up to.
    m_ShadeAlpha = m_Shade->Alpha();
    AnimateEntrance();
}

void SystemDialogView::OnEnable() {
    Input::SetModal(true);
}

void SystemDialogView::OnDisable() {
    Input::SetModal(false);
}

void SystemDialogView::OnFrame() {
    // Unscaled, so that the entrance also plays while the game's time stands still.
    m_SecondsShown += Time::UnscaledDelta();
    AnimateEntrance();
    // At most one branch answers in a frame, and nothing after it touches the view, which an
    // answer destroys.
    if (Input::ModalKeyReleased(Key::Back))
        SystemDialogs::Cancel();
    else if (Input::ModalKeyReleased(Key::Submit) && !m_Buttons.empty())
        // Return answers with the last button, which confirms, as a desktop's dialogs do.
        SystemDialogs::Press(static_cast<int>(m_Buttons.size()) - 1);
    else
        FollowFinger();
}

void SystemDialogView::AddButtons(const std::vector<std::string>& labels) {
    // Starts one gap short, since the loop adds a gap for each button. With a gap of 10, widths of
    // 100 and 140 make 250, and the centres fall at -75 and 55.
    float width = -m_Gap;
    for (const std::string& label : labels) {
        const auto button = Instantiate(*m_ButtonTemplate, &m_ButtonRow->Object());
        button->Object().SetName(fmt::format("Button{}", m_Buttons.size()));
        // The first of several buttons is quiet; a lone one keeps its normal face.
        button->Present(label, m_Buttons.empty() && labels.size() > 1);
        width += m_Gap + button->Width();
        m_Buttons.push_back(button);
    }

    float left = -width / 2;
    for (SystemDialogButton* button : m_Buttons) {
        button->GetTransform().SetLocalPosition({left + button->Width() / 2, 0, 0});
        left += button->Width() + m_Gap;
    }
    // The whole row shrinks to the message's width: 250 against 200 gives a scale of 0.8, by which
    // LayOut also reduces the row's height.
    if (width > m_Message->WrapWidth)
        m_ButtonRow->SetLocalScale(Vec3(Vec2(m_Message->WrapWidth / width), 1));
}

void SystemDialogView::LayOut() {
    std::vector<std::pair<Transform*, float>> rows;
    for (TextMesh* text : {m_Title.Get(), m_Message.Get()}) {
        if (!text->Text.empty())
            rows.emplace_back(&text->GetTransform(), text->LocalBounds().size.y);
    }
    if (!m_Buttons.empty())
        rows.emplace_back(m_ButtonRow, m_ButtonHeight * m_ButtonRow->LocalScale().y);

    // Margins of 40 and 30, a gap of 10 and rows of 50 and 80 give 60 + 60 + 90 = 210. The rows'
    // centres then come to 40 and -35.
    float height = m_TopMargin + m_BottomMargin - m_Gap;
    for (const auto& row : rows)
        height += row.second + m_Gap;
    m_Panel->SetSize({m_Panel->Size().x, height});
    SetLocalY(*m_Crest, height / 2);
    m_CardScale = std::min(1.0f, m_MaxHeight / height);

    float top = height / 2 - m_TopMargin;
    for (const auto& [row, rowHeight] : rows) {
        SetLocalY(*row, top - rowHeight / 2);
        top -= rowHeight + m_Gap;
    }
}

void SystemDialogView::AnimateEntrance() {
    const float progress = Clamp01(m_SecondsShown / m_EntranceSeconds);
    m_Shade->SetAlpha(m_ShadeAlpha * progress);
    // Unclamped, so that the peak of 1.1 can carry the card to 1.03 of its final scale.
    m_Card->SetLocalScale(Vec3(Vec2(m_CardScale * LerpUnclamped(0.7f, 1.0f, Overshoot(progress))), 1));
}

void SystemDialogView::FollowFinger() {
    if (Input::ModalTouches().empty())
        return;
    const Touch touch = Input::ModalTouches().front();
    const std::optional<int> under = ButtonAt(m_Camera->ScreenToWorldPoint(touch.position));
    // Only the button on which the touch began can be pressed; sliding onto another does nothing.
    if (touch.phase == TouchPhase::Began)
        m_HeldButton = under;
    if (!m_HeldButton)
        return;

    m_Buttons[*m_HeldButton]->SetPressed(under == m_HeldButton && !touch.IsOver());
    // The exchange lets go of the button whenever the touch is over, but only the phase Ended over
    // that same button answers. The held index was set, so equality also means that `under` has a
    // value.
    if (touch.IsOver() && std::exchange(m_HeldButton, std::nullopt) == under &&
        touch.phase == TouchPhase::Ended)
        SystemDialogs::Press(*under);
}

std::optional<int> SystemDialogView::ButtonAt(Vec2 worldPoint) const {
    for (int i = 0; i < std::ssize(m_Buttons); ++i) {
        if (m_Buttons[i]->Contains(worldPoint))
            return i;
    }
    return std::nullopt;
}

} // namespace plumette
