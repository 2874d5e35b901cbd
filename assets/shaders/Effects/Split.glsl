// Two backgrounds that meet at an upright line. A displacement of 20 moves the line one unit to the left.

#pragma blend One Zero

uniform sampler2D _MainTex;
uniform sampler2D _RightTex;
uniform float _Displacement;

vec4 Shade() {
    if (v_World.x < -_Displacement / 20.0)
        return textureLod(_MainTex, v_Uv, 0.0);
    return textureLod(_RightTex, v_Uv, 0.0);
}
