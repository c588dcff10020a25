/*
 * Builds object trees in two passes, because a field may refer to something that comes later in
 * the tree. For a document, the first pass makes the objects and attaches components, queuing each
 * with its node, and the second reads the queued fields. Copying works alike: CopyTree assigns
 * fields whose references still aim at the source and notes source and copy in one static map,
 * then RepointFields swaps the references through CopyOf.
 */
#include "runtime/assets/TreeBuilder.h"

#include "runtime/scene/Layers.h"
#include "runtime/scene/ObjectStore.h"
#include "runtime/scene/Scenes.h"

namespace rt {
namespace {

/// For the tree being copied, by the source's slot. An entry from an earlier copy has an older stamp.
struct CopyMap {
  struct Entry {
    EntityId source;
    EntityId copy;
    std::uint64_t stamp = 0;
  };

  std::vector<Entry> entries;
  std::uint64_t stamp = 0;

  void Add(const Entity& source, const Entity& copy) {
    const std::uint32_t slot = source.entityId().slot;
    if (slot >= entries.size()) entries.resize(detail::entitySlots.size());
    entries[slot] = {source.entityId(), copy.entityId(), stamp};
  }
};

CopyMap& copies = Static<CopyMap>();

template <class V>
V Read(const Node& node) {
  V value{};
  ReadValue(value, node);
  return value;
}

template <class Work>
void ReportingFaults(Work work) {
  try {
    work();
  } catch (const ContentError& error) {
    Report(error);
  }
}

}  // namespace

EntityId detail::CopyOf(EntityId id) {
  if (id.slot >= copies.entries.size()) return id;
  const CopyMap::Entry& entry = copies.entries[id.slot];
  // The stamp rules out entries of earlier copies, and comparing the whole id rules out another
  // entity with the same slot. References that lead out of the tree thus stay unchanged.
  return entry.stamp == copies.stamp && entry.source == id ? entry.copy : id;
}

void TreeBuilder::BuildScene(const Node& document, Scene& scene) {
  TreeBuilder builder;
  for (const Node& entry : document.items) {
    ReportingFaults([&] {
      if (entry.key != "objects") entry.Fail("a scene holds only `objects`");
      for (const Node& root : entry.AsMap()) builder.MakeObject(root, root.key, nullptr, scene);
    });
  }
  builder.ReadFields();
  Object::Reconcile(scene.roots);
}

void TreeBuilder::BuildTemplate(const Node& document, std::string name, Scene& home) {
  TreeBuilder builder;
  builder.MakeObject(document, std::move(name), nullptr, home);
  builder.ReadFields();
}

void TreeBuilder::MakeObject(const Node& description, std::string name, Transform* parent, Scene& scene) {
  Object& object = ObjectStore::Make(std::move(name), parent, &scene);
  ReportingFaults([&] {
    // Each entry has its own guard, so that a faulty one does not stop its siblings. The outer
    // guard catches a description that is no map, which leaves the object bare.
    for (const Node& entry : description.AsMap()) ReportingFaults([&] { ReadEntry(entry, object, scene); });
  });
}

void TreeBuilder::ReadEntry(const Node& entry, Object& object, Scene& scene) {
  const std::string& key = entry.key;
  Transform& transform = object.transform();
  if (key == "active") {
    object._active = entry.AsBool();
  } else if (key == "layer") {
    object._layer = Layers::Read(entry);
  } else if (key == "tag") {
    if (!entry.AsText().empty() && !Layers::IsTag(entry.text)) entry.Fail("there is no tag " + entry.text);
    object._tag = entry.text;
  } else if (key == "position") {
    transform.localPosition(Read<Vec3>(entry));
  } else if (key == "rotation") {
    transform.localRotation(Read<Quat>(entry));
  } else if (key == "scale") {
    transform.localScale(Read<Vec3>(entry));
  } else if (key == "children") {
    for (const Node& child : entry.AsMap()) MakeObject(child, child.key, &transform, scene);
  } else {
    // A suffix lets one map hold two components of a type under different keys: `Door` and
    // `Door#2` both look up `Door`.
    const TypeInfo* type = TypeInfo::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->makeComponent || type == &TypeOf<Transform>())
      entry.Fail("there is no such component type");
    // The node is kept by address, so the document must stay alive and unchanged until ReadFields
    // is done.
    unread.push_back({&object.Attach(*type), &entry});
  }
}

void TreeBuilder::ReadFields() const {
  for (const Unread& entry : unread) {
    Component& component = *entry.component;
    ReportingFaults([&] {
      const Node* enabled = entry.fields->Find("enabled");
      if (!enabled) return component.typeInfo().read(&component, *entry.fields, &component.object());

      // The type's reader gets a copy without `enabled`, which it would otherwise take for a
      // field. The pointer still leads into the original entry and is applied after the fields.
      Node fields = *entry.fields;
      std::erase_if(fields.items, [](const Node& field) { return field.key == "enabled"; });
      component.typeInfo().read(&component, fields, &component.object());
      component.enabled(enabled->AsBool());
    });
  }
}

Object& TreeBuilder::Copy(const Object& source, Transform* parent) {
  // Outdates all earlier entries without clearing them. The stamp is now at least 1, so entries
  // that resize filled in with 0 cannot match.
  ++copies.stamp;
  // The copy joins its parent only when whole, as that parent may lie within the source.
  Object& copy = CopyTree(source, nullptr);
  copy._name += "(Clone)";
  copy.ForEachInChildren<Component>(
      [](Component& component) { component.typeInfo().RepointFields(&component); }, Search::All);
  copy.Place(parent, &Scenes::active());
  return copy;
}

Object& TreeBuilder::CopyTree(const Object& source, Transform* parent) {
  Object& copy = ObjectStore::Make(source._name, parent, nullptr);
  copy._active = source._active;
  copy._layer = source._layer;
  copy._tag = source._tag;
  copy._transform.localPosition(source._transform.localPosition());
  copy._transform.localRotation(source._transform.localRotation());
  copy._transform.localScale(source._transform.localScale());
  copies.Add(source, copy);
  copies.Add(source._transform, copy._transform);

  copy._components.reserve(source._components.size());
  for (const auto& from : source._components) {
    Component& to = copy.Attach(from->typeInfo());
    for (const FieldInfo& field : to.typeInfo().fields)
      field.codec->assign(field.In(&to), field.In(from.get()));
    to.enabled(from->enabled());
    copies.Add(*from, to);
  }
  for (const Transform& child : source._transform.children()) {
    // Objects about to be destroyed are left out and get no map entry, so references to them keep
    // pointing at the original.
    if (!child.object().isDestroyRequested) CopyTree(child.object(), &copy._transform);
  }
  return copy;
}

}  // namespace rt
