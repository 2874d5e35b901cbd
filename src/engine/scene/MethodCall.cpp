/*
 * Carries out a call wired up in data: SetActive goes straight to the object, and other names go
 * to its components through SendMessage.
 */
#include "engine/scene/MethodCall.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

void MethodCall::Describe(Fields<MethodCall>& fields) {
    fields.Add("target", &MethodCall::target);
    fields.Add("method", &MethodCall::method);
    fields.Add("argument", &MethodCall::argument);
}

void MethodCall::Invoke() const {
    Invoke(Value());
}

void MethodCall::Invoke(const Value& given) const {
    SceneObject* object = target;
    // An argument in the data wins whenever it is present, whatever its value.
    const Value& passed = argument ? *argument : given;
    if (!object)
        return;
    if (method == "SetActive")
        object->SetActive(passed.As<bool>());
    else if (!object->SendMessage(method, passed))
        Log::Error("No component of {} has a method {}", object->Path(), method);
}

} // namespace plumette
