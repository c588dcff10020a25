/*
 * Holds the GLSL bodies that Program compiles behind its version line and the chosen defines,
 * which is why none has a version line of its own. Input locations must agree with the constants
 * that the passes give to Feed. Colours leave these shaders already multiplied by their alpha, and
 * textures are expected in that form too, so ordinary and additive surfaces can share one blend
 * function. The sky and the CRT effect share a vertex shader.
 */
#include "platform/desktop/gl/ShaderSources.h"

namespace platform::gl::shaders {

// Lighting is worked out per vertex. row0 to row2 are the rows of the instance's matrix, and the
// sign of its determinant keeps normals outward on mirrored instances. A face at right angles to
// the light still gets 0.2 / 1.2, about 0.17, of the key light; glint is squared four times, a
// 16th power. Full glow shows the unlit colour and takes 0.6 of the fog. In water, fract wraps
// only the drift, which is equal at each vertex, so no seam appears. ADDITIVE zeroes alpha after
// the multiplication, so the background is kept whole.
const char* const MESH_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float glow;
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 instanceColor;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 uvPlace;

uniform mat4 worldToClip;
uniform vec4 worldToDepth;
uniform vec3 eye;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 skyAmbient;
uniform vec3 groundAmbient;
uniform vec2 fogRange;  // Start, and one over the length.

out vec4 shade;
#ifdef FOGGED
out float fog;  // Clamped per pixel, so that large faces fade rightly.
#endif
#if defined(WATER)
uniform vec3 shallowColor;
uniform vec2 waves;  // Repeats of the pattern per unit, and its phase.
out vec4 ripples;
#elif defined(TEXTURED)
out vec2 texel;
#endif

const float WRAP = 0.2;         // How far the key light reaches round the edge.
const float FILL = 0.3;         // From the eye, so that the shaded side keeps its form.
const float RIM = 0.3;
const float GLINT = 0.16;
const float TINT = 0.35;        // A boss under steady fire must keep its colours, and not strobe.
const float GLOW_CLARITY = 0.4; // Lamps pierce this much of the fog.

vec3 worldNormal() {
  // The cofactors keep normals upright under uneven scales.
  vec3 x = cross(row1.xyz, row2.xyz), y = cross(row2.xyz, row0.xyz), z = cross(row0.xyz, row1.xyz);
  vec3 n = vec3(dot(x, normal), dot(y, normal), dot(z, normal)) * sign(dot(row0.xyz, x));
  return n * inversesqrt(max(dot(n, n), 1e-30));
}

vec3 lit(vec3 base, vec3 n, vec3 toEye) {
  float key = max((dot(n, toLight) + WRAP) / (1.0 + WRAP), 0.0);
  vec3 ambient = mix(groundAmbient, skyAmbient, n.y * 0.5 + 0.5);
  float edge = 1.0 - abs(dot(n, toEye));
  ambient += skyAmbient * (FILL * (1.0 - edge) * (1.0 - key));
  float glint = max(dot(n, normalize(toLight + toEye)), 0.0);
  glint *= glint; glint *= glint; glint *= glint; glint *= glint;
  vec3 sheen = skyAmbient * (RIM * edge * edge * edge) + lightColor * (GLINT * glint);
  return base * (ambient + lightColor * key) + sheen * (0.3 + 0.7 * base);
}

void main() {
  vec4 local = vec4(position, 1.0);
  vec4 world = vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
  gl_Position = worldToClip * world;
  shade = color * instanceColor;

#if defined(LIT)
  shade.rgb = mix(lit(shade.rgb, worldNormal(), normalize(eye - world.xyz)), shade.rgb, glow);
  shade.rgb = min(shade.rgb + TINT * tint.rgb, 1.0);
#elif defined(WATER)
  // The pattern is fixed to the surface, so it travels with scrolling scenery.
  vec2 size = vec2(length(vec3(row0.x, row1.x, row2.x)), length(vec3(row0.z, row1.z, row2.z)));
  vec2 p = position.xz * size * waves.x + uvPlace.zw;
  float t = waves.y;
  vec2 sway = 0.012 * sin(p.yx * 5.0 + t * vec2(1.1, 0.9));
  ripples.xy = p + sway + fract(t * vec2(0.021, 0.013));
  ripples.zw = mat2(0.66, 0.24, -0.24, 0.66) * p - sway + fract(t * vec2(-0.016, 0.019));

  vec3 swell = sin(vec3(dot(p, vec2(2.1, 1.3)), dot(p, vec2(-1.2, 2.6)), dot(p, vec2(0.7, -0.9)))
                   + t * vec3(0.7, 0.5, 0.3));
  vec3 toEye = normalize(eye - world.xyz);
  float grazing = 1.0 - abs(toEye.y);
  float glint = max(dot(normalize(vec3(0.07 * swell.x, 1.0, 0.07 * swell.y)), normalize(toLight + toEye)), 0.0);
  shade.rgb = mix(shade.rgb, shallowColor, 0.3 + 0.08 * (swell.x + swell.y + swell.z) + 0.5 * grazing * grazing);
  shade.rgb *= skyAmbient + lightColor * (0.35 + 0.45 * max(toLight.y, 0.0));
  shade.rgb += lightColor * (0.16 * pow(glint, 48.0));
#endif

#if defined(TEXTURED) && !defined(WATER)
  texel = uv * uvPlace.xy + uvPlace.zw;
#endif
#ifdef FOGGED
  fog = (dot(worldToDepth, world) - fogRange.x) * fogRange.y * (1.0 - GLOW_CLARITY * glow);
#endif
  shade.a = min(shade.a, 1.0);
  shade.rgb *= shade.a;
#ifdef ADDITIVE
  shade.a = 0.0;
#endif
}
)";

