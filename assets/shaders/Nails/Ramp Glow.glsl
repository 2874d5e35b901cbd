// The shape of a picture as a glow, in the band of a ramp that the vertex colour's green names.

#include "Common/Ramp.inc"

uniform sampler2D _MainTex = clear;

vec4 Shade() {
    // A little darker than the colour itself, so that white shows on the tray.
    vec4 color = Ramped(vec4(vec3(0.35), 1.0), v_Color.g);
    return color * min(texture(_MainTex, _MainTexUv).a * 4.0, 1.0) * v_Color.a;
}
