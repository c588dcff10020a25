#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Json.h"
#include "runtime/assets/Type.h"

/// Maps JSON to records and back, or to a tree for code that has no record type for it.
///
/// A record is a type with a `Describe`, or a vector of records. Its fields may be flags, whole numbers,
/// floats, texts and control types; any other field is passed over.
namespace JsonRecordMapper {

/// A value of the tree: a plain value, one map, or a list of maps.
using Value = rt::Json;
/// Its members are the map's entries.
using Map = rt::Json;
using List = std::vector<Map>;

namespace detail {

rt::Json WriteFields(const rt::TypeInfo& type, const void* record);
void ReadFields(const rt::TypeInfo& type, void* record, const rt::Json& json);

template <class T>
rt::Json Write(const T& record) {
  if constexpr (rt::detail::IS<T, std::vector>) {
    rt::Json array = rt::Json::EmptyArray();
    for (const auto& element : record) array.items.push_back(Write(element));
    return array;
  } else {
    return WriteFields(rt::TypeOf<T>(), &record);
  }
}

template <class T>
bool Read(T& record, const rt::Json& json) {
  if constexpr (rt::detail::IS<T, std::vector>) {
    record.clear();
    for (const rt::Json& item : json.items) {
      if (!Read(record.emplace_back(), item)) return false;
    }
    return json.isArray();
  } else {
    ReadFields(rt::TypeOf<T>(), &record, json);
    return json.isObject();
  }
}

}  // namespace detail

template <class T>
std::string ToJson(const T& record) {
  return detail::Write(record).ToString();
}

/// Sets the fields for which the text has a member of a fitting kind, and leaves the others alone.
/// False when the text is no JSON, or not of the record's shape.
template <class T>
bool Overwrite(T& record, std::string_view text) {
  const std::optional<rt::Json> json = rt::Json::Parse(text);
  return json && detail::Read(record, *json);
}

template <class T>
std::optional<T> ToObject(std::string_view text) {
  T record{};
  if (!Overwrite(record, text)) return std::nullopt;
  return record;
}

/// The document's members, with each object or array among them as a list of maps. Further down, a list of
/// exactly one map is that map. The plain values of an array form one map, each under its own text.
/// None when the text is no JSON.
std::optional<Map> ToDictionary(std::string_view text);

/// Runs the action when the plain value `token` reads as `key`.
template <class Action>
void RefData(const rt::Json& token, std::string_view key, Action action) {
  if (token.isPlain() && token.text == key) action();
}

}  // namespace JsonRecordMapper
