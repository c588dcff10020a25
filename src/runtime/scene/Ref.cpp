/*
 * Gives each entity a slot in a shared table and clears it on destruction, which is how an id can
 * tell that its entity has gone.
 */
#include "runtime/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

void detail::ThrowNone(const std::type_info& wanted) {
  // The demangled name comes from malloc, hence std::free; it is null on failure.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(wanted.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(std::string("used a ") + (name ? name.get() : wanted.name()) + " that is none");
}

Entity::Entity() {
  if (freeSlots.empty()) {
    _entityId.slot = static_cast<std::uint32_t>(detail::entitySlots.size());
    detail::entitySlots.emplace_back();
  } else {
    _entityId.slot = freeSlots.back();
    freeSlots.pop_back();
  }
  detail::EntitySlot& slot = detail::entitySlots[_entityId.slot];
  slot.entity = this;
  _entityId.generation = slot.generation;
}

Entity::~Entity() {
  // The raised generation stops old ids from resolving once the slot is reused: id {5, 0} fails
  // when slot 5 holds generation 1.
  detail::entitySlots[_entityId.slot] = {nullptr, _entityId.generation + 1};
  freeSlots.push_back(_entityId.slot);
}

}  // namespace rt
