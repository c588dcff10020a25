#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Asset.h"
#include "runtime/assets/TypeInfo.h"

namespace rt {
class Sprite;
}

/// The letters of a ranking name. An entry's position is its index on a reel; rankings store its id.
/// The digits have the ids 0 to 9, and the letters follow from 10.
class Scriptableobject_NameSheet : public rt::Asset {
 public:
  struct Data {
    static void Describe(rt::Type<Data>& type);

    std::string find;  ///< A letter, a digit or one of the keywords.
    int name = 0;      ///< The id.
    std::shared_ptr<rt::Sprite> sprite;
  };

  static constexpr std::string_view BACK = "BACK";
  static constexpr std::string_view END = "END";
  static constexpr std::string_view SPACE = "SPACE";

  static void Describe(rt::Type<Scriptableobject_NameSheet>& type);

  std::vector<Data> dataList;
  mutable int iMinNumber = 0;  ///< The smallest and the largest id, once the sheet has been used.
  mutable int iMaxNumber = 0;

  /// Ignores letter case. The length of the list when there is no such entry.
  int GetReelID(std::string_view find) const;
  /// Of the entry nearest to the reel index.
  int GetNameID(int index) const;
  /// 0 when there is no such entry.
  int GetNameID(char character) const;

  // An index or id out of range is wrapped or held at the end, and written back. None for a missing entry.
  std::shared_ptr<rt::Sprite> GetNameSpliteReel(int& index, bool isWarp) const;
  std::shared_ptr<rt::Sprite> GetNameSplite(int& id, bool isWarp);
  std::shared_ptr<rt::Sprite> GetNameSplite(std::string_view text);
  std::shared_ptr<rt::Sprite> GetNameSplite(char character) {
    return GetNameSplite(std::string_view(&character, 1));
  }

 private:
  void BuildMaps() const;
  const Data* EntryOf(std::string_view text) const;

  // Built on first use. Both lead to reel indexes.
  mutable std::map<int, size_t> iDicList;
  mutable std::map<std::string, size_t, std::less<>> sDicList;
};
