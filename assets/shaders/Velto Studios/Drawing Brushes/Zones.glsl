// A stamp that shows only where the green of _SrcTex, which is as large as the canvas, is _CurrentZone.

uniform sampler2D _MainTex;
uniform sampler2D _SrcTex;
uniform vec4 _Color = vec4(1.0);
uniform float _TexWidth = 1.0;
uniform float _TexHeight = 1.0;
uniform float _CurrentZone;
uniform float _SrcBlend = 1.0;
#pragma blend _SrcBlend OneMinusSrcAlpha

vec4 Shade() {
    ivec2 texel = ivec2(min(v_World, vec2(_TexWidth, _TexHeight) - 1.0));
    float zone = Straight(texelFetch(_SrcTex, texel, 0)).g;
    return texture(_MainTex, _MainTexUv) * v_Tint * step(abs(zone - _CurrentZone), 0.5 / 255.0);
}
