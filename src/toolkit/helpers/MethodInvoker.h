#pragma once

#include "base/Value.h"
#include "engine/scene/Fields.h"

namespace plumette::MethodInvoker {

/// Calls each method that T's Describe lists, inherited ones included, whose name contains `methodName`.
template <Described T>
void CallMethodWithNameContaining(T& instance, std::string_view methodName, const Value& argument = {}) {
    for (const std::string& name : FieldsOf<T>().MethodNames()) {
        if (name.find(methodName) != std::string::npos)
            FieldsOf<T>().Call(&instance, name, argument);
    }
}

} // namespace plumette::MethodInvoker
