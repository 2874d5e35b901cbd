// One colour, with no texture to read: shades and fades.

uniform vec4 _Color = vec4(1.0);

vec4 Shade() {
    return v_Tint;
}
