#pragma once

// Small operations on whole object trees and on vectors. Setting a world scale, a layer by its number and
// the active flag are the engine's own: Transform::SetWorldScale, SetLayerRecursively and SetActive.

#include "engine/scene/SceneObject.h"

#include <glm/ext/quaternion_float.hpp>

namespace plumette {

class Shader;
class Texture;

template <class T>
Ref<T> GetOrAddComponent(SceneObject& object) {
    const Ref<T> present = object.GetComponent<T>();
    return present ? present : object.AddComponent<T>();
}

/// The nearest enabled T above the object; failing that, whatever T the topmost ancestor has.
template <class T>
Ref<T> GetEnabledComponentInParent(const SceneObject& object) {
    Ref<T> found;
    for (auto above = object.Parent(); above && !(found && found->IsEnabled()); above = above->Parent())
        found = above->GetComponent<T>();
    return found;
}

// Each of these reaches the object and all below it, inactive ones included, and changes own materials only.
void ReplaceShader(SceneObject& object, const std::shared_ptr<Shader>& original,
                   const std::shared_ptr<Shader>& replacement);
void ChangeShaderMainColor(SceneObject& object, Color color);
void ChangeShaderMainColorAlpha(SceneObject& object, float alpha);
void ChangeShaderTextureAt(SceneObject& object, std::string_view property,
                           const std::shared_ptr<Texture>& texture);
/// Throws for a layer that does not exist.
void ChangeLayersRecursively(SceneObject& object, std::string_view layerName);

void ResetLocalValues(Transform& transform);
/// The object and those below it whose name contains `name`, depth first.
std::vector<Ref<Transform>> FindChildrenByName(const Transform& transform, std::string_view name,
                                               bool ignoreCase = false);

/// A zero vector counts as the same direction as any other.
template <int N>
bool IsSameDirection(glm::vec<N, float> a, glm::vec<N, float> b) {
    constexpr float kNoLength = 1e-5f;
    return glm::length(a) <= kNoLength || glm::length(b) <= kNoLength || glm::dot(a, b) >= 0;
}

template <int N>
bool IsNaN(glm::vec<N, float> vector) {
    return glm::any(glm::isnan(vector));
}

template <int N>
bool IsInfinity(glm::vec<N, float> vector) {
    return glm::any(glm::isinf(vector));
}

namespace QuaternionExtensions {

/// False for a rotation that is all zeros or holds a NaN. The sum is taken in the order x, y, z, w, so an
/// infinity of either sign alone passes, and two of opposite signs fail.
inline bool IsValid(const glm::quat& quaternion) {
    const float sum = quaternion.x + quaternion.y + quaternion.z + quaternion.w;
    return !std::isnan(sum) &&
           !(quaternion.x == 0 && quaternion.y == 0 && quaternion.z == 0 && quaternion.w == 0);
}

} // namespace QuaternionExtensions

/// "(1, 2.5, 3)"
std::string ToInvariantString(Vec3 vector);
std::string ToInvariantString(Vec2 vector);
// Text that does not parse gives a warning and zero.
Vec3 ParseVector3(std::string_view text);
IVec2 ParseVector2Int(std::string_view text);

} // namespace plumette
