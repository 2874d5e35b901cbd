// The preview window's sky: a glow in the middle of four edges that are given in world units.

uniform float _PositionBottom;
uniform float _PositionTop;
uniform float _PositionLeft;
uniform float _PositionRight;
uniform vec4 _BottomColor;
uniform vec4 _TopColor;

vec4 Shade() {
    vec2 corner = vec2(_PositionLeft, _PositionBottom);
    vec2 at = (v_World - corner) / max(vec2(_PositionRight, _PositionTop) - corner, 1.0);
    float glow = 1.0 - smoothstep(0.1, 0.62, distance(at, vec2(0.5, 0.55)));
    return mix(mix(_BottomColor, _TopColor, at.y), vec4(1.0), 0.7 * glow);
}
