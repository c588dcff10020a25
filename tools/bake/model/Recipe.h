#pragma once

#include <list>
#include <set>

#include "bake/model/Reader.h"

namespace bake {

class Job;
struct Ground;

/// A model recipe with its palette and the libraries it includes.
class Recipe {
 public:
  explicit Recipe(Job& job);

  const Node& root() const { return files.front(); }

  /// The finished mesh of `model`, or of one of `parts`.
  Mesh Build(const Node& shapes);

 private:
  void Declare(const Node& file);
  void Include(const Node& name);

  Mesh BuildList(const Node& shapes, const Reader& outer);
  Mesh BuildShape(const Node& shape, int index, const Ground& ground, Reader read);
  Mesh BuildCopy(const Node& shape, Reader read);
  Mesh BuildForm(const Node& shape, Reader& read);
  Mesh BuildNamed(const Node& name, const Reader& read);

  Job& job;
  std::list<Node> files;
  std::set<std::string> included;
  std::map<std::string, const Node*> namedShapes;
  std::set<const Node*> inUse;
  Palette palette;
};

}  // namespace bake
