/*
 * Parses YAML text into a Node tree and lays one tree over another. The parser's events drive a
 * stack of open lists and maps: a scalar, or a collection that has just closed, goes through Add
 * into the collection on top, or becomes the root when none is open. Anchored nodes are kept by
 * value, so an alias inserts a copy.
 */
#include "runtime/assets/Yaml.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace rt {
namespace {

/// Turns the parser's events straight into nodes, which is much quicker than going through its own tree.
class NodeCollector : public YAML::EventHandler {
 public:
  explicit NodeCollector(const char* file) : file(file) { root.file = file; }

  Node root;

  void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Add(Make(Node::Kind::Null, mark), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is recorded only once its node is complete, so an alias to a collection that is
    // still open is not found here.
    if (!anchored.contains(anchor)) Make(Node::Kind::Null, mark).Fail("a value cannot contain itself");
    Add(anchored[anchor], YAML::NullAnchor);
  }
  void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                const std::string& value) override {
    Node scalar = Make(Node::Kind::Scalar, mark);
    scalar.text = value;
    Add(std::move(scalar), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value /*style*/) override {
    open.push_back({Make(Node::Kind::List, mark), anchor});
  }
  void OnSequenceEnd() override { Close(); }

  void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value /*style*/) override {
    open.push_back({Make(Node::Kind::Map, mark), anchor});
  }
  void OnMapEnd() override { Close(); }

 private:
  struct Collection {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;        ///< Of the entry whose value comes next.
    std::optional<Node> inherited;  ///< What `<<` brings in.
  };

  Node Make(Node::Kind kind, const YAML::Mark& mark) const { return {kind, mark.line + 1, file}; }

  void Close() {
    Collection closed = std::move(open.back());
    open.pop_back();
    if (closed.inherited) {
      // The map's own entries are laid over the inherited ones and win. With `{hp: 10, tag: a}`
      // inherited, `{hp: 5, tag: ~}` ends as `{hp: 5}`, since null removes an entry.
      Merge(*closed.inherited, std::move(closed.node));
      closed.node = std::move(*closed.inherited);
    }
    Add(std::move(closed.node), closed.anchor);
  }

  void Add(Node node, YAML::anchor_t anchor) {
    // Stored before the key is set, so each alias takes the key of its own place.
    if (anchor != YAML::NullAnchor) anchored[anchor] = node;
    if (open.empty()) {
      root = std::move(node);
      return;
    }
    Collection& parent = open.back();
    if (parent.node.isList()) {
      parent.node.items.push_back(std::move(node));
    } else if (!parent.key) {
      // Keys and values arrive in turn, so a node with no key waiting is itself the next key.
      parent.key = std::move(node);
    } else {
      SetKey(node, parent.key->AsText());
      node.line = parent.key->line;
      parent.key.reset();
      if (parent.node.Find(node.key)) node.Fail("this key appears twice");
      if (node.key == "<<") {
        if (node.isList()) node.Fail("takes one map, not a list");
        parent.inherited = std::move(node);
      } else {
        parent.node.items.push_back(std::move(node));
      }
    }
  }

  const char* file;
  std::vector<Collection> open;
  std::map<YAML::anchor_t, Node> anchored;
};

}  // namespace

Node ParseYaml(const std::string& text, const char* file) {
  std::istringstream stream(text);
  NodeCollector collector(file);
  try {
    YAML::Parser(stream).HandleNextDocument(collector);
  } catch (const YAML::Exception& error) {
    // The parser counts lines from 0. A ContentError thrown by the collector already names its
    // place and passes through.
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
  return std::move(collector.root);
}

void Merge(Node& base, Node changes) {
  // Only maps are merged entry by entry. A list or scalar on either side means that the change
  // replaces the base whole.
  if (!base.isMap() || !changes.isMap()) {
    base = std::move(changes);
    return;
  }
  base.file = changes.file;
  base.line = changes.line;
  base.key = std::move(changes.key);
  for (Node& change : changes.items) {
    const auto old = std::ranges::find(base.items, change.key, &Node::key);
    if (old == base.items.end()) {
      base.items.push_back(std::move(change));
    } else if (change.isNull()) {
      base.items.erase(old);
    } else {
      Merge(*old, std::move(change));
    }
  }
}

void SetKey(Node& node, const std::string& key) {
  node.key = key;
  if (!node.isList()) return;
  // Items carry the key of their list, through nested lists too. Entries of a map keep their own.
  for (Node& item : node.items) SetKey(item, key);
}

}  // namespace rt
