// A slanted band of light over a picture. It enters at the left at location 0 and has left at 1.5.

uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform float _ShineLocation;
uniform float _ShineWidth = 0.2;
// The picture's least corner and size in the world; its texture coordinates may be those of an atlas.
uniform vec4 _ShineArea = vec4(0.0, 0.0, 1.0, 1.0);

vec4 Shade() {
    vec4 color = texture(_MainTex, _MainTexUv) * v_Tint;
    vec2 place = (v_World - _ShineArea.xy) / _ShineArea.zw;
    float along = 0.75 * place.x + 0.25 * (1.0 - place.y) + _ShineWidth;
    float light = 1.0 - smoothstep(0.0, _ShineWidth, abs(along - _ShineLocation));
    return mix(color, color.aaaa, 0.7 * light);
}
