// A stamp on a polish canvas. Its edge is hard: a blend of two ramp coordinates would be a third colour.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform float _SrcBlend = 1.0;
#pragma blend _SrcBlend OneMinusSrcAlpha

vec4 Shade() {
    return vec4(_Color.rgb, 1.0) * step(0.5, texture(_MainTex, _MainTexUv).a);
}
