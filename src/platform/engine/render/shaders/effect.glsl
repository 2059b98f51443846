// Particles, lines, trails and glows.

#ifdef VERTEX

void main() {
    PlaceVertex();
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _AlphakTex;
uniform sampler2D _NoiseTex;
uniform vec4 _MainTexPlacement;
uniform vec4 _AlphakTexPlacement;
uniform vec4 _NoiseTexPlacement;
uniform vec4 _TintColor;
uniform vec4 _Color;
// The size and corner of one cell of a flip-book.
uniform vec4 _Params;

void main() {
    vec4 color = texture(_MainTex, Placed(Placed(uv, _MainTexPlacement), _Params)) * vertexColor * _TintColor * _Color;
    color *= texture(_NoiseTex, Placed(uv, _NoiseTexPlacement));
    vec4 mask = texture(_AlphakTex, Placed(uv, _AlphakTexPlacement));
    color.a *= mask.r * mask.a;
#ifdef ADDITIVE
    Emit(vec4(color.rgb * Clearness(), color.a));
#else
    Emit(Fogged(color));
#endif
}

#endif
