// Three colours from the ground to the zenith, times a panorama.

#ifdef VERTEX

void main() {
    CoverTarget();
}

#else

uniform mat4 clipToWorld;
uniform sampler2D _MainTex;
uniform vec4 _MainTexPlacement;
uniform vec4 _ZenithColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;

const float pi = 3.14159265;

vec3 PointAt(float depth) {
    vec4 point = clipToWorld * vec4(uv * 2.0 - 1.0, depth, 1.0);
    return point.xyz / point.w;
}

void main() {
    vec3 sight = normalize(PointAt(0.99) - PointAt(-1.0));
    vec3 color = mix(_HorizonColor.rgb, sight.y > 0.0 ? _ZenithColor.rgb : _GroundColor.rgb,
                     1.0 - pow(1.0 - min(abs(sight.y), 1.0), 3.0));
    vec2 panorama = vec2(atan(sight.x, sight.z) / (2.0 * pi), asin(sight.y) / pi) + 0.5;
    fragment = vec4(color * textureLod(_MainTex, Placed(panorama, _MainTexPlacement), 0.0).rgb, 1.0);
}

#endif
