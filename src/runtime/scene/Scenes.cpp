/*
 * Keeps the list of loaded scenes, plus one kept scene that is never in it and so survives every
 * unload. Load and Unload only queue a closure, which later runs LoadNow or UnloadNow and reports
 * through the shared Loading. Searches walk the roots that Roots() gathers, so a scene taken out
 * of `loaded` is invisible to them at once.
 */
#include "runtime/scene/Scenes.h"

#include "runtime/assets/Content.h"
#include "runtime/assets/TreeBuilder.h"
#include "runtime/host/Strings.h"
#include "runtime/scene/ObjectStore.h"

namespace rt::Scenes {
namespace {

auto& loaded = Static<std::vector<std::unique_ptr<Scene>>>();
Scene& keptScene = Static<Scene>();
Scene*& activeScene = Static<Scene*>(nullptr);

std::string PathOf(std::string_view name) { return fmt::format("Scene/{}", name); }

// A scene can be loaded twice; the one loaded first is found.
Scene* FindScene(std::string_view name) {
  for (const auto& scene : loaded) {
    if (EqualsIgnoringCase(scene->name, name)) return scene.get();
  }
  return nullptr;
}

void UnloadNow(Scene& scene) {
  // What the last hooks make goes to another scene.
  const auto place = std::ranges::find(loaded, &scene, &std::unique_ptr<Scene>::get);
  // Holds the scene until this function ends, since its roots are still removed below, after it
  // has left the list.
  const std::unique_ptr<Scene> leaving = std::move(*place);
  loaded.erase(place);
  if (activeScene == &scene) activeScene = loaded.empty() ? nullptr : loaded.front().get();
  while (!scene.roots.empty()) ObjectStore::RemoveNow({scene.roots.begin(), scene.roots.end()});
}

std::shared_ptr<const Loading> Later(std::function<bool()> work) {
  auto loading = std::make_shared<Loading>();
  Loading::Queue([loading, work = std::move(work)] {
    // Hooks run by the work already see the handle as done; whether it failed is known only
    // afterwards.
    loading->isDone = true;
    loading->hasFailed = !work();
  });
  return loading;
}

int CountTree(const Transform& top) {
  int count = 1;
  for (const Transform& child : top.children()) count += CountTree(child);
  return count;
}

}  // namespace

std::shared_ptr<const Loading> Load(std::string_view name, Mode mode) {
  return Later([name = std::string(name), mode] { return LoadNow(name, mode); });
}

std::shared_ptr<const Loading> Unload(std::string_view name) {
  return Later([name = std::string(name)] {
    Scene* scene = FindScene(name);
    if (scene) UnloadNow(*scene);
    return scene != nullptr;
  });
}

bool LoadNow(std::string_view name, Mode mode) {
  Node document;
  // Reading comes before any unloading, so a failure here leaves the loaded scenes as they were.
  try {
    document = Content::ReadDocument(PathOf(name));
    if (!document.Find("objects")) document.Fail("a scene needs `objects`");
  } catch (const ContentError& error) {
    Log(LogLevel::Error, error.what());
    return false;
  }

  if (mode == Mode::Single) {
    while (!loaded.empty()) UnloadNow(*loaded.back());
  }
  Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(Scene{std::string(name)}));
  // A single load has just unloaded the active scene, so the new one takes over; an additive load
  // does so only if none was active.
  if (!activeScene) activeScene = &scene;
  TreeBuilder::BuildScene(document, scene);
  return true;
}

bool Exists(std::string_view name) { return Content::Exists(PathOf(name) + ".yaml"); }

bool IsLoaded(std::string_view name) { return FindScene(name) != nullptr; }

int count() { return static_cast<int>(loaded.size()); }

int objectCount() {
  int count = 0;
  for (const Ref<Object> root : Roots()) count += CountTree(root->transform());
  return count;
}

Scene& active() { return activeScene ? *activeScene : keptScene; }

Scene& kept() { return keptScene; }

bool SetActive(std::string_view name) {
  Scene* scene = FindScene(name);
  if (scene) activeScene = scene;
  return scene != nullptr;
}

std::vector<Ref<Object>> Roots() {
  // A copy, so that a caller's loop is not disturbed by changes to the scenes' own lists.
  std::vector<Ref<Object>> roots(keptScene.roots.begin(), keptScene.roots.end());
  for (const auto& scene : loaded) roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
  return roots;
}

Ref<Component> Find(const TypeInfo& type) {
  Ref<Component> fallback;
  // A match that is not live does not end the search, since a live one may follow. Transforms
  // never turn up, as ForEach gives them out only for T = Transform.
  for (const Ref<Component> component : FindAll<Component>(Search::All)) {
    if (!type.includes || !type.includes(component.get())) continue;
    if (component->isLive()) return component;
    if (!fallback) fallback = component;
  }
  return fallback;
}

Ref<Object> FindObject(std::string_view name, Search search) {
  // Each object has exactly one transform, so this meets each object once.
  for (const Ref<Transform> transform : FindAll<Transform>(search)) {
    if (transform->object().name() == name) return transform->object();
  }
  return nullptr;
}

}  // namespace rt::Scenes
