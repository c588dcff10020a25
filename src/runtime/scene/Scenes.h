#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Loading.h"
#include "runtime/scene/Object.h"

namespace rt {

struct Scene {
  std::string name;
  std::vector<Object*> roots;
  bool isPlaying = true;  ///< False for the home of the templates, where nothing is ever active.
};

/// The loaded scenes. A scene's name ignores letter case; its file is Scene/<name>.yaml.
namespace Scenes {

enum class Mode {
  Single,    ///< Everything goes but the kept objects, and the new scene becomes the active one.
  Additive,  ///< The scene joins the others.
};

/// Finishes at the start of the next frame. A missing or unreadable scene is one error and changes nothing.
std::shared_ptr<const Loading> Load(std::string_view name, Mode mode);
/// Finishes at the start of the next frame; fails, silently, when no such scene is loaded by then.
std::shared_ptr<const Loading> Unload(std::string_view name);
/// Loads at once. Only between frames.
bool LoadNow(std::string_view name, Mode mode);

bool Exists(std::string_view name);
bool IsLoaded(std::string_view name);
int count();
/// The objects in all scenes, kept ones included.
int objectCount();

/// Where objects without a parent are made.
Scene& active();
/// The home of the objects that outlive every load.
Scene& kept();
/// Answers false when no such scene is loaded.
bool SetActive(std::string_view name);

/// The roots of the kept objects, then those of each scene in the order of loading.
std::vector<Ref<Object>> Roots();

// Searches of every scene; too slow for each frame.

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
  std::vector<Ref<T>> all;
  for (Ref<Object> root : Roots()) {
    if (search == Search::Active && !root->active()) continue;
    root->ForEachInChildren<T>([&](T& found) { all.push_back(found); }, search);
  }
  return all;
}

template <class T>
Ref<T> Find(Search search = Search::Active) {
  for (Ref<Object> root : Roots()) {
    if (search == Search::Active && !root->active()) continue;
    if (Ref<T> found = root->GetInChildren<T>(search)) return found;
  }
  return nullptr;
}

/// The first live component of a type or, failing that, the first of any state.
Ref<Component> Find(const TypeInfo& type);
Ref<Object> FindObject(std::string_view name, Search search = Search::Active);

}  // namespace Scenes
}  // namespace rt
