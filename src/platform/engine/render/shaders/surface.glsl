// Scenery. LIT takes the scene's light; MAP slides the picture by _TexTrans under a mask.

#ifdef VERTEX

void main() {
    PlaceVertex();
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _AlphakTex;
uniform vec4 _MainTexPlacement;
uniform vec4 _AlphakTexPlacement;
uniform vec4 _TexTrans;
uniform vec4 _Color;
uniform vec4 _AddedColor;
uniform float _Cutoff;

void main() {
#ifdef MAP
    vec4 color = texture(_MainTex, Placed(uv, _TexTrans));
    vec4 mask = texture(_AlphakTex, Placed(uv, _AlphakTexPlacement));
    color.a *= mask.r * mask.a;
#else
    vec4 color = texture(_MainTex, Placed(uv, _MainTexPlacement));
#endif
    color *= vertexColor * _Color;
    if (color.a < _Cutoff) discard;
#ifdef LIT
    vec3 normal = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    color.rgb *= ambientColor + lightColor * max(dot(normal, towardLight), 0.0);
#endif
    color.rgb += _AddedColor.rgb;
    Emit(Fogged(color));
}

#endif
