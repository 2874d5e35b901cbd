/*
 * Holds callbacks until the work completes, then runs them in the order they were added.
 */
#include "engine/scene/Operation.h"

#include "engine/scene/World.h"

#include <utility>

namespace plumette {

void Operation::WhenDone(Callback<> callback) {
    if (m_Done)
        callback();
    else
        m_Waiting.push_back(std::move(callback));
}

void Operation::Complete() {
    m_Done = true;
    m_Progress = 1;
    // The list is emptied before the first call, so a callback may use WhenDone again.
    for (const Callback<>& callback : std::exchange(m_Waiting, {}))
        World::Guard("a completion callback", callback);
}

} // namespace plumette
