/*
 * Converts between JSON text and a tree of Json values. The library's parser sends tokens to
 * Builder, which keeps the unfinished containers on a stack and hands each finished one to its
 * parent. Numbers stay in written form and are converted only when an accessor asks, so reading a
 * document loses no digits of a large integer. Writing walks the tree recursively.
 */
#include "runtime/assets/Json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace rt {
namespace {

using Library = nlohmann::json;

/// Builds a document from the parser's tokens. Answering false ends the parse.
class Builder final : public nlohmann::json_sax<Library> {
 public:
  Json document;

  bool null() override { return Put(Json()); }
  bool boolean(bool value) override { return Put(Json::FromBool(value)); }
  bool number_integer(number_integer_t value) override { return Put(Json::FromInteger(value)); }
  // The parser sends integers without a minus sign here. One above the signed range keeps its
  // digits: 18446744073709551615 is written back unchanged, while AsInteger gives none and
  // AsNumber an approximation.
  bool number_unsigned(number_unsigned_t value) override {
    return Put({Json::Kind::Integer, {}, std::to_string(value), {}});
  }
  bool number_float(number_float_t value, const string_t&) override { return Put(Json::FromNumber(value)); }
  bool string(string_t& value) override { return Put(Json::FromText(std::move(value))); }
  bool binary(binary_t&) override { return false; }

  // The name waits in nextKey until the value or container that follows takes it.
  bool key(string_t& name) override {
    nextKey = std::move(name);
    return true;
  }
  bool start_object(std::size_t) override { return Open(Json::EmptyObject()); }
  bool start_array(std::size_t) override { return Open(Json::EmptyArray()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t, const std::string&, const Library::exception&) override { return false; }

 private:
  bool Put(Json value) {
    // Taking the key also clears it, so items of an array get an empty one.
    value.key = std::exchange(nextKey, {});
    if (open.empty()) {
      document = std::move(value);
    } else {
      open.back().items.push_back(std::move(value));
    }
    return true;
  }

  bool Open(Json container) {
    container.key = std::exchange(nextKey, {});
    open.push_back(std::move(container));
    // Checked after the push: 64 nested containers pass and the 65th ends the parse.
    return open.size() <= Json::MAX_DEPTH;
  }

  bool Close() {
    Json container = std::move(open.back());
    open.pop_back();
    // Put overwrites the key with nextKey, so the container's own key has to go back there first.
    // In {"a":{"b":1}} the inner object took "a" when it opened, and "b" has passed through
    // nextKey since; without this line it would lose its name.
    nextKey = container.key;
    return Put(std::move(container));
  }

  std::vector<Json> open;
  std::string nextKey;
};

std::string Quoted(const std::string& text) {
  // By default the library throws on text that is not UTF-8; the replace handler keeps writing
  // from failing.
  return Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
}

template <class Number>
std::optional<Number> ParseAs(const std::string& text) {
  Number value{};
  // A number outside the range of the type gives none rather than a clipped value.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view document) {
  Builder builder;
  // The parse also fails when text follows the document or when Builder answers false, so a
  // half-built tree is never returned.
  if (!Library::sax_parse(document, &builder)) return std::nullopt;
  return std::move(builder.document);
}

Json Json::FromBool(bool value) { return {Kind::Bool, {}, value ? "true" : "false", {}}; }

Json Json::FromInteger(std::int64_t value) { return {Kind::Integer, {}, std::to_string(value), {}}; }

Json Json::FromNumber(double value) {
  // JSON cannot write infinity or NaN. The library writes 2 as "2.0", so the value comes back as a
  // Number and not as an Integer.
  return std::isfinite(value) ? Json{Kind::Number, {}, Library(value).dump(), {}} : Json();
}

Json Json::FromText(std::string value) { return {Kind::Text, {}, std::move(value), {}}; }

const Json* Json::Find(std::string_view name) const {
  if (!isObject()) return nullptr;
  // Searching from the end lets the later of two equal names win: {"a":1,"a":2} gives 2.
  for (auto member = items.rbegin(); member != items.rend(); ++member) {
    if (member->key == name) return &*member;
  }
  return nullptr;
}

// An earlier member of the same name is not replaced. Find then sees the new one, but ToString
// writes both.
void Json::Add(std::string_view name, Json value) {
  value.key = name;
  items.push_back(std::move(value));
}

std::optional<bool> Json::AsBool() const {
  return kind == Kind::Bool ? std::optional(text == "true") : std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
  return kind == Kind::Integer ? ParseAs<std::int64_t>(text) : std::nullopt;
}

std::optional<double> Json::AsNumber() const {
  // Integers beyond 2^53 may be rounded here.
  return kind == Kind::Integer || kind == Kind::Number ? ParseAs<double>(text) : std::nullopt;
}

std::string Json::ToString() const {
  // Only texts need quotes and escapes; the other plain kinds, null included, already hold their
  // JSON form.
  if (isPlain()) return kind == Kind::Text ? Quoted(text) : text;

  std::string written(1, isObject() ? '{' : '[');
  for (const Json& item : items) {
    // Comparing addresses singles out the first item, even among equal values.
    if (&item != &items.front()) written += ',';
    if (isObject()) written += Quoted(item.key) + ':';
    written += item.ToString();
  }
  return written + (isObject() ? '}' : ']');
}

}  // namespace rt
