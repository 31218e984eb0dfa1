#pragma once

// GLSL of the 3D pass: one program for lit and unlit materials. The UI's fragment stage takes
// inputs of the same layout (see ui_shaders.h).
namespace engine::desktop::shaders {

inline constexpr const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec3 vToEye;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // Linear across a triangle, so it interpolates exactly and each pixel is spared a subtraction.
    vToEye = uCameraPosition - world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Lit: a key light from above and behind the camera, a sky/ground ambient, Blinn-Phong
// highlights and a rim that brightens silhouettes, so rounded and faceted shapes read as solid.
// Everything fades into the background colour with distance, which hides the far end of the
// track and gives the tube its depth, and darkens towards the screen's corners (the camera's
// vignette, drawn here because a picture laid over the world would cost a software rasteriser a
// blended pass over most of the screen). For the bloom, opaque surfaces may put how much they
// glow in place of their alpha; the glow fades with the fog like the colour does.
inline constexpr const char* kSceneFragment = R"(#version 330 core
in vec3 vToEye;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uLit;
uniform float uShininess;
uniform float uEmission;
uniform bool uGlowInAlpha;
uniform float uGlow;
uniform vec3 uLightDirection;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uVignette;  // strength, start, power
uniform vec2 uViewportSize;
out vec4 fragColor;

const vec3 kLightColor = vec3(0.85, 0.83, 0.78);
const vec3 kSkyAmbient = vec3(0.52, 0.54, 0.60);
const vec3 kGroundAmbient = vec3(0.34, 0.32, 0.32);
const float kSpecular = 0.45;
const float kRim = 0.28;

void main() {
    vec4 base = uColor * texture(uTexture, vUv);
    vec3 color = base.rgb;
    // One square root serves the fog's distance and the light's direction to the eye.
    float eyeDistance = length(vToEye);
    if (uLit) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toEye = vToEye / eyeDistance;
        float diffuse = max(dot(n, uLightDirection), 0.0);
        vec3 ambient = mix(kGroundAmbient, kSkyAmbient, n.y * 0.5 + 0.5);
        vec3 halfway = normalize(uLightDirection + toEye);
        float highlight = pow(max(dot(n, halfway), 0.0), uShininess) * kSpecular;
        float edge = 1.0 - max(dot(n, toEye), 0.0);
        float rim = edge * edge * edge * kRim;
        vec3 lit = base.rgb * (ambient + diffuse * kLightColor) + highlight * kLightColor +
                   rim * mix(base.rgb, vec3(1.0), 0.6);
        color = mix(lit, base.rgb, clamp(uEmission, 0.0, 1.0));
    }
    float fog = smoothstep(uFogRange.x, uFogRange.y, eyeDistance);
    float alpha = uGlowInAlpha ? clamp(uGlow, 0.0, 1.0) * (1.0 - fog) : base.a;
    vec2 fromCentre = gl_FragCoord.xy / uViewportSize - 0.5;
    float corner = clamp((length(fromCentre) * 1.41421356 - uVignette.y) / (1.0 - uVignette.y),
                         0.0, 1.0);
    float shade = 1.0 - uVignette.x * pow(corner, uVignette.z);
    fragColor = vec4(mix(color, uFogColor, fog) * shade, alpha);
}
)";

}  // namespace engine::desktop::shaders
