#pragma once

#include "framework/core/Observer.h"

namespace plumette {

/// The observable base of the widgets that take touches.
class BaseTouchable : public Subject {
public:
    enum class BaseTouchableState { isActive, isDeactive };

    int GetObjKey() const { return m_objKey; }
    void SetObjKey(int key) { m_objKey = key; }
    int GetGroupKey() const { return m_groupKey; }
    void SetGroupKey(int key) { m_groupKey = key; }

    /// Whether it answers touches; apart from its object's own switch.
    bool IsActive() const { return m_IsActive; }
    /// Ignored while the state is overridden.
    void SetActive(bool isActive) {
        if (!m_activeStateOverride)
            m_IsActive = isActive;
    }
    bool IsActiveStateOverride() const { return m_activeStateOverride; }
    void SetActiveStateOverride(bool isOverridden) { m_activeStateOverride = isOverridden; }

    BaseTouchableState m_State = BaseTouchableState::isActive;
    bool IsTouchLocked = false;

protected:
    bool m_IsActive = true;

private:
    bool m_activeStateOverride = false;
    int m_objKey = -1;
    int m_groupKey = -1;
};

} // namespace plumette
