// Goes before every shader. One text is compiled twice: with VERTEX and with FRAGMENT defined.

precision highp float;

uniform mat4 worldToClip;
uniform vec3 eyePosition;
uniform vec3 eyeForward;
uniform vec2 targetSize;

#ifdef VERTEX
#define between out
#else
#define between in
#endif

between vec3 worldPosition;
between vec3 worldNormal;
between vec2 uv;
between vec4 vertexColor;

// A texture property T comes with `vec4 TPlacement`: its tiling, then its offset.
vec2 Placed(vec2 point, vec4 placement) {
    return point * placement.xy + placement.zw;
}

#ifdef VERTEX

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec3 inNormal;
// The same for all vertices in one place, so that a hull pushed out along it stays closed at hard edges.
layout(location = 6) in vec3 inHullNormal;

// A projector's pass must meet the depths of the surface below it exactly.
invariant gl_Position;

#ifdef SKINNED
layout(location = 4) in vec4 inBones;
layout(location = 5) in vec4 inWeights;
layout(std140) uniform Skeleton {
    mat4 bones[256];
};

mat4 Pose() {
    ivec4 bone = ivec4(inBones);
    return bones[bone.x] * inWeights.x + bones[bone.y] * inWeights.y + bones[bone.z] * inWeights.z +
           bones[bone.w] * inWeights.w;
}
#else
uniform mat4 localToWorld;

mat4 Pose() {
    return localToWorld;
}
#endif

void PlaceVertex() {
    mat4 pose = Pose();
    // The cofactors keep normals upright on a stretched mesh, and need no inverse of a flattened one.
    mat3 turn = mat3(cross(pose[1].xyz, pose[2].xyz), cross(pose[2].xyz, pose[0].xyz), cross(pose[0].xyz, pose[1].xyz));
    vec3 normal = turn * inNormal * (dot(turn[0], pose[0].xyz) < 0.0 ? -1.0 : 1.0);
    worldNormal = normal / max(length(normal), 1e-20);
    worldPosition = (pose * vec4(inPosition, 1.0)).xyz;
    uv = inUv;
    vertexColor = inColor;
    gl_Position = worldToClip * vec4(worldPosition, 1.0);
}

// For image effects and the sky, which are drawn on the shape "quad".
void CoverTarget() {
    uv = inUv;
    gl_Position = vec4(inUv * 2.0 - 1.0, 1.0, 1.0);
}

#else

uniform vec3 ambientColor;
uniform vec3 lightColor;
uniform vec3 towardLight;
uniform vec3 fogColor;
// Start and inverse length of linear fog, then the densities of exponential and of squared fog; 0 where unused.
uniform vec4 fogShape;

out vec4 fragment;

// 1 in clear air, 0 deep in the fog.
float Clearness() {
    float depth = max(dot(worldPosition - eyePosition, eyeForward), 0.0);
    vec2 thickness = depth * fogShape.zw;
    return (1.0 - clamp((depth - fogShape.x) * fogShape.y, 0.0, 1.0)) * exp(-thickness.x - thickness.y * thickness.y);
}

vec4 Fogged(vec4 color) {
    return vec4(mix(fogColor, color.rgb, Clearness()), color.a);
}

#if CLIPS > 0
uniform mat4 worldToRegion[CLIPS];
uniform vec2 regionSoftness[CLIPS];
uniform sampler2D regionMask;
uniform int maskedRegion;
#endif

// Puts the colour out, within the clip regions of the panel that it is on.
void Emit(vec4 color) {
    fragment = clamp(color, 0.0, 1.0);
#if CLIPS > 0
    float shown = 1.0;
    for (int i = 0; i < CLIPS; ++i) {
        vec2 point = (worldToRegion[i] * vec4(worldPosition, 1.0)).xy;
        vec2 inside = (1.0 - abs(point)) / max(regionSoftness[i], 1e-6);
        shown *= clamp(min(inside.x, inside.y), 0.0, 1.0);
        if (i == maskedRegion) shown *= textureLod(regionMask, point * 0.5 + 0.5, 0.0).a;
    }
    if (shown <= 0.0) discard;
    fragment.a *= shown;
#endif
}

#endif
