// A skin sprite, with its tone in the vertex colour's green, under a WorldSpaceMask.

#include "Common/Ramp.inc"
#include "Common/WorldSpaceMask.inc"

uniform sampler2D _MainTex;

vec4 Shade() {
    return Ramped(texture(_MainTex, _MainTexUv), v_Color.g) * MaskCoverage();
}
