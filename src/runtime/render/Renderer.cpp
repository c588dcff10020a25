/*
 * Holds what drawn components share: reading one material or several, choosing the texture, and
 * joining Picture's list while active.
 */
#include "runtime/render/Renderer.h"

#include "runtime/render/Material.h"
#include "runtime/render/Picture.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Object.h"

namespace rt {

void MaterialList::Read(const Node& node, Object* owner) {
  if (node.isList()) return ReadValue<vector>(*this, node, owner);
  assign(1, Resources::Read<Material>(node));
}

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("material", &Renderer::materials);
  RT_FIELDS(type, texture, color);
}

Renderer::Renderer(Shader::Kind defaultShader) : materials{Material::Default(defaultShader)} {}

std::shared_ptr<Material> Renderer::material() const {
  return materials.empty() ? nullptr : materials.front();
}

void Renderer::material(std::shared_ptr<Material> value) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = std::move(value);
}

Material& Renderer::OwnMaterial() {
  if (!material()) throw std::runtime_error(object().path() + " has no material");
  // The copy is made once: later calls find the first material still equal to the remembered one
  // and return it. If another material has been put in front since, that one is copied in turn.
  // The weak pointer keeps no replaced copy alive.
  if (ownMaterial.lock() != materials.front()) ownMaterial = materials.front() = materials.front()->Copy();
  return *materials.front();
}

const std::shared_ptr<Texture>& Renderer::TextureFor(const Material& material) const {
  return texture ? texture : material.texture;
}

const std::shared_ptr<Texture>& Renderer::SpriteFor(const Material& material) const {
  const std::shared_ptr<Texture>& chosen = TextureFor(material);
  return chosen ? chosen : Texture::SoftDot();
}

void Renderer::OnActivate() { Picture::Add(*this); }

void Renderer::OnDeactivate() {
  Picture::Remove(*this);
  // Once removed from the list, the renderer is out of reach of Picture's end-of-frame pass, so
  // the hook has to be sent here.
  if (std::exchange(_visible, false) && object().activeInScene()) object().Notify(Hook::Invisible);
}

}  // namespace rt
