// The picture in grey, its values spread apart, so that a developer can judge whether shapes still read
// without their colours.

uniform sampler2D _MainTex;
uniform float _Contrast = 1.6;

vec4 Shade() {
    vec4 texel = texture(_MainTex, _MainTexUv);
    vec3 colour = Straight(texel).rgb;
    float value = dot(colour, vec3(0.299, 0.587, 0.114));
    value = clamp((value - 0.5) * _Contrast + 0.5, 0.0, 1.0);
    return vec4(vec3(value) * texel.a, texel.a);
}
