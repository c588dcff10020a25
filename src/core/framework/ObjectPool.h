#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/scene/Object.h"

namespace Orlenta {

class Vacancies;

/// Reusable copies of templates, by tag. A copy is free while it is inactive, however it came to be so.
class ObjectPool : public rt::Component {
 public:
  static constexpr std::string_view DEFAULT_TAG = "Non_Names";

  struct TAGLIST {
    std::string tag;
    std::vector<rt::Ref<rt::Object>> list;  ///< Every copy, taken or free.
    int maxObject = 0;
    double startTime = 0;             ///< Physics time of the last reuse, return or growth.
    int poolcount = 0;                ///< Copies taken minus copies returned.
    rt::Ref<rt::Object> instanceObj;  ///< The source of later copies; never handed out.
    std::shared_ptr<Vacancies> vacancies;
  };

  int Time_death = 10;
  rt::Ref<rt::Transform> parent;  ///< Where the free copies are kept.

  /// True while no pool has the tag.
  bool isCheckTag(std::string_view tag) const { return !byTag.contains(tag); }

  /// Makes a pool of `max - min` copies. False when the tag is taken.
  bool CreateObjectPools(rt::Ref<rt::Object> prefab, std::string_view tag, int min, int max);
  bool CreateObjectPools(rt::Ref<rt::Object> prefab, std::string_view tag, int max) {
    return CreateObjectPools(prefab, tag, 0, max);
  }
  bool CreateObjectPools(rt::Ref<rt::Object> prefab, int max) {
    return CreateObjectPools(prefab, DEFAULT_TAG, 0, max);
  }

  /// Activates the first free copy, or a new one when all are in use. None when no pool has the tag.
  rt::Ref<rt::Object> GetInstance(std::string_view tag = DEFAULT_TAG);
  void Deactive(rt::Ref<rt::Object> copy, std::string_view tag = DEFAULT_TAG);

  /// Answers the pool's new `maxObject`; 0 when no pool has the tag.
  int AddCreateObjectPools(std::string_view tag, int count);

  void DeActiveAll();
  /// Forgets destroyed copies and pools, and deactivates the other copies where they are.
  void Clear();

  const std::list<TAGLIST>& allList() const { return _allList; }

 protected:
  void OnCreate() override;

 private:
  using Record = std::list<TAGLIST>::iterator;

  TAGLIST* FindForCopy(std::string_view name);
  rt::Object& MakeInactiveCopy(const rt::Object& source) const;
  void Append(TAGLIST& record, const rt::Object& source) const;
  rt::Ref<rt::Object> TakeNew(TAGLIST& record, std::size_t slot) const;

  /// A list, since the hooks of a copy may make further pools while a record is in hand.
  std::list<TAGLIST> _allList;
  std::unordered_map<std::string_view, Record> byTag;
};

}  // namespace Orlenta
