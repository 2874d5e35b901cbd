/*
 * Sizes a left and a right side from one width and the picture's proportions. OnCreate reads the
 * inverse aspect ratio once. Measure uses it to set the preferred height, and ArrangeChildren lets
 * the base row arrange first and then sets the sizes of the two sides. Both go through Split, so
 * they work out the height in the same way.
 */
#include "ui/layouts/SplitLayoutGroup.h"

#include "engine/canvas/layout/LayoutElement.h"

namespace plumette {

void SplitLayoutGroup::Describe(Fields<SplitLayoutGroup>& fields) {
    using Self = SplitLayoutGroup;
    fields.Inherit<Row>();
    fields.Add("m_Image", &Self::m_Image).Add("m_ParentRectTransform", &Self::m_ParentRectTransform);
    fields.Add("m_LeftTransform", &Self::m_LeftTransform).Add("m_RightTransform", &Self::m_RightTransform);
    fields.Add("m_LeftChildren", &Self::m_LeftChildren).Add("m_RightChildren", &Self::m_RightChildren);
    fields.Add("m_WidthRatio", &Self::m_WidthRatio)
        .Add("m_DefaultInverseRatio", &Self::m_DefaultInverseRatio);
}

float SplitLayoutGroup::GetNativeImageInverseAspectRatio(const canvas::Picture* image, float defaultRatio) {
    const Sprite* sprite = image ? image->GetSprite().get() : nullptr;
    // A sprite 200 wide and 100 high gives 0.5.
    return sprite ? sprite->size.y / sprite->size.x : defaultRatio;
}

int SplitLayoutGroup::GetActiveChildrenCount(const std::vector<Ref<SceneObject>>& children) {
    return static_cast<int>(std::ranges::count_if(
        children, [](SceneObject* child) { return child && child->IsActiveInHierarchy(); }));
}

canvas::Extent SplitLayoutGroup::Measure(canvas::Axis axis) {
    const auto element = GetComponent<canvas::LayoutElement>();
    // The height follows from the parent's width, so only the vertical pass sets it.
    if (axis == canvas::kVertical && element && m_ParentRectTransform)
        element->SetPreferredHeight(Split(m_ParentRectTransform->Width()).first.y);
    return Row::Measure(axis);
}

void SplitLayoutGroup::ArrangeChildren(canvas::Axis axis) {
    Row::ArrangeChildren(axis);
    UpdateTransformSizes();
}

void SplitLayoutGroup::OnCreate() {
    Row::OnCreate();
    m_ImageAspectRatio = GetNativeImageInverseAspectRatio(m_Image, m_DefaultInverseRatio);
}

// With a width of 410, a spacing of 10, a width ratio of 0.75 and an inverse aspect ratio of 0.5,
// room is 400, the left side 300 by 150 and the right 100 by 150.
std::pair<Vec2, Vec2> SplitLayoutGroup::Split(float width) const {
    const float room = width - Spacing(), left = room * m_WidthRatio, height = left * m_ImageAspectRatio;
    return {{left, height}, {room - left, height}};
}

void SplitLayoutGroup::UpdateTransformSizes() {
    const int activeLeft = GetActiveChildrenCount(m_LeftChildren);
    const int activeRight = GetActiveChildrenCount(m_RightChildren);
    // An empty list counts as all active, since 0 equals its size.
    const bool areAllActive =
        activeLeft == std::ssize(m_LeftChildren) && activeRight == std::ssize(m_RightChildren);
    if (areAllActive && !m_ParentRectTransform)
        return;

    const bool lacksASide = !areAllActive && (activeLeft == 0 || activeRight == 0);
    if (lacksASide) {
        // At least 1, so that an empty list doesn't cause a division by zero.
        const auto count =
            static_cast<float>(std::max<size_t>((activeLeft ? m_LeftChildren : m_RightChildren).size(), 1));
        m_WidthRatio = static_cast<float>(activeLeft + activeRight) / (count * count);
    }
    const float width = areAllActive ? m_ParentRectTransform->Width() : GetRect().Width();
    auto [left, right] = Split(width);
    // A side with active children takes the full width and one without gets none; both keep the
    // height from Split.
    if (lacksASide) {
        left.x = activeLeft ? width : 0;
        right.x = activeRight ? width : 0;
    }
    if (m_LeftTransform)
        m_LeftTransform->SetSize(left);
    if (m_RightTransform)
        m_RightTransform->SetSize(right);
}

} // namespace plumette
