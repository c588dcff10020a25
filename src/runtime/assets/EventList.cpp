/*
 * Reads event bindings from content and carries them out. Reading resolves the type and operation
 * and checks the argument, so faults show up with their place in the file. The receiver is looked
 * up afresh at each Invoke, by target or by position in the tree. Calls come from content and
 * listeners from code; Invoke serves the calls first.
 */
#include "runtime/assets/EventList.h"

#include "runtime/host/Strings.h"
#include "runtime/scene/Scenes.h"

namespace rt {
namespace {

Component* FindOn(const Object& object, const TypeInfo& type) {
  for (const auto& component : object.components()) {
    if (type.includes(component.get())) return component.get();
  }
  return type.includes(&object.transform()) ? &object.transform() : nullptr;
}

// A call with a target has no fallback: a target that is gone or lacks the component gives null,
// which Invoke reports. Otherwise the search starts on the sender's own object and climbs before
// it turns to the scenes.
Component* FindReceiver(const EventList::Call& call, const Component& sender) {
  if (call.hasTarget) return call.target ? FindOn(*call.target, *call.type) : nullptr;
  for (Ref<Transform> level = sender.transform(); level; level = level->parent()) {
    if (Component* found = FindOn(level->object(), *call.type)) return found;
  }
  return Scenes::Find(*call.type).get();
}

/// Reads "Type.Operation argument".
EventList::Call ParseCall(const Node& node) {
  const std::string_view text = node.AsText();
  // Without a space, find gives npos and the whole text is the name. "TitleMenu.OnTapDifficulty 2"
  // has its dot at 9 and leaves "2" as the argument.
  const std::string_view name = text.substr(0, text.find(' '));
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) node.Fail("expected Type.Operation");

  EventList::Call call;
  call.type = TypeInfo::Find(name.substr(0, dot));
  // An unknown type leaves the operation null, so both faults end in the same message.
  if (call.type) call.operation = call.type->FindOperation(name.substr(dot + 1));
  if (!call.operation) node.Fail(fmt::format("there is no operation {}", name));

  call.argument = Argument(Trim(text.substr(name.size())));
  if (call.argument.empty()) return call;
  // An operation without checkArgument is one that takes no argument. The test comes after the
  // return above, so leaving the argument out is accepted for any operation.
  if (!call.operation->checkArgument) node.Fail(fmt::format("{} takes no argument", name));
  try {
    call.operation->checkArgument(call.argument);
  } catch (const std::invalid_argument& error) {
    // Rethrown as a ContentError, which adds the file and line that the converter does not know.
    node.Fail(error.what());
  }
  return call;
}

EventList::Call ReadCall(const Node& node, Object* owner) {
  if (!node.isMap()) return ParseCall(node);
  const Node* target = node.Find("target");
  const Node* text = node.Find("call");
  // The size check refuses any further key, such as a misspelt one.
  if (!target || !text || node.items.size() != 2) node.Fail("expected `target` and `call`");

  EventList::Call call = ParseCall(*text);
  call.hasTarget = true;
  ReadValue(call.target, *target, owner);
  // A target that reads as null passes here and is reported when the event is invoked.
  if (call.target && !FindOn(*call.target, *call.type)) {
    target->Fail(fmt::format("{} has no {}", call.target->path(), call.type->name));
  }
  return call;
}

}  // namespace

void EventList::Invoke(Component& sender, const Argument& value) const {
  for (const Call& call : _calls) {
    if (Component* receiver = FindReceiver(call, sender)) {
      receiver->Guard(
          [&] { call.operation->call(*receiver, call.argument.empty() ? value : call.argument); });
    } else {
      sender.ReportError(fmt::format("there is no {} to call {} on", call.type->name, call.operation->name));
    }
  }
  // From a copy, since a listener may add listeners.
  for (const auto& listener : std::vector(listeners)) sender.Guard([&] { listener(value); });
}

void EventList::AddListener(std::function<void(const Argument&)> listener) {
  listeners.push_back(std::move(listener));
}

void EventList::Read(const Node& node, Object* owner) {
  // Reading replaces the earlier calls but leaves the listeners. A null node leaves no calls, and
  // a lone call needs no list around it.
  _calls.clear();
  if (node.isList() || node.isNull()) {
    for (const Node& item : node.items) _calls.push_back(ReadCall(item, owner));
  } else {
    _calls.push_back(ReadCall(node, owner));
  }
}

void EventList::Repoint() {
  for (Call& call : _calls) RepointValue(call.target);
  listeners.clear();
}

}  // namespace rt
