// A picture cut to the shape of another.
uniform sampler2D _MainTex;
uniform sampler2D _SrcTex;
uniform vec4 _Color = vec4(1.0);

vec4 Shade() {
    return texture(_MainTex, _MainTexUv) * texture(_SrcTex, _SrcTexUv).a * v_Tint;
}
