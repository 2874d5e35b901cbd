#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace plumette {

class DataNode;
class Digest;
struct ReadContext;

/// A shader and values for its properties. Copy it to get one that can be changed apart.
///
/// In data it is the path of a file under assets/materials/, the name of a shader, or a map:
///
///     {shader: Some/Shader, _Color: "#FF9A9E", _Ratio: 0.5, _SrcTex: Masks/Round, keywords: [USE_X],
///      _MainTex: {texture: Patterns/Dots, scale: [4, 4], offset: [0, 0], wrap: Repeat}}
///
/// `base: PATH` in place of `shader` starts from another material.
class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kColor = "_Color";

    /// Null stands for the default shader.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);

    /// Throws when there is no such shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
    /// What a renderer without a material draws with. Never change it.
    static const std::shared_ptr<Material>& Default();

    static std::shared_ptr<Material> LoadResource(std::string_view path);
    static std::shared_ptr<Material> ReadResource(const DataNode& node, const ReadContext& context);

    const std::shared_ptr<Shader>& GetShader() const { return m_Shader; }
    /// All values are kept, also those that the new shader lacks.
    void SetShader(std::shared_ptr<Shader> shader);
    bool HasProperty(std::string_view name) const { return m_Shader->FindProperty(name) != nullptr; }

    // A value that has not been set reads as the shader's default, or else as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name = kColor) const;
    Mat4 GetMatrix(std::string_view name) const { return Get(name).matrix; }
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const { return Get(name).texture; }
    Vec2 GetTextureScale(std::string_view name) const { return Get(name).scale; }
    Vec2 GetTextureOffset(std::string_view name) const { return Get(name).offset; }

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, Vec4 value) { Edit(name).vector = value; }
    void SetColor(std::string_view name, Color color) {
        SetVector(name, {color.r, color.g, color.b, color.a});
    }
    void SetColor(Color color) { SetColor(kColor, color); }
    void SetMatrix(std::string_view name, const Mat4& matrix) { Edit(name).matrix = matrix; }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        Edit(name).texture = std::move(texture);
    }
    void SetTextureScale(std::string_view name, Vec2 scale) { Edit(name).scale = scale; }
    void SetTextureOffset(std::string_view name, Vec2 offset) { Edit(name).offset = offset; }

    const std::shared_ptr<Texture>& MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    /// The enabled ones, sorted.
    const std::vector<std::string>& Keywords() const { return m_Keywords; }
    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    /// Its shader and values, and the present pixels of its textures.
    void AddTo(Digest& digest) const;

    /// Equal materials draw alike. Compare the pointers to ask whether two are the same one.
    bool operator==(const Material&) const = default;

private:
    struct Slot {
        std::string name;
        std::optional<Vec4> vector;
        Mat4 matrix{1};
        std::shared_ptr<Texture> texture;
        Vec2 scale{1};
        Vec2 offset{0};

        bool operator==(const Slot&) const = default;
    };

    const Slot& Get(std::string_view name) const;
    Slot& Edit(std::string_view name);

    std::shared_ptr<Shader> m_Shader;
    std::vector<Slot> m_Slots;
    std::vector<std::string> m_Keywords;
};

} // namespace plumette
