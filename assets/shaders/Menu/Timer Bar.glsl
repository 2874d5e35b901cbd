// A grey sprite in the colours of a ramp, cut off to the right of a place in the world.

#include "Common/Ramp.inc"

uniform sampler2D _MainTex;
uniform float _PositionRight = 100000.0;

vec4 Shade() {
    return Ramped(texture(_MainTex, _MainTexUv), v_Color.g) * clamp(_PositionRight - v_World.x, 0.0, 1.0);
}
