// A line wherever two zones meet. Each green level of _MainTex is a zone.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(0.36, 0.23, 0.42, 1.0);

vec4 Shade() {
    vec2 across = vec2(_MainTexTexel.x, 0.0), up = vec2(0.0, _MainTexTexel.y);
    float change = abs(texture(_MainTex, _MainTexUv + across).g - texture(_MainTex, _MainTexUv - across).g) +
                   abs(texture(_MainTex, _MainTexUv + up).g - texture(_MainTex, _MainTexUv - up).g);
    return v_Tint * step(0.5 / 255.0, change);
}
