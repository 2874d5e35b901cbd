#pragma once

#include "engine/canvas/AnchoredRect.h"

namespace plumette::canvas {

/// What an element asks of a layout along one axis. A negative number asks nothing.
struct Extent {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// Base of the components on a canvas. Overrides of the hooks call their base first.
class Element : public Component {
public:
    AnchoredRect& GetRect() const;

    /// What its content needs. Heights are measured after the widths have been arranged.
    virtual Extent Measure(Axis) { return {}; }
    /// Sizes its own rectangle, before any children are arranged.
    virtual void FitSelf(Axis) {}
    virtual void ArrangeChildren(Axis) {}
    /// Its rectangle has a new size.
    virtual void OnRectChanged() {}

    void MarkLayoutDirty() const;

protected:
    void OnCreate() override { GetRect(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Sets a field that the layout depends on.
    template <class T>
    void SetForLayout(T& field, const std::type_identity_t<T>& value) {
        if (std::exchange(field, value) != value)
            MarkLayoutDirty();
    }

private:
    mutable Ref<AnchoredRect> m_Rect;
};

/// The first running element of this kind on the rectangle's object.
template <class T>
T* FindElement(const AnchoredRect& rect) {
    for (Element* element : rect.Elements()) {
        if (T* found = dynamic_cast<T*>(element))
            return found;
    }
    return nullptr;
}

} // namespace plumette::canvas
