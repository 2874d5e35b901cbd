// A clear finish inside the shape in _SrcTex: _RestTex lies still, and _MainTex is the highlight that sweeps.
// The sweep is brighter on whatever stands out from the nail, which _GrabTex has a picture of.

uniform sampler2D _MainTex = clear;
uniform sampler2D _RestTex = clear;
uniform sampler2D _SrcTex = clear;
uniform sampler2D _GrabTex = clear;

vec4 Shade() {
    vec4 sweep = texture(_MainTex, _MainTexUv) * (0.8 + 0.2 * texture(_GrabTex, v_Uv).a);
    return (sweep + texture(_RestTex, v_Uv) * (1.0 - sweep.a)) * texture(_SrcTex, _SrcTexUv).a;
}
