#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace plumette {

class Material;
class RenderTexture;
class Texture;

/// Draws each shipped shader once in each of its variants, a few in a frame, out of sight: software GL
/// compiles a variant as it is first drawn, which would otherwise stall the first frame of each screen.
/// It belongs on screens that show something that does not mind a slower frame, such as the launch movies,
/// and it goes on across the screens that follow until it is done.
class ShaderWarmUp : public Component {
public:
    static void Describe(Fields<ShaderWarmUp>& fields);

    /// The variants still to draw, for the tests: none before the first warm-up has drawn a frame.
    static std::size_t Waiting();

    int m_VariantsPerFrame = 2;

protected:
    void OnFrame() override;

private:
    bool m_HasShownAFrame = false;
};

} // namespace plumette
