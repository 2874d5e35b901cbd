// The glints of glitter, inside the shape in _SrcTex. The grey of _TwinkleTex says when each one flashes.
// _MainTex is the canvas that says where glitter lies, or with FLECKS a picture of flecks to lay under them.

#pragma keywords FLECKS

uniform sampler2D _MainTex = clear;
uniform sampler2D _SrcTex = clear;
uniform sampler2D _TwinkleTex = clear;
uniform vec4 _Color = vec4(1.0);
uniform float _Time;

vec4 Shade() {
    vec4 star = texture(_TwinkleTex, v_Uv);
    float phase = star.g / max(star.a, 0.001);
    float glint = star.a * smoothstep(0.1, 0.9, sin(3.0 * _Time + 6.283 * phase));
    vec4 picture = texture(_MainTex, _MainTexUv);
#ifdef FLECKS
    vec4 color = mix(picture * v_Tint, vec4(1.0), glint);
#else
    vec4 color = vec4(glint * picture.a);
#endif
    // The mask's green falls off at the rim, which keeps the glints from nibbling at the outline.
    return color * smoothstep(0.6, 0.9, texture(_SrcTex, _SrcTexUv).g);
}
