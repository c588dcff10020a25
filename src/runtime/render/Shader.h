#pragma once

#include <memory>
#include <string_view>

#include "runtime/assets/Asset.h"

namespace rt {

/// One of the built-in ways to colour a surface. Content and code know it by its name.
class Shader : public Asset {
 public:
  enum class Kind {
    Character,  ///< "Action Character": lit; the material's colour is added, and its alpha 0 hides the model.
    Lit,        ///< "Lit": the material's colour multiplies, as in all that follow.
    Unlit,      ///< "Unlit": shows the texture as it is, with its transparency.
    Additive,   ///< "Additive": unlit, and only ever brightens.
    Water,      ///< "Water": moving ripples on a level surface.
    Sky,        ///< "Sky": for the environment's sky.
    Crt,        ///< "CRT": for a camera's picture effect.
  };

  explicit Shader(Kind kind = Kind::Lit) : kind(kind) {}

  /// None for an unknown name.
  static std::shared_ptr<Shader> Find(std::string_view name);
  static const std::shared_ptr<Shader>& Of(Kind kind);

  /// As a resource, a shader's path is its name.
  static std::shared_ptr<Shader> Open(std::string_view path) { return Find(path); }

  std::string_view name() const;

  Kind kind;
};

}  // namespace rt
