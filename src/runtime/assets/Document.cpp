/*
 * ReadDocument parses the outermost file anew on each call and hands it to an Expander. ExpandFile
 * fills in parameters, and Expand then walks the nodes and calls ExpandBase for each `extends`,
 * which runs ExpandFile on the base in turn. A base is therefore complete, with its own parameters
 * and child paths settled, before the node that extends it is merged over it. Bases are parsed
 * once and kept, and each use works on a copy.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "runtime/assets/Content.h"
#include "runtime/assets/Yaml.h"
#include "runtime/host/Static.h"
#include "runtime/host/Strings.h"

/// How a file becomes a document: its parameters are filled in, what it extends is merged under it, and
/// changes to children further down are carried to their place.
namespace rt {
namespace {

/// Nodes point at these for good, so they outlive the world.
const char* InternFileName(const std::string& name) {
  // A set does not move its strings when it grows, so pointers given out earlier still hold.
  static std::set<std::string> names;
  return names.insert(name).first->c_str();
}

/// The files that others extend, as parsed, by lower-case name.
auto& parsedBases = Static<std::map<std::string, Node>>();

std::optional<Node> Take(Node& map, std::string_view key) {
  const Node* entry = map.Find(key);
  if (!entry) return std::nullopt;
  const auto place = map.items.begin() + (entry - map.items.data());
  Node taken = std::move(*place);
  map.items.erase(place);
  return taken;
}

Node Parse(const std::string& file) {
  const std::optional<std::string> text = Content::Read(file);
  if (!text) throw ContentError(file + ": there is no such file");
  return ParseYaml(*text, InternFileName(file));
}

const Node& Parameter(const Node& parameters, std::string_view name, const Node& user) {
  const Node* value = parameters.Find(name);
  if (!value) user.Fail(fmt::format("there is no parameter {}", name));
  return *value;
}

void Interpolate(std::string& text, const Node& parameters, const Node& user) {
  // In "a${n}b" with n as 10, the four characters from 1 on are replaced, giving "a10b", and the
  // search goes on at 3. A "${" inside a value is thus left as it is.
  for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
    const size_t end = text.find('}', start);
    if (end == std::string::npos) user.Fail("a ${ is not closed");
    const std::string& value = Parameter(parameters, text.substr(start + 2, end - start - 2), user).AsText();
    text.replace(start, end - start + 1, value);
    start += value.size();
  }
}

void FillParameters(Node& node, const Node& parameters) {
  Interpolate(node.key, parameters, node);
  // A text that is nothing but "$name" is replaced by the whole parameter, which may be a map or
  // list. It takes over the key, already filled in, that the node stands under. Nothing inside the
  // inserted value is filled in again.
  if (node.text.starts_with('$') && node.text.size() > 1 && node.text[1] != '{') {
    Node value = Parameter(parameters, std::string_view(node.text).substr(1), node);
    SetKey(value, node.key);
    node = std::move(value);
    return;
  }
  Interpolate(node.text, parameters, node);
  for (Node& item : node.items) FillParameters(item, parameters);
}

/// Carries each "Body/Rotor" entry among an object's children into the child that it starts with.
void ApplyChildPaths(Node& object) {
  for (Node& children : object.items) {
    if (!children.isMap() || (children.key != "children" && children.key != "objects")) continue;
    // Plain children come first and paths after them, both in their written order, so that of two
    // changes to one thing the later is merged last.
    const auto paths =
        std::stable_partition(children.items.begin(), children.items.end(),
                              [](const Node& child) { return child.key.find('/') == std::string::npos; });
    for (auto path = paths; path != children.items.end(); ++path) {
      const size_t slash = path->key.find('/');
      const auto child =
          std::ranges::find(children.items.begin(), paths, path->key.substr(0, slash), &Node::key);
      if (child == paths) path->Fail("there is no such child");
      // Wraps the change one level deep: "Body/Rotor/Blade" becomes a `children` map with
      // "Rotor/Blade", merged into Body. The recursion below carries it on from there, which is
      // why it runs after all merges of this level.
      Node change{Node::Kind::Map, path->line, path->file, child->key};
      Node& below = change.items.emplace_back(Node{Node::Kind::Map, path->line, path->file, "children"});
      SetKey(below.items.emplace_back(*path), path->key.substr(slash + 1));
      Merge(*child, std::move(change));
    }
    children.items.erase(paths, children.items.end());
    for (Node& child : children.items) ApplyChildPaths(child);
  }
}

class Expander {
 public:
  Node ExpandFile(Node document, std::optional<Node> arguments) {
    std::optional<Node> parameters = Take(document, "params");
    if (arguments) {
      for (const Node& argument : arguments->AsMap()) {
        // Only parameters that the file declares can be passed; an argument replaces the default.
        if (!parameters || !parameters->Find(argument.key))
          argument.Fail(fmt::format("{} has no such parameter", document.file));
        *std::ranges::find(parameters->items, argument.key, &Node::key) = argument;
      }
    }
    // Comes before Expand, so that a parameter can decide what is extended.
    if (parameters) FillParameters(document, *parameters);
    Expand(document);
    // Comes after Expand, because the child that a path names may come from the base.
    ApplyChildPaths(document);
    return document;
  }

 private:
  void Expand(Node& node) {
    const std::optional<Node> extends = Take(node, "extends");
    // Taken out before the loop, so arguments are not expanded here but where the base puts them.
    // Without an `extends`, `with` is an ordinary key.
    std::optional<Node> arguments = extends ? Take(node, "with") : std::nullopt;
    for (Node& item : node.items) Expand(item);
    // An empty `extends` is dropped and the node stands by itself.
    if (!extends || extends->isNull()) return;

    Node base = ExpandBase(*extends, std::move(arguments));
    Merge(base, std::move(node));
    node = std::move(base);
  }

  Node ExpandBase(const Node& extends, std::optional<Node> arguments) {
    const std::string_view path = extends.AsText();
    const std::string file = fmt::format("{}.yaml", path.substr(path.starts_with('/') ? 1 : 0));
    if (!Content::Exists(file)) extends.Fail(fmt::format("there is no file {}", file));
    // An argument may extend the very file that it is passed to, so only endless nesting shows a circle.
    constexpr int MAX_DEPTH = 32;
    // Counts nesting and not uses: it goes down again below, so any number of bases side by side
    // is fine.
    if (++depth > MAX_DEPTH) extends.Fail(fmt::format("{} ends up extending itself", file));

    auto parsed = parsedBases.find(ToLower(file));
    if (parsed == parsedBases.end()) parsed = parsedBases.emplace(ToLower(file), Parse(file)).first;
    if (!parsed->second.isMap()) extends.Fail(fmt::format("{} is not a map", file));
    Node base = ExpandFile(parsed->second, std::move(arguments));
    --depth;
    return base;
  }

  int depth = 0;
};

}  // namespace

Node Content::ReadDocument(std::string_view path) {
  return Expander().ExpandFile(Parse(fmt::format("{}.yaml", path)), std::nullopt);
}

}  // namespace rt
