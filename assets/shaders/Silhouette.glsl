// The shape of a picture, filled with the tint: glows and shadows.

uniform sampler2D _MainTex = clear;
uniform vec4 _Color = vec4(1.0);
uniform float _Strength = 1.0; // Above 1, a blurred edge grows solid further out.

vec4 Shade() {
    return v_Tint * min(texture(_MainTex, _MainTexUv).a * _Strength, 1.0);
}
