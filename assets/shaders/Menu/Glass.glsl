// A pane with a sliding gleam and a faintly etched emblem. Neither picture repeats.

uniform sampler2D _MainTex;
uniform sampler2D _ZQTex = clear;
uniform vec4 _Color = vec4(1.0);

float Inside(vec2 uv) {
    return float(uv == clamp(uv, 0.0, 1.0));
}

vec4 Shade() {
    float gleam = textureLod(_MainTex, _MainTexUv, 0.0).a * Inside(_MainTexUv);
    return v_Tint * max(gleam, textureLod(_ZQTex, _ZQTexUv, 0.0).a * Inside(_ZQTexUv));
}
