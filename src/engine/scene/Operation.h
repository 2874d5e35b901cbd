#pragma once

#include "base/Event.h"

namespace plumette {

/// Work that ends on a later frame, such as a scene load. Shared between its doer and whoever waits.
class Operation {
public:
    virtual ~Operation() = default;

    bool IsDone() const { return m_Done; }
    float Progress() const { return m_Progress; }
    /// Calls back at once when the work is done already.
    void WhenDone(Callback<> callback);

    void SetProgress(float progress) { m_Progress = progress; }
    void Complete();
    /// Forgets who waits, for work that was dropped before it could end, as when the world ends first.
    /// Whoever waited may hold this operation, and would otherwise keep it and themselves for good.
    void Abandon() { m_Waiting.clear(); }

private:
    bool m_Done = false;
    float m_Progress = 0;
    std::vector<Callback<>> m_Waiting;
};

} // namespace plumette
