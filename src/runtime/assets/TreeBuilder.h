#pragma once

#include <string>
#include <vector>

#include "runtime/assets/Node.h"

namespace rt {

class Component;
class Object;
class Transform;
struct Scene;

/// Makes trees of objects, from documents or from other trees. Every object and component exists before any
/// field is set, so that references may point anywhere. A faulty entry is reported and passed over.
class TreeBuilder {
 public:
  /// Fills the scene and, if it is playing, runs the creation hooks.
  static void BuildScene(const Node& document, Scene& scene);
  /// The root is in `home.roots` before any field is read, so that templates may refer to each other.
  static void BuildTemplate(const Node& document, std::string name, Scene& home);

  /// A copy on which no hook has run yet.
  static Object& Copy(const Object& source, Transform* parent);

 private:
  struct Unread {
    Component* component;
    const Node* fields;
  };

  void MakeObject(const Node& description, std::string name, Transform* parent, Scene& scene);
  void ReadEntry(const Node& entry, Object& object, Scene& scene);
  void ReadFields() const;

  static Object& CopyTree(const Object& source, Transform* parent);

  std::vector<Unread> unread;
};

}  // namespace rt
