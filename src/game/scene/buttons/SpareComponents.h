#pragma once

#include "engine/scene/Component.h"
#include "media/voice/VoiceoverResource.h"

namespace plumette {

namespace canvas {
class Label;
} // namespace canvas

/// How much larger than its picture a polygon collider should be. It changes nothing by itself.
class IncreasePolygonCollider : public Component {
public:
    static void Describe(Fields<IncreasePolygonCollider>& fields) {
        fields.Add("m_SizeFactor", &IncreasePolygonCollider::m_SizeFactor);
    }

    float SizeFactor() const { return m_SizeFactor; }

private:
    float m_SizeFactor = 1.5f;
};

/// A row of a list of the voice lines heard: the line's name and the local time of the row.
class HistoryElement : public Component {
public:
    static void Describe(Fields<HistoryElement>& fields);

    void Setup(const VoiceoverResource& voiceover);

private:
    Ref<canvas::Label> m_VOName;
    Ref<canvas::Label> m_TimeStamp;
};

} // namespace plumette
