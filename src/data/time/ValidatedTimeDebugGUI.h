#pragma once

#include "data/time/ValidatedTime.h"
#include "engine/text/TextMesh.h"

namespace plumette {

/// Shows the clock in the TextMesh of its object: green while it is trusted, red otherwise. No scene that
/// ships has one.
class ValidatedTimeDebugGUI : public Component {
protected:
    void OnFrame() override {
        TextMesh& label = *GetComponent<TextMesh>();
        label.Text = ValidatedTime::Instance().ToString();
        label.SetColor(ValidatedTime::IsTrusted() ? Color{0, 1, 0} : Color{1, 0, 0});
    }
};

} // namespace plumette
