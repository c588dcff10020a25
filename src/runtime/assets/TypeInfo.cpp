#include "runtime/assets/TypeInfo.h"

#include <cstdlib>
#include <map>

#include <fmt/core.h>

#include "runtime/assets/Node.h"

namespace rt {
namespace {

/// Types are described when first asked for, so that start-up pays only for those in use.
std::map<std::string_view, const TypeInfo& (*)()>& Registry() {
  static std::map<std::string_view, const TypeInfo& (*)()> registry;
  return registry;
}

/// From the back, so that a type's own entry hides that of its base.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->name == name) return &*entry;
  }
  return nullptr;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindNamed(fields, name); }

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
  return FindNamed(operations, name);
}

void TypeInfo::ReadFields(void* value, const Node& map, Object* owner) const {
  for (const Node& entry : map.AsMap()) {
    try {
      const FieldInfo* field = FindField(entry.key);
      if (!field) entry.Fail(fmt::format("{} has no such field", name));
      field->codec->read(field->In(value), entry, owner);
    } catch (const ContentError& error) {
      Report(error);
    }
  }
}

void TypeInfo::RepointFields(void* value) const {
  for (const FieldInfo& field : fields) field.codec->repoint(field.In(value));
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : &found->second();
}

std::vector<const TypeInfo*> TypeInfo::All() {
  std::vector<const TypeInfo*> all;
  for (const auto& [name, describe] : Registry()) all.push_back(&describe());
  return all;
}

bool TypeInfo::Register(std::string_view name, const TypeInfo& (*describe)()) {
  if (!Registry().emplace(name, describe).second) {
    // This runs before main, when nothing listens to the log.
    fmt::print(stderr, "Two types are registered as {}\n", name);
    std::abort();
  }
  return true;
}

}  // namespace rt
