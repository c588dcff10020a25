/*
 * Looks up shaders by name through EffectManager, once at creation, and puts them into the
 * materials in place, so whatever shares a material changes too.
 */
#include "stage/effects/ShaderAttachUpdater.h"

#include "core/framework/EffectManager.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/Material.h"
#include "runtime/render/MeshRenderer.h"

namespace {

void Reattach(const rt::Renderer& renderer) {
  for (const auto& material : renderer.materials) {
    if (!material || !material->shader) continue;
    // A name that is not found keeps its present shader.
    if (auto shader = EffectManager::ShaderFind(material->shader->name()))
      material->shader = std::move(shader);
  }
}

}  // namespace

RT_REGISTER(ShaderAttachUpdater);

void ShaderAttachUpdater::OnCreate() {
  object().ForEachInChildren<rt::MeshRenderer>(Reattach, rt::Search::All);
  object().ForEach<rt::ParticleSystem>(Reattach);
}
