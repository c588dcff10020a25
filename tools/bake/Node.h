#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace YAML {
class Node;
}

namespace bake {

/// A YAML value that knows where it was written. Every reader throws an Error naming that place.
class Node {
 public:
  static Node Parse(const std::string& file, const std::string& text);

  /// False for the value of a key that was left out.
  explicit operator bool() const { return kind != Kind::Absent; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// The key that this value has in its map.
  const std::string& key() const { return _key; }

  /// A map's value, which may be absent.
  const Node& operator[](std::string_view name) const;
  const Node& Require(std::string_view name) const;
  /// Refuses any key that is not one of the space-separated names.
  void AllowKeys(std::string_view names) const;

  /// The values of a map or a list, in order; none when absent.
  const std::vector<Node>& Entries() const;
  const std::vector<Node>& Items() const;
  const std::vector<Node>& Items(size_t least, size_t most = 100000) const;

  const std::string& Text() const;
  float Number() const;
  float Number(float fallback) const { return *this ? Number() : fallback; }
  /// Reads a piece of this value's text as a number.
  float ParseNumber(std::string_view piece) const;
  /// False when absent.
  bool Flag() const;
  /// The position of the text among the space-separated names.
  int Choice(std::string_view names, int fallback = 0) const;

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  enum class Kind { Absent, Empty, Text, List, Map };

  void Fill(const YAML::Node& source, int depth);

  Kind kind = Kind::Absent;
  std::shared_ptr<const std::string> file;
  int line = 1;
  std::string _key;
  std::string text;
  std::vector<Node> children;
};

}  // namespace bake
