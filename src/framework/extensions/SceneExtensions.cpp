/*
 * Changes materials and layers over whole object trees, searches trees by name, and turns vectors
 * into text and back. The material functions walk the list from RenderersOf, and those with a
 * condition test the shared material before they ask for the renderer's own. Both vector readers
 * go through ParseVector, which differs for them in how many parts it accepts.
 */
#include "framework/extensions/SceneExtensions.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Renderer.h"

namespace plumette {
namespace {

std::vector<Ref<Renderer>> RenderersOf(const SceneObject& object) {
    return object.GetComponentsInChildren<Renderer>(Search::IncludeInactive);
}

// Parentheses are removed wherever they stand. With `allowMore`, parts beyond the vector's length
// are ignored, so "(1,2.5,3,9)" reads as 1, 2.5, 3; without it the count must be exact.
template <class Vector, class Parse>
Vector ParseVector(std::string_view text, bool allowMore, Parse parse) {
    const std::string bare = Replace(Replace(text, "(", ""), ")", "");
    const auto pieces = Split(bare, ",");
    bool isValid =
        allowMore ? std::ssize(pieces) >= Vector::length() : std::ssize(pieces) == Vector::length();
    Vector vector{};
    // Too few parts leave `isValid` false before the first pass, which keeps `pieces[i]` in range.
    // The first part that fails to parse ends the loop.
    for (int i = 0; isValid && i < Vector::length(); ++i) {
        const auto number = parse(pieces[i], NumberStyle::Any);
        isValid = number.has_value();
        vector[i] = number.value_or(0);
    }
    // The three-part form quotes the text as given, the two-part one without its parentheses.
    if (!isValid)
        Log::Warning("Cannot parse vectorString: {}", allowMore ? std::string(text) : bare);
    // A half-filled vector is not returned: "1,x,3" gives all zeros, not 1, 0, 0.
    return isValid ? vector : Vector{};
}

} // namespace

void ReplaceShader(SceneObject& object, const std::shared_ptr<Shader>& original,
                   const std::shared_ptr<Shader>& replacement) {
    for (const auto& renderer : RenderersOf(object)) {
        // Shaders are compared by identity, and a renderer with another shader is never asked for
        // its own material.
        if (renderer->SharedMaterial()->GetShader() == original)
            renderer->GetMaterial()->SetShader(replacement);
    }
}

void ChangeShaderMainColor(SceneObject& object, Color color) {
    for (const auto& renderer : RenderersOf(object)) {
        if (renderer->SharedMaterial()->HasProperty(Material::kColor))
            renderer->GetMaterial()->SetColor(color);
    }
}

void ChangeShaderMainColorAlpha(SceneObject& object, float alpha) {
    for (const auto& renderer : RenderersOf(object)) {
        // The colour is read from the shared material and written back to the own one with the new
        // alpha.
        if (renderer->SharedMaterial()->HasProperty(Material::kColor))
            renderer->GetMaterial()->SetColor(renderer->SharedMaterial()->GetColor().WithAlpha(alpha));
    }
}

void ChangeShaderTextureAt(SceneObject& object, std::string_view property,
                           const std::shared_ptr<Texture>& texture) {
    // Unlike the colour functions, this has no test for the property, so every renderer's own
    // material is asked for.
    for (const auto& renderer : RenderersOf(object))
        renderer->GetMaterial()->SetTexture(property, texture);
}

void ChangeLayersRecursively(SceneObject& object, std::string_view layerName) {
    const int layer = Layers::FromName(layerName);
    // Checked before the tree is touched, so an unknown name changes no object.
    if (layer < 0)
        throw std::invalid_argument(fmt::format("There is no layer '{}'", layerName));
    object.SetLayerRecursively(layer);
}

// Afterwards the object coincides with its parent, or with the world's origin if it has none.
void ResetLocalValues(Transform& transform) {
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalPosition({});
    transform.SetLocalEulerAngles({});
}

std::vector<Ref<Transform>> FindChildrenByName(const Transform& transform, std::string_view name,
                                               bool ignoreCase) {
    auto found = transform.GetComponentsInChildren<Transform>(Search::IncludeInactive);
    const auto contains = ignoreCase ? ContainsIgnoreCase : Contains;
    // The whole tree is gathered before it is filtered, so a match below an object that does not
    // match is still found. Erasing keeps the order.
    std::erase_if(found,
                  [&](const Ref<Transform>& child) { return !contains(child->Object().Name(), name); });
    return found;
}

std::string ToInvariantString(Vec3 vector) {
    return FormatText("({0}, {1}, {2})", vector.x, vector.y, vector.z);
}

std::string ToInvariantString(Vec2 vector) {
    return FormatText("({0}, {1})", vector.x, vector.y);
}

Vec3 ParseVector3(std::string_view text) {
    return ParseVector<Vec3>(text, true, ParseFloat);
}

IVec2 ParseVector2Int(std::string_view text) {
    return ParseVector<IVec2>(text, false, ParseInt);
}

} // namespace plumette
