#pragma once

#include "engine/canvas/graphics/Picture.h"
#include "engine/canvas/layout/LayoutGroups.h"

namespace plumette {

/// A row of two sides that share a parent's width, as high as the left side's picture needs to be.
/// A side whose children are all inactive gives its room to the other.
class SplitLayoutGroup : public canvas::Row {
public:
    static void Describe(Fields<SplitLayoutGroup>& fields);
    /// Height over width.
    static float GetNativeImageInverseAspectRatio(const canvas::Picture* image, float defaultRatio);
    static int GetActiveChildrenCount(const std::vector<Ref<SceneObject>>& children);

    canvas::Extent Measure(canvas::Axis axis) override;
    void ArrangeChildren(canvas::Axis axis) override;

protected:
    void OnCreate() override;

private:
    /// The sizes of the left and right sides of a row this wide.
    std::pair<Vec2, Vec2> Split(float width) const;
    void UpdateTransformSizes();

    Ref<canvas::Picture> m_Image;
    Ref<canvas::AnchoredRect> m_ParentRectTransform;
    Ref<canvas::AnchoredRect> m_LeftTransform;
    Ref<canvas::AnchoredRect> m_RightTransform;
    std::vector<Ref<SceneObject>> m_LeftChildren;
    std::vector<Ref<SceneObject>> m_RightChildren;
    float m_WidthRatio = 0.75f;
    float m_DefaultInverseRatio = 0;
    float m_ImageAspectRatio = 0;
};

} // namespace plumette
