/*
 * Keeps the live input modules in one shared list, which activation joins and deactivation leaves.
 */
#include "runtime/ui/InputModule.h"

#include "runtime/ui/LiveList.h"

namespace rt {
namespace {

auto& modules = Static<LiveList<InputModule>>();

}  // namespace

std::span<const Ref<InputModule>> InputModule::All() { return modules.All(); }

void InputModule::OnActivate() { modules.Add(*this); }

void InputModule::OnDeactivate() { modules.Remove(*this); }

}  // namespace rt
