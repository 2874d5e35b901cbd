// A picture in pale grey, for a choice that cannot be made.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

vec4 Shade() {
    vec4 texel = texture(_MainTex, _MainTexUv) * v_Tint;
    float grey = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    return vec4(mix(vec3(grey), vec3(0.9, 0.88, 0.93) * texel.a, 0.45), texel.a);
}
