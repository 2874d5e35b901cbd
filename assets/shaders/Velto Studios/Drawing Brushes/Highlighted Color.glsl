// A stamp whose grey runs from the outline's colour through the base to the highlight. All are premultiplied.

uniform sampler2D _MainTex;
uniform vec4 _HighlightColor = vec4(1.0);
uniform vec4 _BaseColor = vec4(1.0);
uniform vec4 _OutlineColor = vec4(1.0);
uniform float _SrcBlend = 1.0;
#pragma blend _SrcBlend OneMinusSrcAlpha

vec4 Shade() {
    vec4 stamp = Straight(texture(_MainTex, _MainTexUv));
    float tone = stamp.g * 2.0 - 1.0;
    return mix(_BaseColor, tone > 0.0 ? _HighlightColor : _OutlineColor, abs(tone)) * stamp.a;
}
