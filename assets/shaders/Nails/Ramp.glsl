// A grey picture in the colours of one band of a ramp. With SPRITE the band is the vertex colour's green.

#include "Common/Ramp.inc"
#pragma keywords SPRITE

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform float _RampIndex;

vec4 Shade() {
    vec4 texel = texture(_MainTex, _MainTexUv);
#ifdef SPRITE
    return Ramped(texel, v_Color.g) * Premultiplied(_Color) * v_Color.a;
#else
    return Ramped(texel, _RampIndex) * v_Tint;
#endif
}
