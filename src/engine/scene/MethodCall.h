#pragma once

#include "base/Value.h"
#include "engine/scene/Fields.h"

namespace plumette {

/// A call wired up in data: `{target: ../Panel, method: Show, argument: true}`.
/// Besides its components' listed methods, every object answers to SetActive.
struct MethodCall {
    static void Describe(Fields<MethodCall>& fields);

    /// Does nothing once the target is gone; logs an error when it has no such method.
    void Invoke() const;
    /// Passes `given` unless the data names an argument of its own.
    void Invoke(const Value& given) const;

    Ref<SceneObject> target;
    std::string method;
    std::optional<Value> argument;
};

} // namespace plumette
