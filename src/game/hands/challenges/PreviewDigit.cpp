/*
 * Dresses one drawn finger or toe in the saved skin tone, hangs a template nail on it, and passes
 * the heights of two anchors to the digit's material on each late frame. Initialize has to come
 * first: until then there are no anchors, and OnLateFrame does nothing.
 */
#include "game/hands/challenges/PreviewDigit.h"

#include "data/saving/SaveManager.h"
#include "engine/render/Renderer.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/hands/PersistantObjectManager.h"
#include "game/nails/ColorUtilities.h"
#include "game/nails/ExtremityUtilities.h"
#include "game/nails/Nail.h"

namespace plumette {

void PreviewDigit::Describe(Fields<PreviewDigit>& fields) {
    fields.Add("m_NailAnchor", &PreviewDigit::m_NailAnchor).Add("m_FingerType", &PreviewDigit::m_FingerType);
    fields.Add("m_DigitRenderer", &PreviewDigit::m_DigitRenderer);
    fields.Add("m_DigitTexture", &PreviewDigit::m_DigitTexture);
}

void PreviewDigit::Initialize(Transform& bottomAnchor, Transform& topAnchor) {
    m_BottomAnchor = &bottomAnchor;
    m_TopAnchor = &topAnchor;
    m_DigitRenderer->GetMaterial()->SetMainTexture(m_DigitTexture);
    ColorUtilities::SetExtremitiesRampColor(*m_DigitRenderer, SaveManager::Instance().SkinToneIndex());
    GetTransform().SetLocalPosition({});

    m_Nail = ExtremityUtilities::GetNailTemplate(PersistantObjectManager::Instance().ExtrimityType(),
                                                 m_FingerType);
    // Without a template the digit stays, but GetNail gives null, which callers have to check.
    if (!m_Nail)
        return;
    m_Nail->GetTransform().SetParent(m_NailAnchor);
    // Reset after the parent is set, so that the nail sits on the anchor whatever pose the
    // template had.
    ResetLocalValues(m_Nail->GetTransform());
}

void PreviewDigit::OnLateFrame() {
    if (!m_BottomAnchor)
        return;
    Material& material = *m_DigitRenderer->GetMaterial();
    // World heights, read anew each frame so that the cut follows anchors that move.
    material.SetFloat("_PositionBottom", m_BottomAnchor->Position().y);
    material.SetFloat("_PositionTop", m_TopAnchor->Position().y);
}

void MatchThisNailAnchor::Describe(Fields<MatchThisNailAnchor>& fields) {
    fields.Add("m_NailAnchor", &MatchThisNailAnchor::m_NailAnchor);
    fields.Add("m_HeartAnchor", &MatchThisNailAnchor::m_HeartAnchor);
}

} // namespace plumette
