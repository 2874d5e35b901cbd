// A stamp in one colour. With a source factor of 0 it erases.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform float _SrcBlend = 1.0;
#pragma blend _SrcBlend OneMinusSrcAlpha

vec4 Shade() {
    return texture(_MainTex, _MainTexUv) * v_Tint;
}
