#include "Common/WorldSpaceMask.inc"

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

vec4 Shade() {
    return texture(_MainTex, _MainTexUv) * v_Tint * MaskCoverage();
}
