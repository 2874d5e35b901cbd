#pragma once

#include "engine/scene/Component.h"

namespace plumette {

/// Gives plain objects a call in every frame. The game's pause does not stop it.
class UpdateRunner : public Component {
public:
    static inline Event<> UpdateCallback;
    static inline Event<> LateUpdateCallback;

    static UpdateRunner& Instance();
    /// Runs before the first scene; a test that loads none calls it itself.
    static void CreateInstance();

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    static inline Ref<UpdateRunner> m_Instance;
};

} // namespace plumette
