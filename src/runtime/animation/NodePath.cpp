/*
 * Registers the path component with its fields nodes and isLocal.
 */
#include "runtime/animation/NodePath.h"

namespace rt {

void NodePath::Describe(Type<NodePath>& type) { RT_FIELDS(type, nodes, isLocal); }
RT_REGISTER(NodePath);

}  // namespace rt
