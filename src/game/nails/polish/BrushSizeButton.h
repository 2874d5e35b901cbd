#pragma once

#include "ui/widgets/UIButton.h"

namespace plumette {

/// A button that stands for one size of the brush. The polish step picks sizes with its own selectable
/// buttons, so nothing reads it yet.
class BrushSizeButton : public UIButton {
public:
    static void Describe(Fields<BrushSizeButton>& fields);

    /// -1 for none.
    int BrushSizeIndex() const { return m_BrushSizeIndex; }

private:
    int m_BrushSizeIndex = -1;
};

} // namespace plumette
