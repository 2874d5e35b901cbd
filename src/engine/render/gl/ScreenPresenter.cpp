/*
 * Copies a texture onto the bound framebuffer by drawing one textured quad, either over the whole
 * target rectangle or cut down to a set of boxes. Draw() goes through IsAvailable(), which has the
 * program, vertex array and two samplers built on first need, and again when a new context has
 * made the old ones read as empty. Draw() then notes the bindings, viewport and blending it finds,
 * draws, and puts those back.
 */
#include "engine/render/gl/ScreenPresenter.h"

#include "base/Log.h"
#include "engine/render/Damage.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/ShaderProgram.h"

#include <GLES3/gl3.h>

namespace plumette {
namespace {

// The four corners of the viewport, as a strip, with no vertex data to bind.
constexpr const char* kVertexCode = R"(#version 300 es
    out vec2 v_Uv;
    void main() {
        v_Uv = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
        gl_Position = vec4(v_Uv * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* kFragmentCode = R"(#version 300 es
    precision highp float;
    uniform sampler2D u_Screen;
    in vec2 v_Uv;
    out vec4 o_Color;
    void main() { o_Color = texture(u_Screen, v_Uv); })";

// Clamping keeps linear filtering at the border from mixing in texels of the opposite edge.
// Neither filter passed here reads mipmaps, so the base level is enough.
GpuObject MakeSampler(GLint filter) {
    GLuint id = 0;
    glGenSamplers(1, &id);
    glSamplerParameteri(id, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(id, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(id, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(id, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return GpuObject(id, [](GLuint old) { glDeleteSamplers(1, &old); });
}

GLint Get(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

// A failure is remembered, so a program that does not link is not tried again at each frame.
bool ScreenPresenter::IsAvailable() {
    if (!m_Program && !m_Failed)
        Compile();
    return !m_Failed;
}

void ScreenPresenter::Compile() {
    GpuObject program(glCreateProgram(), [](GLuint old) { glDeleteProgram(old); });
    std::string complaints = AttachShaderStage(program.Id(), GL_VERTEX_SHADER, kVertexCode);
    complaints += AttachShaderStage(program.Id(), GL_FRAGMENT_SHADER, kFragmentCode);
    glLinkProgram(program.Id());
    GLint linked = 0;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = "";
        glGetProgramInfoLog(program.Id(), sizeof log, nullptr, log);
        Log::Warning("The window's copy of the screen does not compile, and is blitted instead: {}",
                     complaints.empty() ? log : complaints);
        m_Failed = true;
        return;
    }
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    m_VertexArray = GpuObject(vertexArray, [](GLuint old) { glDeleteVertexArrays(1, &old); });
    m_Sharp = MakeSampler(GL_NEAREST);
    m_Smooth = MakeSampler(GL_LINEAR);
    // Stored last, because IsAvailable() takes a filled m_Program to mean that the vertex array
    // and samplers exist too.
    m_Program = std::move(program);
}

void ScreenPresenter::Draw(const Texture& screen, const PixelBox& place, std::span<const PixelBox> within) {
    if (!IsAvailable())
        return;
    const GLint program = Get(GL_CURRENT_PROGRAM), vertexArray = Get(GL_VERTEX_ARRAY_BINDING),
                unit = Get(GL_ACTIVE_TEXTURE);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const bool blends = glIsEnabled(GL_BLEND) == GL_TRUE;

    glUseProgram(m_Program.Id());
    glBindVertexArray(m_VertexArray.Id());
    glActiveTexture(GL_TEXTURE0);
    // A 2D binding belongs to the active unit, so it can be read only after the switch to unit 0.
    const GLint texture = Get(GL_TEXTURE_BINDING_2D);
    screen.Bind();
    // At equal size each pixel lands on one texel, so nearest filtering copies it unchanged.
    const bool unscaled = place.Size() == screen.Size();
    glBindSampler(0, (unscaled ? m_Sharp : m_Smooth).Id());
    glUniform1i(glGetUniformLocation(m_Program.Id(), "u_Screen"), 0);
    glDisable(GL_BLEND);
    const IVec2 size = place.Size();
    glViewport(place.min.x, place.min.y, size.x, size.y);

    // An empty span means the whole of `place`, not nothing.
    if (within.empty()) {
        glDisable(GL_SCISSOR_TEST);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    } else {
        glEnable(GL_SCISSOR_TEST);
        // Each box draws the full quad again and lets the scissor trim it, so the picture stays in
        // position. A box at (100, 50) of size (200, 100) touches only x 100 to 299 and y 50 to
        // 149.
        for (const PixelBox& box : within) {
            const IVec2 boxSize = box.Size();
            glScissor(box.min.x, box.min.y, boxSize.x, boxSize.y);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    // Sampler 0 lets the texture's own filtering apply again. The texture is rebound before the
    // active unit changes back, or it would land on the wrong unit.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(unit));
    glBindVertexArray(static_cast<GLuint>(vertexArray));
    glUseProgram(static_cast<GLuint>(program));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    (blends ? glEnable : glDisable)(GL_BLEND);
}

} // namespace plumette