// For water, the two samples less one give a slope from -1 to 1, and each ramp turns it into a
// tone with a narrow soft edge. Foam starts at 0.58 and is full near 0.69: a slope of 0.63 gives
// 0.05 * 9 = 0.45. The fog colour is multiplied by alpha to match the pixel, so a translucent
// surface gets its share only, and an additive one, with alpha 0, fades to adding nothing.
const char* const MESH_FRAGMENT = R"(
uniform sampler2D image;
in vec4 shade;
#ifdef FOGGED
uniform vec3 fogColor;
in float fog;
#endif
#if defined(WATER)
uniform vec3 foamColor;
in vec4 ripples;
#elif defined(TEXTURED)
in vec2 texel;
#endif
out vec4 pixel;

void main() {
  pixel = shade;
#if defined(WATER)
  // Two drifting layers of slopes shade the water in a few crisp tones, and the steepest break white.
  float slope = texture(image, ripples.xy).r + texture(image, ripples.zw).r - 1.0;
  vec3 tones = clamp((slope - vec3(-0.22, 0.2, 0.58)) * vec3(12.0, 12.0, 9.0), 0.0, 1.0);
  pixel.rgb = pixel.rgb * (0.92 + 0.1 * slope + 0.06 * tones.x + 0.08 * tones.y) + foamColor * (tones.z * pixel.a);
#elif defined(TEXTURED)
  pixel *= texture(image, texel);
#endif
#ifdef FOGGED
  pixel.rgb = mix(pixel.rgb, fogColor * pixel.a, clamp(fog, 0.0, 1.0));
#endif
}
)";

// Maps screen units to clip space with y pointing up: on a 1280 by 720 screen, (640, 180) becomes
// (0, -0.5). Location 1 is left out because the numbering is shared with the mesh shader, where it
// is the normal. Vertex colours arrive with plain alpha and are multiplied here.
const char* const FLAT_VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform vec2 screenSize;
out vec4 shade;
out vec2 texel;

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  shade = vec4(color.rgb * color.a, color.a);
  texel = uv;
}
)";

// The texture is multiplied in whole, alpha included, so it tints and fades with the vertex
// colour. Without TEXTURED the sampler is never read and no texture need be bound.
const char* const FLAT_FRAGMENT = R"(
uniform sampler2D image;
in vec4 shade;
in vec2 texel;
out vec4 pixel;

const float SHARPER = -0.4;  // Keeps to the larger mipmap a little longer.

void main() {
#ifdef TEXTURED
  pixel = shade * texture(image, texel, SHARPER);
#else
  pixel = shade;
#endif
}
)";

// The three vertex numbers give places (0, 0), (2, 0) and (0, 2), so the triangle reaches from -1
// to 3 in clip space and the view is its lower left part, where place runs from 0 to 1. Depth
// equal to w puts it on the far plane. With w at 1 the ray is interpolated evenly, and only its
// direction counts, so it is not divided.
const char* const SCREEN_VERTEX = R"(
uniform mat4 clipToRay;
out vec2 place;  // (0, 0) at the bottom left, (1, 1) at the top right.
out vec3 ray;

