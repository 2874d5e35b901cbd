/*
 * Steps through a list of textures by adding up frame times and setting the current one on the
 * renderer's material. An empty list turns both OnStart and OnFrame into no-ops, which also keeps
 * the modulo from dividing by zero.
 */
#include "game/scene/effects/ShaderTextureAnimation.h"

#include "engine/scene/Time.h"
#include "framework/pause/PauseManager.h"

namespace plumette {

void ShaderTextureAnimation::Describe(Fields<ShaderTextureAnimation>& fields) {
    fields.Add("m_Textures", &ShaderTextureAnimation::m_Textures);
    fields.Add("m_Renderer", &ShaderTextureAnimation::m_Renderer);
    fields.Add("m_TextureName", &ShaderTextureAnimation::m_TextureName);
    fields.Add("m_FramePerSecond", &ShaderTextureAnimation::m_FramePerSecond);
}

void ShaderTextureAnimation::OnStart() {
    if (!m_Textures.empty())
        ShowCurrent();
}

void ShaderTextureAnimation::OnFrame() {
    if (m_Textures.empty() || PauseManager::Instance().IsPaused())
        return;
    const float period = 1.0f / static_cast<float>(m_FramePerSecond);
    m_Accumulator += Time::Delta();
    if (m_Accumulator < period)
        return;
    ShowCurrent();
    m_TextureIndex = (m_TextureIndex + 1) % m_Textures.size();
    // Subtracting keeps the surplus: at 10 per second, 0.13 leaves 0.03 towards the next flip.
    m_Accumulator -= period;
}

void ShaderTextureAnimation::ShowCurrent() {
    m_Renderer->GetMaterial()->SetTexture(m_TextureName, m_Textures[m_TextureIndex]);
}

} // namespace plumette
