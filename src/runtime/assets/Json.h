#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// One value of a JSON document.
struct Json {
  enum class Kind : unsigned char { Null, Bool, Integer, Number, Text, Array, Object };

  /// Deeper documents are refused, so that code may walk one recursively.
  static constexpr int MAX_DEPTH = 64;

  Kind kind = Kind::Null;
  std::string key;  ///< The name under which it stands in an object.
  /// Of a text, the text in UTF-8; of any other plain value, how it is written.
  std::string text = "null";
  std::vector<Json> items;  ///< Of an array or an object, in the order written.

  /// None for anything but one well-formed document.
  static std::optional<Json> Parse(std::string_view document);

  static Json FromBool(bool value);
  static Json FromInteger(std::int64_t value);
  /// Always written with a fraction or an exponent; null when it is not finite.
  static Json FromNumber(double value);
  static Json FromText(std::string value);
  static Json EmptyArray() { return {Kind::Array, {}, {}, {}}; }
  static Json EmptyObject() { return {Kind::Object, {}, {}, {}}; }

  bool isArray() const { return kind == Kind::Array; }
  bool isObject() const { return kind == Kind::Object; }
  bool isPlain() const { return !isArray() && !isObject(); }

  /// The last member of an object with that name, or null.
  const Json* Find(std::string_view name) const;
  /// Appends a member to an object.
  void Add(std::string_view name, Json value);

  // None when the value is of another kind. An integer also reads as a number.
  std::optional<bool> AsBool() const;
  std::optional<std::int64_t> AsInteger() const;
  std::optional<double> AsNumber() const;

  /// Without spaces. Bytes that are not UTF-8 become replacement characters.
  std::string ToString() const;
};

}  // namespace rt
