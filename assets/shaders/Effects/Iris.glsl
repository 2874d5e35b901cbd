// The colour everywhere outside a flower-shaped opening, which turns as it grows.
uniform vec4 _Color = vec4(0.0, 0.0, 0.0, 1.0);
uniform float _Ratio = 1.0;
uniform float _XRatio = 0.5;
uniform float _YRatio = 0.5;
uniform float _ScreenRatio = 0.75;

vec4 Shade() {
    vec2 aspect = vec2(1.0, _ScreenRatio);
    vec2 centre = vec2(_XRatio, _YRatio);
    vec2 offset = (v_Uv - centre) * aspect;
    float furthestCorner = length(max(centre, 1.0 - centre) * aspect);
    float petals = 1.0 + 0.16 * abs(sin(4.0 * atan(offset.y, offset.x) + 5.0 * _Ratio));
    float edge = _Ratio * furthestCorner * petals;
    return v_Tint * smoothstep(edge - 0.001, edge, length(offset));
}
