/*
 * Describes materials and their looks, hands out one shared default for each shader kind, and
 * works out the values that depend on the kind or the time.
 */
#include "runtime/render/Material.h"

#include <map>

#include "runtime/assets/Type.h"
#include "runtime/host/Static.h"
#include "runtime/render/Texture.h"

namespace rt {
namespace {

constexpr Color DEEP_WATER{0.03F, 0.22F, 0.4F, 1};

auto& defaults = Static<std::map<Shader::Kind, std::shared_ptr<Material>>>();

}  // namespace

void WaterLook::Describe(Type<WaterLook>& type) { RT_FIELDS(type, shallow, foam, size, speed); }

void SkyLook::Describe(Type<SkyLook>& type) { RT_FIELDS(type, top, horizon, bottom, sun); }

void Material::Describe(Type<Material>& type) {
  RT_FIELDS(type, shader, texture, tiling, offset, scroll, queue, order, twoSided, fog, water, sky);
  type.Field("color", &Material::_color);
}
RT_REGISTER(Material);

const std::shared_ptr<Material>& Material::Default(Shader::Kind kind) {
  // The lookup inserts a null pointer for a new kind, which the next line fills. Map entries do
  // not move, so the returned reference outlives later insertions.
  std::shared_ptr<Material>& material = defaults[kind];
  if (!material) material = std::make_shared<Material>(kind);
  return material;
}

void Material::Set(std::string_view property, Vec4 value) {
  // A name that is already there gets the new value in place, so names stay unique.
  const auto found = std::ranges::find(_properties, property, &Property::name);
  if (found != _properties.end()) {
    found->value = value;
  } else {
    _properties.push_back({std::string(property), value});
  }
}

// Taking the fraction keeps the offset small however long the time runs: a scroll of 0.25 at 10
// seconds is 2.5, which becomes 0.5.
Vec4 Material::TexturePlace(float time) const {
  if (scroll == Vec2()) return {tiling, offset};
  // The ripples' two layers lie askew, so for water a whole turn of the offset is not the same picture.
  return {tiling, offset + (kind() == Shader::Kind::Water ? scroll * time : glm::fract(scroll * time))};
}

Color Material::NeutralColor() const {
  switch (kind()) {
    case Shader::Kind::Character: return BLACK;
    case Shader::Kind::Water: return DEEP_WATER;
    default: return WHITE;
  }
}

}  // namespace rt
