#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "runtime/assets/Asset.h"
#include "runtime/assets/Loading.h"
#include "runtime/assets/Node.h"
#include "runtime/assets/TypeInfo.h"
#include "runtime/scene/Ref.h"

/// Assets and templates by path: relative to the content folder, without extension, in any letter case.
namespace rt::Resources {
namespace detail {

/// How to get assets of one C++ type.
struct AssetKind {
  const std::type_info& assetType;
  bool (*fits)(const Asset*) = nullptr;
  std::shared_ptr<Asset> (*open)(std::string_view path) = nullptr;
  const TypeInfo& (*describe)() = nullptr;
};

template <class T>
AssetKind KindOf() {
  AssetKind kind{typeid(T), [](const Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; }};
  if constexpr (requires { T::Open(std::string_view()); }) {
    kind.open = [](std::string_view path) -> std::shared_ptr<Asset> { return T::Open(path); };
  }
  if constexpr (
      requires { &T::Describe; } || requires(T asset) { asset.Read(Node(), nullptr); }) {
    kind.describe = &TypeOf<T>;
  }
  return kind;
}

std::shared_ptr<Asset> Load(const AssetKind& kind, std::string_view path);
std::shared_ptr<Asset> Read(const AssetKind& kind, const Node& node);

}  // namespace detail

/// The asset, loaded once. None, silently, when there is no such file; none with one error when it is
/// damaged.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(detail::Load(detail::KindOf<T>(), path));
}

/// The asset that a field names by path or spells out in place. A path that leads nowhere is a ContentError.
template <class T>
std::shared_ptr<T> Read(const Node& node) {
  return std::static_pointer_cast<T>(detail::Read(detail::KindOf<T>(), node));
}

template <class T>
struct AssetLoading : Loading {
  std::shared_ptr<T> asset;
};

/// Like Load, but finishes in the next frame.
template <class T>
std::shared_ptr<const AssetLoading<T>> LoadLater(std::string_view path) {
  auto loading = std::make_shared<AssetLoading<T>>();
  Loading::Queue([loading, path = std::string(path)] {
    loading->asset = Load<T>(path);
    loading->hasFailed = !loading->asset;
    loading->isDone = true;
  });
  return loading;
}

/// The root of a template: a tree that is in no scene and gets no hooks, there to be copied.
/// It stays for as long as the world does. None when there is no such file.
Ref<Object> LoadTemplate(std::string_view path);

/// Forgets the assets that nothing else holds, in the next frame.
std::shared_ptr<const Loading> FreeUnused();

/// The content check: builds every scene, template and asset without running it, and calls each `Verify`.
/// Faults go to the log. Answers how many files it read.
int VerifyAll();

}  // namespace rt::Resources
