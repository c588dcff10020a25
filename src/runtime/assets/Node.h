#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// A fault in a content file. Its text names the file, the line and the field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a YAML document, which remembers where it was written.
struct Node {
  enum class Kind : unsigned char { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  int line = 0;
  const char* file = "";
  std::string key;          ///< The name under which it stands; items of a list carry the list's.
  std::string text;         ///< Of a scalar.
  std::vector<Node> items;  ///< Of a list or a map, in the order written.

  bool isNull() const { return kind == Kind::Null; }
  bool isScalar() const { return kind == Kind::Scalar; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }

  /// The entry of a map, or null.
  const Node* Find(std::string_view name) const;
  /// The key of a map's entry as a scalar, for maps that are keyed by numbers or enumerators.
  Node KeyAsScalar() const;

  // These throw ContentError when the node is something else. An empty value is an empty list or map.
  const std::string& AsText() const;
  double AsNumber() const;
  bool AsBool() const;
  const std::vector<Node>& AsList() const;
  const std::vector<Node>& AsMap() const;

  /// "file:line: key", for messages.
  std::string place() const;
  [[noreturn]] void Fail(std::string_view problem) const;
};

/// Logs a fault, unless the very same one has been logged before.
void Report(const ContentError& error);

}  // namespace rt
