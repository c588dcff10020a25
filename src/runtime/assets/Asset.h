#pragma once

#include <string>

namespace rt {

/// Data that many objects share through a std::shared_ptr: a table, a clip, a mesh.
///
/// An asset with a `Describe` is read from YAML, either a file that starts with `asset: TypeName` or a
/// map in place of the path. One that has another file format offers
/// `static std::shared_ptr<T> Open(std::string_view path)` instead, which answers none when there is no
/// such file and throws when it is damaged.
class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;
  virtual ~Asset() = default;

  /// The resource path, or for an asset written in place the key that it stands under.
  const std::string& assetPath() const { return _assetPath; }
  void assetPath(std::string path) { _assetPath = std::move(path); }
  /// The last part of the path.
  std::string assetName() const { return _assetPath.substr(_assetPath.rfind('/') + 1); }

  /// Runs once every field has been read.
  virtual void OnLoaded() {}
  /// For the content check: logs an error for each index or name that leads nowhere.
  virtual void Verify() {}

 private:
  std::string _assetPath;
};

}  // namespace rt