void main() {
  place = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
  gl_Position = vec4(place * 2.0 - 1.0, 1.0, 1.0);
  ray = (clipToRay * vec4(gl_Position.xy, 0.0, 1.0)).xyz;
}
)";

// Haze is 1 at the horizon and falls off by a fourth power. At a height of 0.5 it is 0.5 to the
// fourth, about 0.06, but at -0.5 it starts from 0.75 and leaves about 0.32. The sun is a wide
// glow plus a small disc whose term halves where fromSun is 0.0005. The image is turned upside
// down because place starts at the bottom.
const char* const SKY_FRAGMENT = R"(
uniform sampler2D image;
uniform vec4 uvPlace;
uniform vec3 topColor;
uniform vec3 horizonColor;
uniform vec3 bottomColor;
uniform vec3 sunColor;
uniform vec3 toLight;
in vec2 place;
in vec3 ray;
out vec4 pixel;

void main() {
  vec3 direction = normalize(ray);
  // The haze hangs on below the horizon, where it meets the far edge of fogged ground.
  float haze = 1.0 - (direction.y > 0.0 ? direction.y : direction.y * direction.y);
  haze *= haze;
  vec3 color = mix(direction.y > 0.0 ? topColor : bottomColor, horizonColor, haze * haze);

  float fromSun = 1.0 - dot(direction, toLight);
  color += sunColor * (0.3 / (1.0 + 40.0 * fromSun) + 1.0 / (1.0 + 4e6 * fromSun * fromSun));
#ifdef TEXTURED
  vec4 over = texture(image, vec2(place.x, 1.0 - place.y) * uvPlace.xy + uvPlace.zw);
  color = color * (1.0 - over.a) + over.rgb;
#endif
  pixel = vec4(color, 1.0);
}
)";

// Splits the height into 240 lines. Each line is shifted sideways by up to half of _NoiseX, and
// red is read slightly to the side for a colour fringe. Grain cells are 480 across, and those
// whose noise is below _RGBNoise get a random colour, so 0.1 replaces roughly a tenth. Brightness
// runs from 1.2 in the middle of a line to 0.85 at its edges, and falls to 0.7 in the corners. The
// tail is kept at 0.01 or more to avoid dividing by zero.
const char* const CRT_FRAGMENT = R"(
uniform sampler2D image;
uniform float time;
uniform float _NoiseX;
uniform float _RGBNoise;
uniform float _SinNoiseScale;
uniform float _SinNoiseWidth;
uniform float _SinNoiseOffset;
uniform float _ScanLineTail;
uniform float _ScanLineSpeed;
uniform vec2 _Offset;
in vec2 place;
out vec4 pixel;

const float LINES = 240.0;
const float FRINGE = 0.0012;

float noise(vec2 p) {
  vec3 q = fract(p.xyx * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

void main() {
  float line = floor(place.y * LINES);
  float flicker = fract(time * 0.37) * 997.0;
  vec2 p = place + _Offset;
  p.x += sin(place.y * _SinNoiseWidth + _SinNoiseOffset) * _SinNoiseScale;
  p.x += (noise(vec2(line, flicker)) - 0.5) * _NoiseX;

  vec3 color = texture(image, p).rgb;
  color.r = texture(image, p + vec2(FRINGE, 0.0)).r;
  float grain = noise(vec2(floor(place.x * LINES * 2.0), line) + flicker);
  if (grain < _RGBNoise) color = fract(grain * vec3(917.0, 571.0, 233.0));

  // The beam sweeps down the tube and what it has passed fades.
  float sinceBeam = fract(place.y + time * _ScanLineSpeed * 0.02);
  float afterglow = clamp(1.0 - 0.2 * sinceBeam / max(_ScanLineTail, 0.01), 0.0, 1.0);
  float gap = abs(fract(place.y * LINES) - 0.5);
  vec2 fromMiddle = place - 0.5;
  pixel = vec4(color * afterglow * (1.2 - 0.7 * gap) * (1.0 - 0.6 * dot(fromMiddle, fromMiddle)), 1.0);
}
)";

}  // namespace platform::gl::shaders
