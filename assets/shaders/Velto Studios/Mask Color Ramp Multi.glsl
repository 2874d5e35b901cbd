// A layer of a nail: a grey picture, coloured by a ramp and cut to the shape in _SrcTex.
// WET adds the highlight of fresh polish, and SHIFT lets pearl colours shift.
// PAINTED shows a polish canvas instead: its green is the band, and its blue is 0 for glitter.

#include "Common/Ramp.inc"
#include "Common/Polish.inc"
#pragma keywords PAINTED SHIFT WET

uniform sampler2D _MainTex = clear;
uniform sampler2D _SrcTex = clear;
uniform sampler2D _GlitterTex;
uniform sampler2D _PearlTex;
uniform sampler2D _FleckTex = clear;
uniform vec4 _Color = vec4(1.0);
uniform float _RampIndex;

#ifdef PAINTED

// `greys` has this pixel's shade in plain, neon, pearl and glitter polish.
vec4 PaintAt(ivec2 texel, vec4 greys, inout float flecks, float weight) {
    vec4 paint = texelFetch(_MainTex, clamp(texel, ivec2(0), textureSize(_MainTex, 0) - 1), 0);
    vec2 code = paint.gb / max(paint.a, 0.001);
    bool glitters = code.y < 0.5;
    float grey = glitters ? greys.w : IsPearl(code.x) ? greys.z : IsNeon(code.x) ? greys.y : greys.x;
    flecks += weight * paint.a * (glitters ? 1.0 : IsPearl(code.x) ? 0.35 : 0.0);
    return Ramp(grey, code.x) * (weight * paint.a);
}

vec4 Layer() {
    // The plain and the neon shading are the gradients of DefaultPolish and DefaultNeon, which cost less as sums.
    float x = v_Uv.x, side = abs(x - 0.5);
    vec4 greys = vec4(0.5 - 0.64 * max(0.22 - x, 0.0) - 0.68 * max(x - 0.7, 0.0),
                      0.52 + 1.4 * max(side - 0.18, 0.0) + 0.8 * max(side - 0.34, 0.0),
                      texture(_PearlTex, v_Uv).g + PearlShift(), texture(_GlitterTex, v_Uv).g);

    // Filtering the canvas would mix two bands into a third colour, so the four colours are mixed instead.
    vec2 at = _MainTexUv / _MainTexTexel - 0.5;
    ivec2 texel = ivec2(floor(at));
    vec2 far = fract(at), near = 1.0 - far;
    float flecks = 0.0;
    vec4 color = PaintAt(texel, greys, flecks, near.x * near.y);
    color += PaintAt(texel + ivec2(1, 0), greys, flecks, far.x * near.y);
    color += PaintAt(texel + ivec2(0, 1), greys, flecks, near.x * far.y);
    color += PaintAt(texel + ivec2(1, 1), greys, flecks, far.x * far.y);
    return Lit(color, texture(_FleckTex, v_Uv) * flecks);
}

#else

vec4 Layer() {
    vec4 texel = texture(_MainTex, _MainTexUv);
#ifdef SHIFT
    texel.g += IsPearl(_RampIndex) ? PearlShift() * texel.a : 0.0;
#endif
    return Ramped(texel, _RampIndex);
}

#endif

vec4 Shade() {
    vec4 color = Layer();
#ifdef WET
    color = Wet(color);
#endif
    return color * texture(_SrcTex, _SrcTexUv) * v_Tint;
}
