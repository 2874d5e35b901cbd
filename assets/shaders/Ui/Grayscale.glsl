// Colours a grey picture: black becomes the outline colour, middle grey the base and white the highlight.
#pragma keywords USE_GRAYSCALE_COLORING

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform vec4 _GrayscaleBaseColor = vec4(1.0);
uniform vec4 _GrayscaleHighlightColor = vec4(1.0);
uniform vec4 _GrayscaleOutlineColor = vec4(1.0);

vec4 Shade() {
    vec4 texel = texture(_MainTex, _MainTexUv);
#ifdef USE_GRAYSCALE_COLORING
    float level = Straight(texel).g * 2.0;
    vec4 dark = mix(_GrayscaleOutlineColor, _GrayscaleBaseColor, min(level, 1.0));
    texel = Premultiplied(mix(dark, _GrayscaleHighlightColor, max(level - 1.0, 0.0))) * texel.a;
#endif
    return texel * v_Tint;
}
