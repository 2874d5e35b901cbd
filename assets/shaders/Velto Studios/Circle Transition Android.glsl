// The colour everywhere outside two soft circles, given in world units from the middle of the quad.
uniform vec4 _Color = vec4(0.0, 0.0, 0.0, 1.0);
uniform vec2 _Resolution = vec2(1024.0, 768.0);
uniform vec2 _Origin;
uniform float _Radius;
uniform vec2 _SecondOrigin;
uniform float _SecondRadius;
uniform float _FuzzRatio = 0.1;

float Outside(vec2 point, vec2 origin, float radius) {
    return smoothstep(radius - 0.01, radius * (1.0 + _FuzzRatio), distance(point, origin));
}

vec4 Shade() {
    vec2 point = (v_Uv - 0.5) * _Resolution;
    return v_Tint * min(Outside(point, _Origin, _Radius), Outside(point, _SecondOrigin, _SecondRadius));
}
