// A picture that is paled towards _BlendColor by that colour's alpha: the ghost of a sticker still to be placed.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform vec4 _BlendColor = vec4(1.0, 1.0, 1.0, 0.25);

vec4 Shade() {
    vec4 texel = texture(_MainTex, _MainTexUv);
    return vec4(mix(texel.rgb, _BlendColor.rgb * texel.a, _BlendColor.a), texel.a) * v_Tint;
}
