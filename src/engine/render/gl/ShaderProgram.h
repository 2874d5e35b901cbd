#pragma once

#include "engine/render/Shader.h"
#include "engine/render/gl/GpuObject.h"

#include <string>

namespace plumette {

class Material;
class Texture;

/// Compiles `code` as the `stage` (a GL shader type) of `program` and attaches it; returns the compiler's
/// complaints, empty where it had none.
std::string AttachShaderStage(unsigned program, unsigned stage, const std::string& code);

/// One variant of a shader, compiled for the GPU.
class ShaderProgram {
public:
    /// Makes a variant drop its see-through pixels, so that they stay out of a mask.
    static constexpr const char* kMaskKeyword = "DRAWS_MASK";
    /// Makes the default shader's variant draw its picture as it is, for a white colour.
    static constexpr const char* kUntintedKeyword = "UNTINTED";

    ShaderProgram(const Shader& shader, const std::string& code, const std::vector<std::string>& keywords);

    bool IsCompiled() const { return m_IsCompiled; }
    bool HasLostContext() const { return !m_Program; }
    /// The frame that last drew with it, or that compiled it.
    int LastUsedFrame() const { return m_LastUsedFrame; }

    /// Sets up the GPU to draw with the material's values. `mainTexture`, if given, replaces `_MainTex`.
    /// `uvPerPixel` is the share of a whole texture that falls on one pixel. Without `blends`, what it
    /// draws replaces what is there, whatever the shader's blend says.
    void Use(const Material& material, const Texture* mainTexture, float uvPerPixel, const Mat4& worldToClip,
             bool blends = true) const;

    /// Whether the shader reads `texture` as its property `property` far enough below its size to want its
    /// reduced copies, where the material scales it by `scale` and a pixel covers `uvPerPixel`.
    static bool ReadsShrunk(const Shader& shader, const std::string& property, const Texture& texture,
                            Vec2 scale, float uvPerPixel);

private:
    /// Where the values of one property go; only textures use the last two.
    struct Locations {
        int value, tiling, texel;
    };

    const Shader& m_Shader;
    GpuObject m_Program;
    bool m_IsCompiled = false;
    mutable int m_LastUsedFrame = 0;
    int m_WorldToClip = -1;
    std::vector<Locations> m_Locations;
};

} // namespace plumette
