#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Asset.h"

namespace rt {

class Object;
struct AnimationState;
struct Node;

/// The layers, states and parameters that animators play. See docs/content/animation.md.
class AnimationController : public Asset {
 public:
  struct Parameter {
    std::string name;
    float initial = 0;
  };

  /// The first state is the default.
  using Layer = std::vector<AnimationState>;

  /// The place of "direction" among the parameters.
  static constexpr std::size_t DIRECTION = 0;

  AnimationController();
  ~AnimationController() override;

  void Read(const Node& node, Object* owner);

  /// The names of its clips, layer by layer. A clip carries the name of its state, also when overridden.
  std::vector<std::string> clipNames() const;

  const std::vector<Layer>& layers() const { return _layers; }
  const std::vector<Parameter>& parameters() const { return _parameters; }
  std::optional<std::size_t> FindParameter(std::string_view name) const;

 private:
  void TakeOver(const Node& base);
  void ReadParameter(const Node& node);
  void ReadLayer(const Node& states);
  void Override(const Node& clip);

  std::vector<Parameter> _parameters;
  std::vector<Layer> _layers;
};

}  // namespace rt
