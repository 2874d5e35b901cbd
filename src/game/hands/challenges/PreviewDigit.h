#pragma once

#include "engine/scene/Component.h"
#include "game/GameEnums.h"

namespace plumette {

class Nail;
class Renderer;
class Texture;

/// The drawn finger or toe on which the preview window shows one target nail.
class PreviewDigit : public Component {
public:
    static void Describe(Fields<PreviewDigit>& fields);

    /// Makes its nail. The digit is drawn only between the heights of the two anchors.
    void Initialize(Transform& bottomAnchor, Transform& topAnchor);
    const Ref<Nail>& GetNail() const { return m_Nail; }

protected:
    void OnLateFrame() override;

private:
    Ref<Transform> m_NailAnchor;
    Ref<Renderer> m_DigitRenderer;
    std::shared_ptr<Texture> m_DigitTexture;
    eFingerType m_FingerType = eFingerType::THUMB;

    Ref<Nail> m_Nail;
    Ref<Transform> m_BottomAnchor, m_TopAnchor;
};

/// Where the preview window's hand has one finger's nail, and that finger's heart.
class MatchThisNailAnchor : public Component {
public:
    static void Describe(Fields<MatchThisNailAnchor>& fields);

    Ref<Transform> m_NailAnchor;
    Ref<Transform> m_HeartAnchor;
};

} // namespace plumette
