// The glow of bright things. It is kept in the red channel alone, and gets its colour when it is added.

#ifdef VERTEX

void main() {
    CoverTarget();
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _Bloom;
// x: how far below the threshold the glow sets in; y: the threshold; w: 1 less the strength.
uniform vec4 _Parameter;
uniform vec4 _ColorMix;

const float leastKnee = 0.05;

float Glow(vec2 point) {
    float brightness = dot(texture(_MainTex, point).rgb, vec3(0.299, 0.587, 0.114));
    return smoothstep(_Parameter.y - leastKnee - max(_Parameter.x, 0.0), _Parameter.y, brightness);
}

// Nine texels of a bell curve, in five filtered reads.
float Blurred(vec2 stride) {
    float inner = texture(_MainTex, uv + stride * 1.385).r + texture(_MainTex, uv - stride * 1.385).r;
    float outer = texture(_MainTex, uv + stride * 3.231).r + texture(_MainTex, uv - stride * 3.231).r;
    return texture(_MainTex, uv).r * 0.227 + inner * 0.3162 + outer * 0.0703;
}

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
#if defined(BRIGHT)
    vec2 other = vec2(texel.x, -texel.y);
    fragment = vec4((Glow(uv + texel) + Glow(uv - texel) + Glow(uv + other) + Glow(uv - other)) / 4.0);
#elif defined(BLUR_ACROSS)
    fragment = vec4(Blurred(vec2(texel.x, 0.0)));
#elif defined(BLUR_UP)
    fragment = vec4(Blurred(vec2(0.0, texel.y)));
#else
    fragment = texture(_MainTex, uv);
    fragment.rgb += texture(_Bloom, uv).r * _ColorMix.rgb * (1.0 - _Parameter.w);
#endif
}

#endif
