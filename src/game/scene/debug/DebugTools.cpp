/*
 * Offers two separate developer tools. One lists the loaded textures by memory size and logs the
 * list. The other shows the game through a contrast shader: the static switches create or destroy
 * one camera object held in a shared slot, and the effect builds its material when enabled, uses
 * it for each picture and drops it when disabled.
 */
#include "game/scene/debug/DebugTools.h"

#include "base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace plumette {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

/// The number as the pattern "###.###" writes it: at most three decimals, no zero that is not needed, and
/// nothing at all for a number that rounds to 0.
std::string ThreeDecimals(double value) {
    std::string text = fmt::format("{:.3f}", value);
    // The decimal point ends this loop, so the zeros of a whole number survive: "10.000" shrinks
    // to "10." and then to "10".
    while (text.ends_with('0'))
        text.pop_back();
    if (text.ends_with('.'))
        text.pop_back();
    // With three decimals printed, a leading 0 occurs only for values below 1, so no other digit
    // is lost.
    if (text.starts_with("0"))
        text.erase(0, 1);
    return text;
}

// The one slot that all the static switches share. It lives in a function so that it is created on
// first use.
Ref<SceneObject>& GrayscaleCamera() {
    static Ref<SceneObject> camera;
    return camera;
}

} // namespace

void TextureMemoryProfiler::Describe(Fields<TextureMemoryProfiler>& fields) {
    fields.Method("ProfileMemory", &TextureMemoryProfiler::ProfileMemory);
}

std::string TextureMemoryProfiler::Profile() {
    std::vector<std::pair<std::size_t, std::string>> sizes;
    for (const Texture* texture : Texture::Loaded())
        sizes.emplace_back(texture->MemorySize(), texture->Name);
    // Largest first; the stable sort keeps textures of equal size in the order in which
    // Texture::Loaded gives them.
    std::ranges::stable_sort(sizes, std::greater{}, &std::pair<std::size_t, std::string>::first);
    std::string list;
    for (const auto& [bytes, name] : sizes)
        list +=
            fmt::format("{}: {}mb\n", name, ThreeDecimals(static_cast<double>(bytes) / kBytesPerMegabyte));
    return list;
}

void TextureMemoryProfiler::ProfileMemory() {
    Log::Message("{}", Profile());
}

namespace GrayscaleContrast {

void GrayscaleContrastRendering::Activate() {
    if (GrayscaleCamera())
        return;
    // The template is looked up on the first call that gets here, and the result is kept for later
    // ones.
    static const Ref<SceneObject> source = Templates::Find(CAMERA_TEMPLATE);
    if (!source) {
        Log::Error("There is no template {}", CAMERA_TEMPLATE);
        return;
    }
    GrayscaleCamera() = Instantiate(*source);
    GrayscaleCamera()->KeepAcrossLoads();
}

void GrayscaleContrastRendering::Deactivate() {
    // The slot is emptied before the object is destroyed, so IsActive is false at once, and a
    // second call finds nothing to destroy.
    if (const Ref<SceneObject> camera = std::exchange(GrayscaleCamera(), {}))
        Destroy(camera.Get());
}

void GrayscaleContrastRendering::Toggle() {
    if (IsActive())
        Deactivate();
    else
        Activate();
}

bool GrayscaleContrastRendering::IsActive() {
    return static_cast<bool>(GrayscaleCamera());
}

void GrayscaleContrastEffect::Describe(Fields<GrayscaleContrastEffect>& /*fields*/) {}

void GrayscaleContrastEffect::OnEnable() {
    std::shared_ptr<Shader> shader;
    // A failed lookup must not stop the component from being enabled: the exception becomes a
    // warning, and the empty shader leads to the error below.
    try {
        shader = Shader::Find(SHADER);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    if (shader)
        m_Material = std::make_shared<Material>(std::move(shader));
    else
        Log::Error("Could not create value-contrast material.");
}

void GrayscaleContrastEffect::OnDisable() {
    m_Material.reset();
}

// Without a material the picture is copied unchanged, so a missing shader costs the grey view but
// not the image.
void GrayscaleContrastEffect::Apply(const RenderTexture& source, RenderTexture& target) {
    Graphics::Clear(target, Color::Clear());
    if (m_Material)
        Graphics::Blit(source, target, *m_Material);
    else
        Graphics::Blit(source, target);
}

} // namespace GrayscaleContrast
} // namespace plumette
