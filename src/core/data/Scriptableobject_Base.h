#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/Asset.h"
#include "runtime/assets/TypeInfo.h"

/// A list of sounds, which are called by name or by index.
class Scriptableobject_Base : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_Base>& type);

  struct SE {
    static void Describe(rt::Type<SE>& type);

    std::string fileName;  ///< The name by which it is called.
    std::string detail;    ///< A note for whoever edits the list.
    std::string ResourceLoadPath;
    std::string AssetBundleName;
    std::string AssetBundlePath;
    bool isLoop = true;  ///< Matters for music only.
  };

  std::vector<std::shared_ptr<SE>> List;

  /// Null when there is no such sound; a list may have free places.
  const SE* Find(int index) const;
  const SE* Find(std::string_view fileName) const;

  void Verify() override;
};
