#pragma once

#include <string>

#include "runtime/assets/Node.h"

namespace rt {

/// Parses one document and resolves its anchors. `file` must outlive the nodes. Throws ContentError.
Node ParseYaml(const std::string& text, const char* file);

/// Lays `changes` over `base`: maps merge key by key, an empty value removes its key, anything else replaces.
void Merge(Node& base, Node changes);

/// Gives a node the key that it stands under, and the items of a list with it.
void SetKey(Node& node, const std::string& key);

}  // namespace rt
