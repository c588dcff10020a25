#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Asset.h"
#include "runtime/assets/TypeInfo.h"
#include "runtime/math/Math.h"
#include "runtime/render/Queue.h"
#include "runtime/render/Shader.h"

namespace rt {

class Texture;

/// The settings of the "Water" shader. The material's colour is that of the deep water.
struct WaterLook {
  static void Describe(Type<WaterLook>& type);

  Color shallow{0.16F, 0.56F, 0.66F, 1};
  Color foam{0.8F, 0.95F, 1, 0.22F};  ///< The alpha is its strength.
  float size = 90;                    ///< Units after which the ripples repeat.
  float speed = 1;
};

/// The settings of the "Sky" shader.
struct SkyLook {
  static void Describe(Type<SkyLook>& type);

  Color top{0.16F, 0.38F, 0.78F, 1};
  Color horizon{0.76F, 0.87F, 0.95F, 1};
  Color bottom{0.2F, 0.32F, 0.46F, 1};
  Color sun = BLACK;  ///< A disc and its glow where the light comes from; black is none.
};

/// How a surface looks. Materials are shared: to change one object alone, give it a `Copy()`. Copies that
/// differ only in colour and texture placement are still drawn in one call.
class Material : public Asset {
 public:
  /// A named input of the shader; a number is the first component.
  struct Property {
    std::string name;
    Vec4 value;
  };

  static void Describe(Type<Material>& type);

  explicit Material(Shader::Kind kind = Shader::Kind::Lit) : shader(Shader::Of(kind)) {}

  /// The plain material of a shader, which renderers start with.
  static const std::shared_ptr<Material>& Default(Shader::Kind kind);

  std::shared_ptr<Shader> shader;
  std::shared_ptr<Texture> texture;  ///< The main texture; optional.
  Vec2 tiling{1, 1};
  Vec2 offset;
  Vec2 scroll;  ///< Added to `offset` each scaled second.
  Queue queue = Queue::Auto;
  int order = 0;  ///< Within a queue, higher is drawn later.
  bool twoSided = false;
  bool fog = true;
  WaterLook water;
  SkyLook sky;

  /// Until it is set, the colour that leaves the shader's look unchanged.
  Color color() const { return _color ? *_color : NeutralColor(); }
  void color(Color value) { _color = value; }

  /// Sets a named input of the shader, such as "_NoiseX".
  void Set(std::string_view property, Vec4 value);
  void Set(std::string_view property, float value) { Set(property, Vec4(value, 0, 0, 0)); }
  const std::vector<Property>& properties() const { return _properties; }

  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  Shader::Kind kind() const { return shader ? shader->kind : Shader::Kind::Lit; }

  /// The texture's scale (x, y) and offset (z, w) at a scaled time.
  Vec4 TexturePlace(float time) const;

 private:
  Color NeutralColor() const;

  std::optional<Color> _color;
  std::vector<Property> _properties;
};

}  // namespace rt
