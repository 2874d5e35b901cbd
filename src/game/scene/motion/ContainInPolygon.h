#pragma once

#include "framework/core/Observer.h"

namespace plumette {

class PolygonCollider2D;

/// Whenever its target reports anything from outside a polygon, puts it back on the nearest edge.
class ContainInPolygon : public Observer {
public:
    static void Describe(Fields<ContainInPolygon>& fields);

    void SetTarget(Subject* target);
    void OnNotify(ISubject& subject, const Value& args) override;

protected:
    void OnStart() override;

private:
    void ContainTarget();

    Ref<PolygonCollider2D> m_Collider;
    Ref<Subject> m_Target;
};

} // namespace plumette
