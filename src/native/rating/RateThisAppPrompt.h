#pragma once

// The studio's own way of asking for a rating, for stores that have none.

#include "framework/flow/View.h"
#include "ui/styles/VUIStyleResource.h"

namespace plumette {

class VUIImage;

class RateThisAppDialogBuilder {
public:
    void Show() const;

    /// Puts the parental gate between the confirm button and the store.
    bool UseAgeGate = true;
    int MaxAgeGateAttempts = 2;
    Event<> Closed;
};

/// A row of stars in the style's primary colour. It starts hidden.
class RateThisAppPromptStars : public Component, public IVUIStylable {
public:
    static void Describe(Fields<RateThisAppPromptStars>& fields);

    const StylePtr& Style() const { return m_Style; }
    void SetStyle(const StylePtr& style) override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<VUIImage>> m_Images;
    StylePtr m_Style;
};

/// A rating screen whose message takes the place of its stars.
class RateThisAppView : public View {
public:
    static void Describe(Fields<RateThisAppView>& fields);

    Vec3 NewPosition{};

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> m_StarsContainer;
    Ref<SceneObject> m_Message;
};

} // namespace plumette
