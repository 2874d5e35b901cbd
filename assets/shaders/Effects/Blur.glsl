// One direction of a Gaussian blur. Reading between texels gives nine of them in five reads.
#pragma blend One Zero

uniform sampler2D _MainTex;
uniform vec2 _Step = vec2(1.0, 0.0); // In texels.

vec4 Pair(float steps) {
    vec2 offset = _Step * _MainTexTexel * steps;
    return texture(_MainTex, v_Uv - offset) + texture(_MainTex, v_Uv + offset);
}

vec4 Shade() {
    return texture(_MainTex, v_Uv) * 0.2270270 + Pair(1.3846154) * 0.3162162 + Pair(3.2307692) * 0.0702703;
}
