#pragma once

#include "base/Enum.h"
#include "base/Value.h"
#include "engine/scene/Component.h"

namespace plumette {

BOOST_DEFINE_ENUM_CLASS(GameEvent, OnGameEventExample1)

/// What a handler of a game event is given: a `GameEventArgs` payload.
struct GameEventArgs {
    Ref<Component> sender;
    ValueList args;

    bool operator==(const GameEventArgs&) const = default;
};

/// Game-wide events that a component handles by a listed method of the event's own name, which takes one
/// `Value` holding a `GameEventArgs`.
namespace GameEvents {

/// Warns, and binds nothing, when the handler's class lists no such method. Binds a handler once.
void Register(GameEvent gameEvent, Component& handler);
void Unregister(GameEvent gameEvent, const Component& handler);
/// Calls the handlers that are still alive, in the order of their registration.
void Fire(GameEvent gameEvent, Component* sender, ValueList args = {});

} // namespace GameEvents
} // namespace plumette
