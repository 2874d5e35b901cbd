#pragma once

#include "engine/motion/AnimationClip.h"

#include <map>

namespace plumette {

class AnimatedProperty;
class SceneObject;

/// The properties that clips drive on one object tree. Each is looked up when a clip first needs it, and
/// the value found then is its rest value: it goes back there under a clip that leaves it out.
class Rig {
public:
    Rig();
    ~Rig();

    /// Throws a DataError for the first track that names something which is not there.
    static void Check(const AnimationClip& clip, SceneObject& root);

    /// Makes the pose that shows now the one that later poses blend from.
    void HoldPose();
    /// Shows the clip at `time`. Below a `weight` of 1, it is blended with the held pose.
    void Pose(const std::shared_ptr<AnimationClip>& clip, SceneObject& root, float time, float weight);

private:
    /// The property of each of the clip's tracks; null for one that was not found.
    const std::vector<AnimatedProperty*>& Bind(const std::shared_ptr<AnimationClip>& clip, SceneObject& root);

    std::map<std::string, std::unique_ptr<AnimatedProperty>> m_Properties;
    std::map<std::shared_ptr<AnimationClip>, std::vector<AnimatedProperty*>> m_Bindings;
};

} // namespace plumette
