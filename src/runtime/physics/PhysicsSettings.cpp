/*
 * Reads the physics settings on first use and keeps them from then on.
 */
#include "runtime/physics/PhysicsSettings.h"

#include "runtime/host/Static.h"

namespace rt {

void LayerMatrix::Read(const Node& node, Object* owner) {
  // Clears the default in which all layers meet. A layer without a row then meets only those whose
  // own rows name it.
  rows.fill(LayerMask{0});
  for (const Node& row : node.AsMap()) rows[Layers::Read(row.KeyAsScalar())].Read(row, owner);
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) { RT_FIELDS(type, gravity, meets); }
RT_REGISTER(PhysicsSettings);

const PhysicsSettings& PhysicsSettings::current() {
  static auto& settings = Static<std::shared_ptr<PhysicsSettings>>();
  if (!settings) settings = Resources::Load<PhysicsSettings>("Settings/Physics");
  if (!settings) settings = std::make_shared<PhysicsSettings>();
  return *settings;
}

}  // namespace rt
