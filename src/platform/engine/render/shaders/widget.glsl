// Sprites, pictures and text.

#ifdef VERTEX

void main() {
    PlaceVertex();
}

#else

uniform sampler2D _MainTex;
uniform vec4 _MainTexPlacement;
uniform vec4 _Color;

void main() {
    Emit(texture(_MainTex, Placed(uv, _MainTexPlacement)) * vertexColor * _Color);
}

#endif
