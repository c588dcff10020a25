#pragma once

#include <array>
#include <memory>
#include <vector>

#include "frontend/results/RankingTable.h"
#include "runtime/scene/Object.h"

namespace rt {
class Image;
}
class Scriptableobject_NameSheet;

/// One row of a ranking.
class RankingSheet : public rt::Component {
 public:
  static void Describe(rt::Type<RankingSheet>& type);

  std::shared_ptr<Scriptableobject_NameSheet> nameSheet;
  rt::Ref<rt::Image> name_1, name_2, name_3;
  std::array<rt::Ref<rt::Object>, 3> jiki;  ///< By craft id, from 1.
  rt::Ref<rt::Image> stageNumber;
  rt::Ref<rt::Image> stageAll;              ///< In place of the number once every stage is cleared.
  std::array<rt::Ref<rt::Image>, 8> score;  ///< From left to right.

  /// A name id that lies outside the sheet is wrapped, in the entry too.
  void Set(RankingTable::RankingData& entry) const;
};
