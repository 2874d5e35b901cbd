/*
 * Turns a shader's own code into a linked GL program and feeds it a material's values. The
 * constructor wraps that code in generated vertex and fragment stages whose inputs, outputs and
 * uniforms are named after the shader's properties, then looks up the location of each uniform.
 * Use() walks the properties and those locations side by side, uploads the values, binds the
 * textures and sets the blending. The GL state it sets stays in force after it returns, ready for
 * the draw call.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

#include <GLES3/gl3.h>

namespace plumette {
namespace {

/// Beyond this many texels to a pixel, plain filtering starts to look ragged.
constexpr float kShrunkRatio = 1.9f;

using Type = Shader::PropertyType;

// GLSL wants #version ahead of everything else, so this has to open both stages, before the
// keyword defines.
constexpr std::string_view kVersion = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

/// Geometry arrives in world space, so one vertex stage serves every shader.
std::string VertexCode(const Shader& shader) {
    // Each texture property gets its own coordinates, named after it: `_MainTex` yields the
    // uniform `_MainTexTiling` and the output `_MainTexUv`. Scale is in xy and offset in zw, so a
    // tiling of (2, 1, 0.5, 0) turns the coordinate (0.25, 0.5) into (1.0, 0.5).
    std::string declarations, statements;
    for (const Shader::Property& property : shader.Properties()) {
        if (property.type != Type::Texture)
            continue;
        declarations += fmt::format("uniform vec4 {0}Tiling;\nout vec2 {0}Uv;\n", property.name);
        statements += fmt::format("{0}Uv = a_Uv * {0}Tiling.xy + {0}Tiling.zw;\n", property.name);
    }
    // Without a `_Color` property the name becomes a constant white, so the tint line works for
    // every shader. v_Tint comes out premultiplied: a tint of (1, 0.5, 0) with alpha 0.5 becomes
    // (0.5, 0.25, 0, 0.5).
    return fmt::format(R"({}
        layout(location = 0) in vec3 a_Position;
        layout(location = 1) in vec2 a_Uv;
        layout(location = 2) in vec4 a_Color;
        uniform mat4 u_WorldToClip;
        {} vec4 _Color{};
        out vec2 v_Uv;
        out vec2 v_World;
        out vec4 v_Color;
        out vec4 v_Tint;
        {}
        void main() {{
            gl_Position = u_WorldToClip * vec4(a_Position, 1.0);
            v_Uv = a_Uv;
            v_World = a_Position.xy;
            v_Color = a_Color;
            vec4 tint = a_Color * _Color;
            v_Tint = vec4(tint.rgb, 1.0) * clamp(tint.a, 0.0, 1.0);
            {}
        }})",
                       kVersion, shader.FindProperty("_Color") ? "uniform" : "const",
                       shader.FindProperty("_Color") ? "" : " = vec4(1.0)", declarations, statements);
}

std::string FragmentCode(const Shader& shader, const std::string& code,
                         const std::vector<std::string>& keywords) {
    std::string declarations;
    for (const std::string& keyword : keywords)
        declarations += fmt::format("#define {}\n", keyword);
    for (const Shader::Property& property : shader.Properties())
        if (property.type == Type::Texture)
            declarations += fmt::format("in vec2 {0}Uv;\nuniform vec2 {0}Texel;\n", property.name);
    return fmt::format(R"({}{}
        in vec2 v_Uv;
        in vec2 v_World;
        in vec4 v_Color;
        in vec4 v_Tint;
        out vec4 o_Color;
        vec4 Premultiplied(vec4 color) {{ return vec4(color.rgb * color.a, color.a); }}
        vec4 Straight(vec4 color) {{ return vec4(color.rgb / max(color.a, 0.001), color.a); }}
        #line 1
        {}
        void main() {{
            o_Color = Shade();
            #ifdef {}
            if (o_Color.a < 0.5)
                discard;
            #endif
        }})",
                       kVersion, declarations, code, ShaderProgram::kMaskKeyword);
}

// The table is indexed by the numeric value of the blend factor, so its order must follow that
// enum. A term that names a property takes the index from the material instead. That number can be
// anything, hence the clamp: 5 gives GL_SRC_ALPHA, 12 is cut to 10 and gives
// GL_ONE_MINUS_SRC_ALPHA, and -1 gives GL_ZERO.
GLenum BlendFactorOf(const Shader::BlendTerm& term, const Material& material) {
    static constexpr GLenum kFactors[] = {GL_ZERO,
                                          GL_ONE,
                                          GL_DST_COLOR,
                                          GL_SRC_COLOR,
                                          GL_ONE_MINUS_DST_COLOR,
                                          GL_SRC_ALPHA,
                                          GL_ONE_MINUS_SRC_COLOR,
                                          GL_DST_ALPHA,
                                          GL_ONE_MINUS_DST_ALPHA,
                                          GL_SRC_ALPHA_SATURATE,
                                          GL_ONE_MINUS_SRC_ALPHA};
    const int index = term.property.empty() ? static_cast<int>(term.factor) : material.GetInt(term.property);
    return kFactors[std::clamp(index, 0, static_cast<int>(std::size(kFactors)) - 1)];
}

} // namespace

// Compile status is not checked here: a stage that failed keeps its program from linking, and
// callers test that. The returned log may hold mere warnings, so text in it does not prove
// failure.
std::string AttachShaderStage(unsigned program, unsigned stage, const std::string& code) {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    return log;
}

ShaderProgram::ShaderProgram(const Shader& shader, const std::string& code,
                             const std::vector<std::string>& keywords)
    : m_Shader(shader), m_Program(glCreateProgram(), [](GLuint old) { glDeleteProgram(old); }),
      m_LastUsedFrame(Time::FrameCount()) {
    const GLuint id = m_Program.Id();
    std::string complaints = AttachShaderStage(id, GL_VERTEX_SHADER, VertexCode(shader));
    complaints += AttachShaderStage(id, GL_FRAGMENT_SHADER, FragmentCode(shader, code, keywords));
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // The program object stays in place after a failure, so HasLostContext() remains false and
    // IsCompiled() is what tells the two cases apart.
    if (!linked) {
        char log[2048] = "";
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        Log::Error("The shader \"{}\" does not compile: {}", shader.Name(),
                   complaints.empty() ? log : complaints);
        return;
    }

    m_IsCompiled = true;
    const auto locate = [id](const std::string& name) { return glGetUniformLocation(id, name.c_str()); };
    m_WorldToClip = locate("u_WorldToClip");
    // One entry for each property, in the same order, because Use() pairs them by index. A uniform
    // that the compiler dropped, or that a property never had, gets -1, which glUniform calls
    // ignore.
    for (const Shader::Property& property : shader.Properties())
        m_Locations.push_back(
            {locate(property.name), locate(property.name + "Tiling"), locate(property.name + "Texel")});
}

// Compares areas, hence the squared ratio of 3.61. A 1024x1024 texture at scale 1 over 512x512
// pixels has 4 texels to a pixel and counts as shrunk; over 600x600 it has about 2.9 and does not.
// The size is shifted back up by the skipped levels, and the absolute value allows for negative,
// mirroring scales.
bool ShaderProgram::ReadsShrunk(const Shader& shader, const std::string& property, const Texture& texture,
                                Vec2 scale, float uvPerPixel) {
    const Vec2 texels = Vec2(texture.Size() * (1 << texture.SkippedLevels)) * scale;
    return !shader.ReadsFirstLevelOnly(property) &&
           std::abs(texels.x * texels.y) * uvPerPixel > kShrunkRatio * kShrunkRatio;
}

void ShaderProgram::Use(const Material& material, const Texture* mainTexture, float uvPerPixel,
                        const Mat4& worldToClip, bool blends) const {
    m_LastUsedFrame = Time::FrameCount();
    // The glUniform calls below act on the current program, so this has to come first.
    glUseProgram(m_Program.Id());
    glUniformMatrix4fv(m_WorldToClip, 1, GL_FALSE, &worldToClip[0].x);

    // Counts textures only, so the units are filled from 0 without gaps.
    int unit = 0;
    for (size_t i = 0; i < m_Locations.size(); ++i) {
        const Shader::Property& property = m_Shader.Properties()[i];
        const Locations& at = m_Locations[i];
        if (property.type == Type::Matrix) {
            const Mat4 matrix = material.GetMatrix(property.name);
            glUniformMatrix4fv(at.value, 1, GL_FALSE, &matrix[0].x);
        } else if (property.type == Type::Texture) {
            const bool isMain = property.name == Material::kMainTexture;
            const Texture* texture =
                isMain && mainTexture ? mainTexture : material.GetTexture(property.name).get();
            if (!texture)
                texture = (property.defaultValue.w > 0 ? Texture::White() : Texture::Transparent()).get();
            glActiveTexture(GL_TEXTURE0 + unit);
            const Vec2 scale = material.GetTextureScale(property.name);
            // Measured at full size, so that a texel step in the shader stays the same however
            // many levels were skipped: 256 wide with one level skipped gives 1/512.
            const Vec2 whole = Vec2(texture->Size() * (1 << texture->SkippedLevels));
            texture->Bind(ReadsShrunk(m_Shader, property.name, *texture, scale, uvPerPixel));
            glUniform1i(at.value, unit++);
            const Vec2 offset = material.GetTextureOffset(property.name);
            glUniform4f(at.tiling, scale.x, scale.y, offset.x, offset.y);
            glUniform2f(at.texel, 1.0f / whole.x, 1.0f / whole.y);
        } else {
            const Vec4 value = material.GetVector(property.name);
            // GL rejects a call whose component count differs from the uniform's type, so only the
            // leading components of the Vec4 are sent.
            switch (property.type) {
            case Type::Float: glUniform1fv(at.value, 1, &value.x); break;
            case Type::Vector2: glUniform2fv(at.value, 1, &value.x); break;
            case Type::Vector3: glUniform3fv(at.value, 1, &value.x); break;
            default: glUniform4fv(at.value, 1, &value.x); break;
            }
        }
    }

    // Factors of one and zero simply replace the destination, so blending is switched off for them
    // as well. It is set either way each time, since the state left by the previous draw would
    // otherwise carry over.
    const GLenum source = BlendFactorOf(m_Shader.SourceBlend(), material);
    const GLenum destination = BlendFactorOf(m_Shader.DestinationBlend(), material);
    (!blends || (source == GL_ONE && destination == GL_ZERO) ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(source, destination);
}

} // namespace plumette
