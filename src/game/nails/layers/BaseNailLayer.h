#pragma once

#include "framework/core/DistinctEvent.h"
#include "framework/core/Observer.h"

namespace plumette {

class Texture;

/// One layer of a nail. The nail visits its layers in hierarchy order.
class BaseNailLayer : public SubjectObserver {
public:
    /// How long layers and what lies on them take to fade.
    static constexpr float kFadeSeconds = 0.3f;

    virtual void Initialize() {}
    /// The mask is null for an unknown shape.
    virtual void OnShapeSet(const std::shared_ptr<Texture>& /*mask*/) {}
    virtual void ResetLayer(bool /*notify*/) { IsModified = false; }
    /// Shows or hides the layer. This hides Component's switch on purpose.
    virtual void SetEnabled(bool enabled) { Object().SetActive(enabled); }
    /// Lets the preview window observe the layer; false when there is no window.
    virtual bool CheckRegisteredObserver();

    /// It has been changed in the current design.
    bool IsModified = false;

    DistinctEvent<SceneObject&> OnObjectAddedCallback;
    DistinctEvent<SceneObject&> OnObjectRemovedCallback;
};

} // namespace plumette
