// Roles: two flat tones and a rim. OUTLINE draws the back faces, pushed outwards; SIMPLE leaves the tones out.

#ifdef VERTEX

// A share of the view's height, so that near and far roles have the same line.
uniform float _OutlineWidth;

void main() {
    PlaceVertex();
#ifdef OUTLINE
    vec4 along = worldToClip * Pose() * vec4(inHullNormal, 0.0);
    vec2 outwards = (along.xy * gl_Position.w - gl_Position.xy * along.w) * targetSize;
    outwards /= max(length(outwards), 1e-20);
    gl_Position.xy += outwards * vec2(targetSize.y / targetSize.x, 1.0) * 2.0 * _OutlineWidth * gl_Position.w;
#endif
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _NoiseTex;
uniform vec4 _MainTexPlacement;
uniform vec4 _NoiseTexPlacement;
uniform vec4 _Color;
uniform vec4 _MultColor;
uniform vec4 _AddedColor;
uniform vec4 _AddColor;
uniform vec4 _FresColor;
uniform vec4 _ClipColor;
uniform vec4 _ShadeColor;
uniform vec4 _OutlineColor;
uniform vec4 _LightPos;

const float faintest = 0.004;
const float burningEdge = 0.08;

vec3 Shaded(vec3 color) {
    vec3 normal = normalize(worldNormal);
#ifndef SIMPLE
    vec3 toward = _LightPos.xyz == vec3(0.0) ? towardLight : normalize(_LightPos.xyz);
    color *= mix(_ShadeColor.rgb, vec3(1.0), smoothstep(0.05, 0.15, dot(normal, toward)));
#endif
    float rim = 1.0 - abs(dot(normal, normalize(eyePosition - worldPosition)));
    return color + _AddedColor.rgb + _AddColor.rgb + _FresColor.rgb * rim * rim;
}

void main() {
    vec4 color = texture(_MainTex, Placed(uv, _MainTexPlacement)) * vertexColor * _Color * _MultColor;
    // As the alpha of _ClipColor falls, the body burns away from the dark of the noise to the bright.
    float burnt = (1.0 - _ClipColor.a) * (1.0 + 2.0 * burningEdge);
    float intact = texture(_NoiseTex, Placed(uv, _NoiseTexPlacement)).r + burningEdge - burnt;
#ifdef OUTLINE
    color = vec4(_OutlineColor.rgb, min(_OutlineColor.a, color.a));
#else
    color.rgb = intact < burningEdge && burnt > 0.0 ? _ClipColor.rgb : Shaded(color.rgb);
#endif
    if (intact < 0.0 || color.a < faintest) discard;
    Emit(Fogged(color));
}

#endif
