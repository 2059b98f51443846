// Sprites, pictures and text.

uniform vec4 _MainTexPlacement;

#ifdef VERTEX

void main() {
    PlaceVertex();
    // Once a vertex rather than once a pixel; it is the same straight map either way.
    uv = Placed(uv, _MainTexPlacement);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    Emit(texture(_MainTex, uv) * vertexColor * _Color);
}

#endif
