/*
 * Keeps the preferences as one flat JSON object in memory, which the getters read and the setters
 * change and mark as changed. Load fills it from storage, and SaveIfDue passes marked changes to
 * Save, which writes the whole object. After a failed write the mark stays and the next automatic
 * try waits. A file that could not be read is renamed before anything is written in its place.
 */
#include "runtime/host/Preferences.h"

#include <nlohmann/json.hpp>

#include "runtime/host/Log.h"
#include "runtime/host/Ports.h"
#include "runtime/host/StoragePort.h"
#include "runtime/host/Time.h"
#include "runtime/math/Math.h"

namespace rt::Preferences {
namespace {

using Json = nlohmann::json;

constexpr double RETRY_SECONDS = 5;

struct State {
  Json values = Json::object();
  bool isChanged = false;
  bool mustSetAside = false;  ///< The stored file could not be read, and is still in the way.
  bool isFailing = false;
  double retryTime = 0;
};

State& state = Static<State>();

const Json* Find(std::string_view key) {
  const auto found = state.values.find(key);
  return found == state.values.end() ? nullptr : &*found;
}

void Set(std::string_view key, Json value) {
  const Json* old = Find(key);
  if (old && *old == value) return;
  state.values[key] = std::move(value);
  state.isChanged = true;
}

bool IsFlatObject(const Json& json) {
  return json.is_object() &&
         std::all_of(json.begin(), json.end(), [](const Json& v) { return v.is_primitive(); });
}

// Takes the first free name, so that files set aside earlier survive: preferences.json.unreadable,
// then preferences.json.unreadable2. When the rename fails, the flag stays set and Save tries
// again before it writes.
void SetAside() {
  StoragePort& storage = *ports().storage;
  std::string name = fmt::format("{}.unreadable", FILE_NAME);
  for (int number = 2; storage.Exists(name); ++number)
    name = fmt::format("{}.unreadable{}", FILE_NAME, number);
  state.mustSetAside = storage.Exists(FILE_NAME) && !storage.Rename(FILE_NAME, name);
  if (!state.mustSetAside) LogWarning("{} could not be read; it is kept as {}", FILE_NAME, name);
}

}  // namespace

bool Has(std::string_view key) { return Find(key) != nullptr; }

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json* value = Find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
  const Json* value = Find(key);
  return value && value->is_number_integer() ? ToInt(value->get<double>()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json* value = Find(key);
  // A stored 1 is an integer to the parser and gives the fallback. SetFloat with 1 is dumped as
  // 1.0, so it reads back as a float.
  if (!value || !value->is_number_float()) return fallback;
  constexpr double LARGEST = std::numeric_limits<float>::max();
  // Converting a double beyond float's range is undefined, so 1e300 becomes the largest float
  // first.
  return static_cast<float>(std::clamp(value->get<double>(), -LARGEST, LARGEST));
}

void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void Delete(std::string_view key) {
  if (state.values.erase(key) > 0) state.isChanged = true;
}

void DeleteAll() {
  state.isChanged |= !state.values.empty();
  state.values.clear();
}

void Save() {
  if (!state.isChanged) return;
  if (state.mustSetAside) SetAside();
  // Invalid UTF-8 becomes a replacement character here; the default handler would throw.
  const std::string text = state.values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
  const bool isWritten = !state.mustSetAside && ports().storage->Write(FILE_NAME, text);
  if (!isWritten && !state.isFailing) LogError("{} could not be written; will try again", FILE_NAME);
  state.isChanged = state.isFailing = !isWritten;
  state.retryTime = Time::unscaledNow() + RETRY_SECONDS;
}

void Load() {
  StoragePort& storage = *ports().storage;
  if (!storage.Exists(FILE_NAME)) return;
  // With exceptions off, bad or empty text parses to a discarded value, which is no object and so
  // leads to SetAside.
  Json stored = Json::parse(storage.Read(FILE_NAME).value_or(""), nullptr, false);
  if (IsFlatObject(stored)) {
    state.values = std::move(stored);
  } else {
    SetAside();
  }
}

void SaveIfDue() {
  if (!state.isFailing || Time::unscaledNow() >= state.retryTime) Save();
}

}  // namespace rt::Preferences
