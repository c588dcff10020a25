/*
 * Looks up the letters of a ranking name by reel index, by id and by text. Two maps, from id and
 * from text to reel index, are filled from dataList on the first lookup that needs them, together
 * with the range of ids, and later lookups reuse them. GetReelID, GetNameID(int) and
 * GetNameSpliteReel work on dataList directly and leave the maps alone.
 */
#include "frontend/results/Scriptableobject_NameSheet.h"

#include <algorithm>

#include "frontend/menus/Confine.h"
#include "runtime/assets/Type.h"
#include "runtime/host/Strings.h"
#include "runtime/ui/Sprite.h"

void Scriptableobject_NameSheet::Data::Describe(rt::Type<Data>& type) { RT_FIELDS(type, find, name, sprite); }

void Scriptableobject_NameSheet::Describe(rt::Type<Scriptableobject_NameSheet>& type) {
  RT_FIELDS(type, dataList, iMinNumber, iMaxNumber);
}
RT_REGISTER(Scriptableobject_NameSheet);

void Scriptableobject_NameSheet::BuildMaps() const {
  // A filled iDicList marks the work as done, so an entry added to dataList afterwards is not
  // found by id or text.
  if (!iDicList.empty()) return;
  for (size_t index = 0; index < dataList.size(); ++index) {
    const Data& entry = dataList[index];
    // try_emplace keeps the first entry when an id or a text occurs twice.
    iDicList.try_emplace(entry.name, index);
    sDicList.try_emplace(entry.find, index);
    // The bounds start at 0, so 0 lies in the range whatever the sheet holds: ids 10 to 35 give 0
    // to 35.
    iMinNumber = std::min(iMinNumber, entry.name);
    iMaxNumber = std::max(iMaxNumber, entry.name);
  }
}

const Scriptableobject_NameSheet::Data* Scriptableobject_NameSheet::EntryOf(std::string_view text) const {
  BuildMaps();
  // The map compares exactly: "a" does not find an entry "A" here, although GetReelID does.
  const auto found = sDicList.find(text);
  return found == sDicList.end() ? nullptr : &dataList[found->second];
}

int Scriptableobject_NameSheet::GetReelID(std::string_view find) const {
  const auto matches = [find](const Data& entry) { return rt::EqualsIgnoringCase(entry.find, find); };
  return static_cast<int>(std::ranges::find_if(dataList, matches) - dataList.begin());
}

int Scriptableobject_NameSheet::GetNameID(int index) const {
  return dataList.empty() ? 0 : dataList[std::clamp(index, 0, static_cast<int>(dataList.size()) - 1)].name;
}

int Scriptableobject_NameSheet::GetNameID(char character) const {
  const Data* entry = EntryOf({&character, 1});
  return entry ? entry->name : 0;
}

std::shared_ptr<rt::Sprite> Scriptableobject_NameSheet::GetNameSpliteReel(int& index, bool isWarp) const {
  if (dataList.empty()) return nullptr;
  index = Confine(index, 0, static_cast<int>(dataList.size()) - 1, isWarp);
  return dataList[index].sprite;
}

std::shared_ptr<rt::Sprite> Scriptableobject_NameSheet::GetNameSplite(int& id, bool isWarp) {
  BuildMaps();
  id = Confine(id, iMinNumber, iMaxNumber, isWarp);
  // An id within the range can still be missing when the ids have a gap.
  const auto found = iDicList.find(id);
  return found == iDicList.end() ? nullptr : dataList[found->second].sprite;
}

std::shared_ptr<rt::Sprite> Scriptableobject_NameSheet::GetNameSplite(std::string_view text) {
  const Data* entry = EntryOf(text);
  return entry ? entry->sprite : nullptr;
}
