#pragma once

#include "base/Enum.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "toolkit/timing/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace plumette {

class Camera;
class Nail;
class ParticleSystem;
class Renderer;
class RenderTexture;
class Texture;
class WorldSpaceMask;

BOOST_DEFINE_ENUM_CLASS(eExtremetyRendererType, NORMAL, SCALED_DOWN, NO_TIMER)

/// The places on the club-design card where a hand, or a foot, may sit.
class DailyManiExtremityAnchor : public Component {
public:
    static void Describe(Fields<DailyManiExtremityAnchor>& fields);

    Transform& GetAnchor(eExtremetyRendererType type) const;

private:
    Ref<Transform> m_NormalAnchor, m_ScaledDownAnchor, m_NoTimerAnchor;
};

/// Dresses a hand or foot in a club design, out of sight, and films it for the card.
/// While the child waits for more designs it shows the next three in turn.
class MainMenuDailyManiPanel : public Component {
public:
    static constexpr float DESIGN_SWAP_TIME = 5;

    static void Describe(Fields<MainMenuDailyManiPanel>& fields);

    void Initialize();
    void UpdateVisuals(eExtremetyRendererType rendererAnchorType);
    /// The name of the design shown.
    const std::string& CurrentChallenge() const { return m_CurrentChallenge; }

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void UpdateExtremity();
    void ShowPicture(bool isFoot);
    void DesignSwap();
    Tween Slide(Vec3 to, float seconds) const;
    void SlideIn();

    Ref<Renderer> m_ExtremityRenderer;
    std::shared_ptr<Texture> m_HandTexture, m_FootTexture;
    Ref<SceneObject> m_HandNailsParent, m_FootNailsParent;
    // The hand's and the foot's.
    std::vector<Ref<Nail>> m_Nails, m_ThumbNails;
    Ref<Camera> m_RenderTextureCamera;
    Ref<Transform> m_RendererAnchor;
    /// The quad on the card.
    Ref<Renderer> m_Renderer;
    Ref<DailyManiExtremityAnchor> m_HandAnchor, m_FootAnchor;
    std::vector<Ref<WorldSpaceMask>> m_WorldSpaceMasks;
    Ref<Transform> m_WorldSpaceMaskAnchor;
    std::shared_ptr<Texture> m_WorldSpaceMaskTexture;
    Ref<ParticleSystem> m_SwapParticleBurst;

    std::shared_ptr<RenderTexture> m_RenderTexture;
    eExtremetyRendererType m_RendererAnchorType = eExtremetyRendererType::NORMAL;
    std::vector<std::string> m_SelectedDesigns;
    size_t m_CurrentIndexShowing = 0;
    std::string m_CurrentChallenge;
    Timer m_DesignSwapTimer{DESIGN_SWAP_TIME};
    Tween m_SwapSequence;
    Vec3 m_OriginalSwapPosition{};
    float m_SwapYDirection = 1;
};

} // namespace plumette
