// For backdrops without any transparency. It skips blending, which makes it cheaper than "Sprite".
#pragma blend One Zero

uniform sampler2D _MainTex;

vec4 Shade() {
    return texture(_MainTex, _MainTexUv);
}
