#pragma once

#include "engine/scene/Component.h"

namespace plumette {

/// Keeps its object's line renderer under its object's text mesh.
class UnderlineText : public Component {
public:
    static void Describe(Fields<UnderlineText>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void DrawLine();

    Color m_LineColor;
    float m_SpaceBetweenLineAndText = 0;
    float m_LineWidth = 1;
    std::string m_Text;
};

} // namespace plumette
