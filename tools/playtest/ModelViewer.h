#pragma once

#include <string>

namespace rt {
class Object;
}

namespace playtest {

class Driver;

/// Photographs a template, a model or all parts of a model: from the front quarter, from above and from the
/// side. Only what draws is set up, so no game component runs and none needs its managers.
class ModelViewer {
 public:
  explicit ModelViewer(std::string resource) : resource(std::move(resource)) {}

  /// Saves `<resource with underscores>.png` in the shots folder. Throws Failure when there is nothing to
  /// see.
  void operator()(Driver& driver) const;

 private:
  void Exhibit(rt::Object& stand) const;

  std::string resource;
};

}  // namespace playtest
