// Skin that shows only between two heights in the world.

#include "Common/Ramp.inc"

uniform sampler2D _MainTex;
uniform float _RampIndex;
uniform float _PositionBottom;
uniform float _PositionTop;

vec4 Shade() {
    float inside = step(_PositionBottom, v_World.y) * step(v_World.y, _PositionTop);
    return Ramped(texture(_MainTex, _MainTexUv), _RampIndex) * inside;
}
