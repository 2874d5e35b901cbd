/*
 * Divides the making of pooled graphics between a base, which fixes the order of the steps, and
 * subclasses that supply the component. A subclass passes a default instance name to the
 * constructor and implements AddGraphic; the base does the subscribing, naming and filling.
 */
#pragma once

#include "engine/canvas/graphics/Label.h"
#include "toolkit/pooling/SceneObjectPool.h"

namespace plumette {

/// Base of the pools whose instances are one graphic each, made ahead of need.
class VUIGraphicPool : public SceneObjectPool {
public:
    static void Describe(Fields<VUIGraphicPool>& fields);

protected:
    // The name given here is only a default, since m_InstanceName is also a described field.
    explicit VUIGraphicPool(std::string instanceName) : m_InstanceName(std::move(instanceName)) {}

    // Must add the graphic to the instance and return that same one, because the caller goes on to
    // set TakesHits on it.
    virtual canvas::Graphic& AddGraphic(SceneObject& instance) const = 0;
    void OnCreate() override;

private:
    void OnInstanceCreated(SceneObject& instance);

    std::string m_InstanceName;
    bool m_RaycastTarget = false;
    float m_FillInterval = 0.1f;
    // Read once, together with the interval, when OnCreate starts the fill.
    int m_FillCount = 0;
};

class VUIImagePool : public VUIGraphicPool {
public:
    static constexpr const char* DEFAULT_INSTANCE_NAME = "Image";

    static void Describe(Fields<VUIImagePool>& fields);
    VUIImagePool() : VUIGraphicPool(DEFAULT_INSTANCE_NAME) {}

private:
    canvas::Graphic& AddGraphic(SceneObject& instance) const override;

    bool m_PreserveAspect = true;
};

class VUITextPool : public VUIGraphicPool {
public:
    static constexpr const char* DEFAULT_INSTANCE_NAME = "Text";

    static void Describe(Fields<VUITextPool>& fields);
    VUITextPool() : VUIGraphicPool(DEFAULT_INSTANCE_NAME) {}

    /// For the instances made from now on.
    canvas::FontData FontData;

private:
    canvas::Graphic& AddGraphic(SceneObject& instance) const override;

    Color m_Color;
};

} // namespace plumette
