/*
 * Binds components to game events and calls them by method name. Register checks that the
 * handler's class lists a method named like the event; Fire wraps sender and arguments in one
 * Value and calls that method on each bound component.
 */
#include "framework/core/GameEvents.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace plumette::GameEvents {
namespace {

std::map<GameEvent, std::vector<Ref<Component>>>& Handlers() {
    static std::map<GameEvent, std::vector<Ref<Component>>> handlers;
    return handlers;
}

} // namespace

void Register(GameEvent gameEvent, Component& handler) {
    const std::string name = EnumName(gameEvent);
    if (!handler.GetTypeInfo().fields.HasMethod(name)) {
        Log::Warning("Object {} ({}) doesn't handle the game event {}", handler.Object().Name(),
                     handler.GetTypeInfo().name, name);
        return;
    }
    auto& bound = Handlers()[gameEvent];
    std::erase(bound, nullptr);
    if (!std::ranges::count(bound, Ref<Component>(&handler)))
        bound.emplace_back(&handler);
}

void Unregister(GameEvent gameEvent, const Component& handler) {
    std::erase_if(Handlers()[gameEvent],
                  [&handler](const Ref<Component>& bound) { return !bound || bound.Get() == &handler; });
}

void Fire(GameEvent gameEvent, Component* sender, ValueList args) {
    const std::string name = EnumName(gameEvent);
    const Value event = Value::Of(GameEventArgs{sender, std::move(args)});
    // Walks a copy, so handlers may register or unregister meanwhile: one added now waits for the
    // next Fire, and one destroyed meanwhile is skipped by the null test.
    for (const Ref<Component>& handler : std::vector(Handlers()[gameEvent])) {
        // The cast yields the address of the whole object, which may differ from that of its
        // Component base.
        if (handler)
            handler->GetTypeInfo().fields.Call(dynamic_cast<void*>(handler.Get()), name, event);
    }
}

} // namespace plumette::GameEvents
