// Adds light to what lies behind: sparkles and glows.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

vec4 Shade() {
    return vec4((texture(_MainTex, _MainTexUv) * v_Tint).rgb, 0.0);
}
