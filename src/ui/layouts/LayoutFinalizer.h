/*
 * A mask picks the kinds of component to switch off and two flags pick where; by default only the
 * object's own components are affected.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/utilities/FlagSet.h"

namespace plumette {

class CanvasElementEvents;

/// Switches a screen's layout components off once they have done their first pass.
class LayoutFinalizer : public Component {
public:
    // Powers of two, so kinds combine: 4 + 8 = 12 selects ContentSizeFitter and LayoutElement.
    // Default has bits 0 to 30 set and so contains all the others.
    enum class eComponentMask {
        AspectRatioFitter = 1,
        CanvasScalar = 2,
        ContentSizeFitter = 4,
        LayoutElement = 8,
        LayoutGroup = 16,
        Default = 0x7FFFFFFF
    };
    // A new kind has to be listed here too, or its name isn't described.
    BOOST_DESCRIBE_NESTED_ENUM(eComponentMask, AspectRatioFitter, CanvasScalar, ContentSizeFitter,
                               LayoutElement, LayoutGroup, Default)

    static void Describe(Fields<LayoutFinalizer>& fields);

    template <class T>
    static void SetBehavioursEnabled(const SceneObject& root, bool isEnabled, bool includeChildren,
                                     bool includeSelf) {
        for (T* behaviour : root.GetComponentsInChildren<T>(Search::IncludeInactive)) {
            // The search also returns the root's own components, so comparing objects decides
            // which flag applies.
            if (&behaviour->Object() == &root ? includeSelf : includeChildren)
                behaviour->SetEnabled(isEnabled);
        }
    }

    void FinalizeLayout();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void SwitchOff(eComponentMask kind);

    FlagSet<eComponentMask> m_ComponentsMask = eComponentMask::Default;
    bool m_IncludeChildren = false;
    bool m_IncludeSelf = true;
    Ref<CanvasElementEvents> m_CanvasElementEvents;
};

} // namespace plumette
