/*
 * Translates between shader kinds and names through one table, and keeps a single shared instance
 * of each kind, made when first asked for.
 */
#include "runtime/render/Shader.h"

#include <algorithm>
#include <array>

namespace rt {
namespace {

/// In the order of `Shader::Kind`.
constexpr std::array<std::string_view, 7> NAMES{
    "Action Character", "Lit", "Unlit", "Additive", "Water", "Sky", "CRT"};

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  const auto* found = std::ranges::find(NAMES, name);
  // The position in the table is the kind: "Water" is found at index 4, which is Kind::Water. The
  // match is exact, including case.
  return found == NAMES.end() ? nullptr : Of(static_cast<Kind>(found - NAMES.begin()));
}

const std::shared_ptr<Shader>& Shader::Of(Kind kind) {
  static std::array<std::shared_ptr<Shader>, NAMES.size()> shaders;
  std::shared_ptr<Shader>& shader = shaders.at(static_cast<std::size_t>(kind));
  if (!shader) shader = std::make_shared<Shader>(kind);
  return shader;
}

std::string_view Shader::name() const { return NAMES.at(static_cast<std::size_t>(kind)); }

}  // namespace rt
