// CASTER draws black into a white shadow map; otherwise a projector throws that map on the ground.

#ifdef VERTEX

void main() {
    PlaceVertex();
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _ShadowMap;
uniform vec4 _MainTexPlacement;
uniform vec4 _Color;
uniform mat4 worldToProjector;

void main() {
#ifdef CASTER
    if (texture(_MainTex, Placed(uv, _MainTexPlacement)).a * _Color.a < 0.5) discard;
    fragment = vec4(0.0, 0.0, 0.0, 1.0);
#else
    vec4 projected = worldToProjector * vec4(worldPosition, 1.0);
    float shadow = 1.0 - texture(_ShadowMap, projected.xy / projected.w * 0.5 + 0.5).r;
    if (any(greaterThan(abs(projected.xyz), projected.www))) discard;
    fragment = vec4(mix(vec3(1.0), _Color.rgb, shadow * _Color.a * Clearness()), 1.0);
#endif
}

#endif
