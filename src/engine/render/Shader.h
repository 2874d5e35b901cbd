#pragma once

#include "base/Math.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plumette {

class ShaderProgram;

/// The values that a material gives to a blend factor which its shader leaves open.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// How pixels are coloured: the file assets/shaders/NAME.glsl. The README there gives the format.
class Shader {
public:
    enum class PropertyType { Float, Vector2, Vector3, Vector4, Matrix, Texture };

    struct Property {
        std::string name;
        PropertyType type = PropertyType::Float;
        /// For a texture, white or clear.
        Vec4 defaultValue{};
    };

    /// A fixed factor, or the name of the property that holds it.
    struct BlendTerm {
        BlendFactor factor = BlendFactor::One;
        std::string property;
    };

    using IncludeReader = std::function<std::string(const std::string& file)>;

    /// Throws on a declaration that it cannot read. The code itself is compiled when first drawn.
    Shader(std::string name, std::string_view source, const IncludeReader& readInclude = {});
    ~Shader();

    /// Null if there is no such shader.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static std::shared_ptr<Shader> LoadResource(std::string_view path);
    /// "Sprite": the main texture times the vertex colour and `_Color`.
    static std::shared_ptr<Shader> Default();

    const std::string& Name() const { return m_Name; }
    const std::vector<Property>& Properties() const { return m_Properties; }
    const Property* FindProperty(std::string_view name) const;
    /// Whether the code reads the texture only as `texture(NAME, NAMEUv)`, so that a pixel shows only
    /// what lies at its own place in the texture, give or take a texel.
    bool SamplesInPlace(std::string_view texture) const;
    /// Whether the code reads the texture, and only ever at its full size, as `textureLod(NAME, UV, 0.0)`
    /// does: it then needs no reduced copies.
    bool ReadsFirstLevelOnly(std::string_view texture) const;
    /// Whether the code, with the given keywords, reads the texture only as `texture(NAME, UV)`, UV being
    /// one of the coordinates, such as `NAMEUv` or the mesh's `v_Uv`.
    bool SamplesOnlyAt(std::string_view texture, const std::vector<std::string>& keywords,
                       std::initializer_list<std::string_view> coordinates) const;
    /// The switches that the code tests with `#ifdef`.
    const std::vector<std::string>& Keywords() const { return m_Keywords; }

    const BlendTerm& SourceBlend() const { return m_SourceBlend; }
    const BlendTerm& DestinationBlend() const { return m_DestinationBlend; }

    /// The code with the given keywords defined. Needs an open window; a compile error is logged once.
    const ShaderProgram& Program(const std::vector<std::string>& keywords) const;
    /// Lets go of every shader's compiled variants that nothing has drawn with since the last call: each
    /// holds about a MiB of software GL's memory. They are compiled again when next drawn, which takes a
    /// frame some milliseconds, so the screens call it as they settle after a change: a screen keeps those of
    /// the screen before it, which a child often goes back to.
    static void ReleaseIdlePrograms();
    /// The compiled variants that it keeps.
    std::size_t ProgramCount() const { return m_Programs.size(); }

private:
    void Read(std::string_view source, const std::string& file, const IncludeReader& readInclude);
    std::string ReadUniform(std::string declaration);
    BlendTerm ReadBlendTerm(const std::string& word);

    std::string m_Name;
    std::string m_Code;
    std::vector<std::string> m_Included;
    std::vector<Property> m_Properties;
    std::vector<std::string> m_Keywords;
    std::vector<std::string> m_SampledInPlace;
    std::vector<std::string> m_ReadAtFirstLevelOnly;
    BlendTerm m_SourceBlend{BlendFactor::One};
    BlendTerm m_DestinationBlend{BlendFactor::OneMinusSrcAlpha};
    mutable std::map<std::vector<std::string>, std::unique_ptr<ShaderProgram>> m_Programs;
    /// The code that each set of keywords switches on, without its comments.
    mutable std::map<std::vector<std::string>, std::string> m_SwitchedOn;
};

} // namespace plumette
