#pragma once

#include <memory>
#include <vector>

#include "runtime/render/Bounds.h"
#include "runtime/render/Shader.h"
#include "runtime/scene/Component.h"

namespace rt {

class Batcher;
class Material;
class Texture;

/// Content writes one material or a list of them.
struct MaterialList : std::vector<std::shared_ptr<Material>> {
  using vector::vector;
  using vector::operator=;

  void Read(const Node& node, Object* owner);
};

/// Base of the components that cameras draw. While one is enabled, the components of its object get
/// `OnVisible` and `OnInvisible`, and `OnAboutToDraw` from each camera that sees it.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);

  /// Shared with whatever else uses them. The whole shape is drawn once with each; empty entries are skipped.
  /// Content calls the field `material`.
  MaterialList materials;
  std::shared_ptr<Texture> texture;  ///< Takes the place of the materials' own; optional.
  Color color = WHITE;               ///< Multiplies the look of this renderer alone, at no cost.

  /// The first of `materials`, or none.
  std::shared_ptr<Material> material() const;
  void material(std::shared_ptr<Material> value);

  /// The first material, after making it a copy that only this renderer uses. Throws when there is none.
  Material& OwnMaterial();

  /// Whether any camera saw it in the last drawn frame.
  bool visible() const { return _visible; }

  /// The box in the world around what it draws; empty when that is nothing.
  virtual Bounds WorldBounds() const = 0;

 protected:
  explicit Renderer(Shader::Kind defaultShader);

  void OnActivate() override;
  void OnDeactivate() override;

  /// Adds its shapes to what a camera draws.
  virtual void Submit(Batcher& batcher) const = 0;

  const std::shared_ptr<Texture>& TextureFor(const Material& material) const;
  /// The same, with a soft dot in place of none.
  const std::shared_ptr<Texture>& SpriteFor(const Material& material) const;

 private:
  friend class Picture;

  std::weak_ptr<Material> ownMaterial;
  std::size_t listPlace = 0;
  bool _visible = false;
  bool seenThisFrame = false;
};

}  // namespace rt
