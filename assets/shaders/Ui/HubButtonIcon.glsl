// An app's icon on the hub button: cut to its mask and ringed by its outline, with the band of light that
// crosses it as _ShineLocation goes from 0 to 2, and a white flash of _FlashAmount.
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _OutlineTex = clear;
uniform float _ShineLocation;
uniform float _FlashAmount;
uniform vec4 _Color = vec4(1.0);

vec4 Shade() {
    vec4 icon = texture(_MainTex, _MainTexUv) * texture(_MaskTex, _MaskTexUv).a;
    // The band runs from the lower left to the upper right, and is off the icon at 0 and at 2.
    float across = (v_Uv.x + v_Uv.y) - (_ShineLocation * 1.4 - 0.4);
    float band = max(0.0, 1.0 - abs(across) * 6.0) * 0.6 + _FlashAmount;
    icon.rgb += (vec3(icon.a) - icon.rgb) * min(band, 1.0);
    vec4 outline = texture(_OutlineTex, _OutlineTexUv);
    return (outline + icon * (1.0 - outline.a)) * v_Tint;
}
