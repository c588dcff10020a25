/*
 * Gives checked access to content nodes. The accessors turn a wrong kind or a malformed value into
 * a ContentError through Fail, which adds the node's place; whoever catches it may pass it to
 * Report, which logs each distinct message once.
 */
#include "runtime/assets/Node.h"

#include <set>

#include "runtime/host/Log.h"
#include "runtime/host/Static.h"
#include "runtime/host/Strings.h"

namespace rt {
namespace {

auto& reported = Static<std::set<std::string>>();

}  // namespace

const Node* Node::Find(std::string_view name) const {
  if (!isMap()) return nullptr;
  for (const Node& entry : items) {
    // Among equal keys the first wins.
    if (entry.key == name) return &entry;
  }
  return nullptr;
}

// Keeps the line and file, so a fault in the key itself is reported where it was written.
Node Node::KeyAsScalar() const {
  return {.kind = Kind::Scalar, .line = line, .file = file, .key = key, .text = key};
}

const std::string& Node::AsText() const {
  // Null passes and gives its text, which is empty unless someone has set it.
  if (isList() || isMap()) Fail("expected a single value");
  return text;
}

double Node::AsNumber() const {
  const std::optional<double> number = ParseDouble(AsText());
  if (!number) Fail(fmt::format("expected a number, not \"{}\"", text));
  return *number;
}

bool Node::AsBool() const {
  // AsText comes first so that a list or map fails with its own message. An empty value is neither
  // word and fails here.
  if (AsText() != "true" && text != "false") Fail(fmt::format("expected true or false, not \"{}\"", text));
  return text == "true";
}

const std::vector<Node>& Node::AsList() const {
  if (!isList() && !isNull()) Fail("expected a list");
  return items;
}

const std::vector<Node>& Node::AsMap() const {
  if (!isMap() && !isNull()) Fail("expected a map");
  return items;
}

std::string Node::place() const {
  return key.empty() ? fmt::format("{}:{}", file, line) : fmt::format("{}:{}: {}", file, line, key);
}

void Node::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", place(), problem));
}

void Report(const ContentError& error) {
  // The message includes the place, so the same mistake on another line is still logged.
  if (reported.insert(error.what()).second) Log(LogLevel::Error, error.what());
}

}  // namespace rt
