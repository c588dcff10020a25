/*
 * Copies a parsed YAML document into a tree of nodes that carry their file and line, then hands
 * out typed values from it. Parse starts the recursive Fill; afterwards the const readers check a
 * node's kind and end in Fail, which throws, when it does not fit. Looking up a key that was left
 * out yields a shared absent node, so lookups can be chained and fallbacks applied.
 */
#include "bake/Node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/Error.h"
#include "bake/Files.h"

namespace bake {

namespace {
constexpr int MAX_DEPTH = 100;
}

Node Node::Parse(const std::string& file, const std::string& text) {
  Node root;
  root.file = std::make_shared<const std::string>(file);
  try {
    root.Fill(YAML::Load(text), 0);
  } catch (const YAML::Exception& fault) {
    throw Error(file, fault.mark.line + 1, fault.msg);
  }
  return root;
}

void Node::Fill(const YAML::Node& source, int depth) {
  // An alias may refer to a node that encloses it, and without a limit this recursion would then
  // never end.
  if (depth > MAX_DEPTH) Fail("an alias contains itself");
  kind = source.IsMap()        ? Kind::Map
         : source.IsSequence() ? Kind::List
         : source.IsScalar()   ? Kind::Text
                               : Kind::Empty;
  // An empty value keeps the line handed down by its parent, which is that of its key or its list.
  if (kind != Kind::Empty) line = source.Mark().line + 1;
  if (IsText()) text = source.Scalar();
  for (const auto& entry : source) {
    Node child;
    child.file = file;
    child.line = line;
    if (IsMap()) {
      child._key = entry.first.Scalar();
      child.line = entry.first.Mark().line + 1;
      // The search covers the children added so far, so the second of two equal keys is the one
      // reported.
      if (!child._key.empty() && (*this)[child._key]) child.Fail("'" + child._key + "' is given twice");
    }
    child.Fill(IsMap() ? entry.second : static_cast<const YAML::Node&>(entry), depth + 1);
    children.push_back(std::move(child));
  }
}

const Node& Node::operator[](std::string_view name) const {
  static const Node ABSENT;
  for (const Node& entry : Entries()) {
    if (entry._key == name) return entry;
  }
  return ABSENT;
}

const Node& Node::Require(std::string_view name) const {
  const Node& value = (*this)[name];
  if (!value) Fail("'" + std::string(name) + "' is missing");
  return value;
}

void Node::AllowKeys(std::string_view names) const {
  const std::string padded = " " + std::string(names) + " ";
  for (const Node& entry : Entries()) {
    // The padding stops 'step' from matching inside 'steps'. A key that itself holds a space, such
    // as 'count step', could match across two names, so it is refused first.
    if (entry._key.find(' ') != std::string::npos ||
        padded.find(" " + entry._key + " ") == std::string::npos) {
      entry.Fail("unknown key '" + entry._key + "'; known here: " + std::string(names));
    }
  }
}

const std::vector<Node>& Node::Entries() const {
  if (IsText() || IsList()) Fail("expected a map");
  return children;
}

const std::vector<Node>& Node::Items() const {
  if (IsText() || IsMap()) Fail("expected a list");
  return children;
}

const std::vector<Node>& Node::Items(size_t least, size_t most) const {
  if (Items().size() < least) Fail("expected at least " + std::to_string(least) + " values");
  if (Items().size() > most) Fail("expected at most " + std::to_string(most) + " values");
  return children;
}

const std::string& Node::Text() const {
  if (kind == Kind::Empty) Fail("the value is missing (a '#' outside quotes starts a comment)");
  if (!IsText()) Fail("expected a single value");
  return text;
}

float Node::Number() const { return ParseNumber(Text()); }

float Node::ParseNumber(std::string_view piece) const {
  float value = 0;
  const char* end = piece.data() + piece.size();
  // from_chars takes no leading plus, so one is skipped. Comparing the end pointer refuses '12px',
  // and isfinite refuses 'inf' and 'nan', which from_chars accepts.
  const auto result = std::from_chars(piece.data() + piece.starts_with('+'), end, value);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    Fail("'" + std::string(piece) + "' is not a number");
  }
  return value;
}

bool Node::Flag() const { return Choice("false true") == 1; }

int Node::Choice(std::string_view names, int fallback) const {
  // The fallback stands for a key left out; a key with an empty value goes on to Text(), which
  // fails.
  if (!*this) return fallback;
  const std::vector<std::string> choices = Split(names, " ");
  const auto found = std::find(choices.begin(), choices.end(), Text());
  if (found == choices.end()) Fail("'" + text + "' is not one of: " + std::string(names));
  return static_cast<int>(found - choices.begin());
}

void Node::Fail(const std::string& message) const { throw Error(file ? *file : "", line, message); }

}  // namespace bake
