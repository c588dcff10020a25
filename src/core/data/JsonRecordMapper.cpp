/*
 * Turns records into JSON objects and back by walking a type's field table, and turns loose JSON
 * into a tree of maps and lists. WriteFields and ReadFields both go through WithTypeOf, which
 * finds a field's C++ type at run time and picks the matching Encode or Decode. ToDictionary
 * handles the top level of a document and leaves deeper levels to ToList and ToMap, which call
 * each other.
 */
#include "core/data/JsonRecordMapper.h"

#include <limits>
#include <utility>

#include "core/data/InputType.h"

namespace JsonRecordMapper {
namespace {

// bool is an integral type too, but this plain function wins over the template below, so flags are
// written as true or false and not as numbers.
rt::Json Encode(bool value) { return rt::Json::FromBool(value); }
rt::Json Encode(std::integral auto value) { return rt::Json::FromInteger(value); }
rt::Json Encode(float value) { return rt::Json::FromNumber(value); }
rt::Json Encode(InputType value) { return Encode(static_cast<int>(value)); }
rt::Json Encode(const std::string& value) { return rt::Json::FromText(value); }

// Each of these leaves the value alone when the JSON is of another kind or does not fit.

void Decode(bool& value, const rt::Json& json) { value = json.AsBool().value_or(value); }

template <std::integral Integer>
void Decode(Integer& value, const rt::Json& json) {
  const std::optional<std::int64_t> number = json.AsInteger();
  // A number outside the field's range is dropped, not wrapped: 3000000000 leaves a 32-bit int as
  // it was but fits an unsigned, and -1 never reaches an unsigned.
  if (number && std::in_range<Integer>(*number)) value = static_cast<Integer>(*number);
}

void Decode(float& value, const rt::Json& json) {
  const std::optional<double> number = json.AsNumber();
  // Converting a double beyond float's range, such as 1e39, is undefined, so it is ruled out
  // first.
  if (number && std::abs(*number) <= std::numeric_limits<float>::max()) value = static_cast<float>(*number);
}

void Decode(InputType& value, const rt::Json& json) {
  int number = static_cast<int>(value);
  Decode(number, json);
  value = static_cast<InputType>(number);
}

void Decode(std::string& value, const rt::Json& json) {
  if (json.kind == rt::Json::Kind::Text) value = json.text;
}

/// Calls `visit(std::type_identity<V>)` if the field is of a type V that can be mapped.
template <class Visit>
void WithTypeOf(const rt::FieldInfo& field, Visit visit) {
  // The visitor is compiled for every type listed below, so a new type needs both an Encode and a
  // Decode.
  const auto tryEach = [&]<class... V>(std::type_identity<V>... type) {
    ((field.Is<V>() ? visit(type) : void()), ...);
  };
  tryEach(std::type_identity<bool>(), std::type_identity<int>(), std::type_identity<unsigned>(),
          std::type_identity<std::int64_t>(), std::type_identity<float>(), std::type_identity<InputType>(),
          std::type_identity<std::string>());
}

Value ToList(const rt::Json& container);

Map ToMap(const rt::Json& object) {
  Map map = rt::Json::EmptyObject();
  for (const rt::Json& member : object.items) {
    Value value = member.isPlain() ? member : ToList(member);
    map.Add(member.key, value.items.size() == 1 ? std::move(value.items.front()) : std::move(value));
  }
  return map;
}

Value ToList(const rt::Json& container) {
  Value list = rt::Json::EmptyArray();
  if (container.isObject()) {
    list.items.push_back(ToMap(container));
    return list;
  }

  Map plainValues = rt::Json::EmptyObject();
  for (const rt::Json& item : container.items) {
    if (item.isObject()) list.items.push_back(ToMap(item));
    // Plain values end up as texts in one map that follows the objects, wherever they stood:
    // [{"x":1},"p","q"] gives [{x:1},{p:p,q:q}].
    if (item.isPlain()) plainValues.Add(item.text, rt::Json::FromText(item.text));
  }
  if (!plainValues.items.empty()) list.items.push_back(std::move(plainValues));
  return list;
}

}  // namespace

rt::Json detail::WriteFields(const rt::TypeInfo& type, const void* record) {
  rt::Json object = rt::Json::EmptyObject();
  for (const rt::FieldInfo& field : type.fields) {
    WithTypeOf(field, [&]<class V>(std::type_identity<V>) {
      object.Add(field.name, Encode(*static_cast<const V*>(field.In(record))));
    });
  }
  return object;
}

void detail::ReadFields(const rt::TypeInfo& type, void* record, const rt::Json& json) {
  for (const rt::FieldInfo& field : type.fields) {
    const rt::Json* member = json.Find(field.name);
    if (!member) continue;
    WithTypeOf(field,
               [&]<class V>(std::type_identity<V>) { Decode(*static_cast<V*>(field.In(record)), *member); });
  }
}

std::optional<Map> ToDictionary(std::string_view text) {
  const std::optional<rt::Json> document = rt::Json::Parse(text);
  if (!document) return std::nullopt;

  Map map = rt::Json::EmptyObject();
  // A document that parses but is no object gives an empty map, not nullopt.
  if (!document->isObject()) return map;
  for (const rt::Json& member : document->items)
    map.Add(member.key, member.isPlain() ? member : ToList(member));
  return map;
}

}  // namespace JsonRecordMapper
