/*
 * Hands out copies of templates by tag, reusing an idle copy before making another. Each pool is a
 * record in a list, found through a map from its tag, and each copy carries a component that
 * reports its activity to the bits it shares with the record. GetInstance picks a slot from those
 * bits or falls back on a fresh copy, so deactivating a copy is enough to free it. Copying and
 * switching can run hooks that call back into the pool, which is why the order of steps matters
 * throughout.
 */
#include "core/framework/ObjectPool.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "runtime/physics/Collider.h"

namespace Orlenta {

/// One bit for each slot of a pool, set while its copy may be free. A take looks at those slots only.
class Vacancies {
 public:
  void Set(std::size_t slot, bool mayBeFree) {
    if (slot / BITS >= words.size()) words.resize(slot / BITS + 1);
    // Slot 70, for example, is bit 6 of word 1.
    const std::uint64_t bit = std::uint64_t{1} << (slot % BITS);
    std::uint64_t& word = words[slot / BITS];
    word = mayBeFree ? word | bit : word & ~bit;
  }

  /// The first marked slot that `isFree`.
  template <class Test>
  std::optional<std::size_t> First(Test isFree) {
    for (std::size_t word = 0; word < words.size(); ++word) {
      // Works on a copy of the word, so `isFree` may clear marks meanwhile. `bits & (bits - 1)`
      // drops the lowest set bit: 1100 becomes 1000, so slot 2 is tried before slot 3.
      for (std::uint64_t bits = words[word]; bits != 0; bits &= bits - 1) {
        const std::size_t slot = word * BITS + static_cast<std::size_t>(std::countr_zero(bits));
        if (isFree(slot)) return slot;
      }
    }
    return std::nullopt;
  }

 private:
  static constexpr std::size_t BITS = 64;

  std::vector<std::uint64_t> words;
};

namespace {

constexpr std::string_view CLONE_MARK = "(Clone)";

/// Rides on each copy and keeps its bit up to date, since anyone may free a copy by deactivating it.
class PoolSlot : public rt::Component {
 public:
  static void Enrol(const ObjectPool::TAGLIST& record, std::size_t slot) {
    rt::Object& copy = *record.list[slot];
    // A copy that was enrolled before keeps its component and only gets the new bits and slot.
    PoolSlot* mark = copy.As<PoolSlot>();
    if (!mark) mark = &copy.Add<PoolSlot>();
    mark->vacancies = record.vacancies;
    mark->slot = slot;
    mark->Mark(!copy.activeInScene());
  }

 protected:
  void OnActivate() override { Mark(false); }
  void OnDeactivate() override { Mark(true); }

 private:
  void Mark(bool mayBeFree) const {
    if (vacancies) vacancies->Set(slot, mayBeFree);
  }

  std::shared_ptr<Vacancies> vacancies;
  std::size_t slot = 0;
};

bool Exists(rt::Ref<rt::Object> object) { return object && !object->isDoomed(); }

std::string WithoutCloneMarks(std::string_view name) {
  std::string plain(name);
  for (std::size_t at = 0; (at = plain.find(CLONE_MARK, at)) != std::string::npos;) {
    plain.erase(at, CLONE_MARK.size());
  }
  return plain;
}

void DeactivateCopies(const ObjectPool::TAGLIST& record) {
  // By index, since a copy's hooks may grow its own pool.
  for (std::size_t slot = record.list.size(); slot-- > 0;) {
    // A hook may also have shortened the list, so the bound is checked again on each turn.
    if (slot < record.list.size() && record.list[slot]) record.list[slot]->active(false);
  }
}

}  // namespace

RT_REGISTER(ObjectPool);

void ObjectPool::OnCreate() { parent = transform(); }

bool ObjectPool::CreateObjectPools(rt::Ref<rt::Object> prefab, std::string_view tag, int min, int max) {
  if (!prefab || !isCheckTag(tag)) return false;

  // Entered first, so that a copy whose hooks ask for its own kind makes no second pool.
  const Record record = _allList.emplace(_allList.end());
  record->tag = tag;
  record->vacancies = std::make_shared<Vacancies>();
  // The key is a view of the record's own string. List nodes stay put, so it remains valid until
  // the record is erased, and the map entry has to go before that.
  byTag.emplace(record->tag, record);

  const rt::Ref<rt::Object> source = MakeInactiveCopy(*prefab);
  // With `min` 2 and `max` 5 this makes three copies, besides the source made above.
  for (int made = min; made < max; ++made) Append(*record, *prefab);
  // Set only now: until then TakeNew answers none, so a hook that asks for its own kind during the
  // loop cannot set off endless copying.
  record->instanceObj = source;
  record->maxObject = max;
  record->startTime = rt::Time::physicsNow();
  return true;
}

rt::Ref<rt::Object> ObjectPool::GetInstance(std::string_view tag) {
  TAGLIST* record = FindForCopy(tag);
  if (!record) return nullptr;
  // A lost copy in slot 0 is replaced in place. Gaps further on lose their mark below and are
  // passed over until Clear closes them.
  if (record->list.empty() || !Exists(record->list.front())) return TakeNew(*record, 0);

  const std::optional<std::size_t> slot = record->vacancies->First([&](std::size_t candidate) {
    // Marks follow activity in the scene, so a copy under a hidden parent can be marked while it
    // is still in use. Its own flag decides.
    if (Exists(record->list[candidate])) return !record->list[candidate]->active();
    record->vacancies->Set(candidate, false);
    return false;
  });
  if (!slot) return TakeNew(*record, record->list.size());

  const rt::Ref<rt::Object> copy = record->list[*slot];
  record->startTime = rt::Time::physicsNow();
  ++record->poolcount;
  copy->active(true);
  copy->ForEachInChildren<rt::BoxCollider>([](rt::BoxCollider& box) { box.enabled(true); });
  return copy;
}

// Sets no mark itself, since PoolSlot does that when the copy goes inactive. A null copy or an
// unknown tag changes nothing, not even the count.
void ObjectPool::Deactive(rt::Ref<rt::Object> copy, std::string_view tag) {
  TAGLIST* record = FindForCopy(tag);
  if (!record || !copy) return;
  record->startTime = rt::Time::physicsNow();
  --record->poolcount;
  // Deactivated first, or a copy below a hidden parent would wake up on its way home.
  copy->active(false);
  copy->transform().SetParent(parent, rt::Keep::Local);
}

int ObjectPool::AddCreateObjectPools(std::string_view tag, int count) {
  const auto found = byTag.find(tag);
  if (found == byTag.end()) return 0;

  const Record record = found->second;
  _allList.splice(_allList.end(), _allList, record);
  // The source is checked on each turn, as a hook may destroy it. Without one, `maxObject` is
  // answered unchanged.
  for (int made = 0; made < count && Exists(record->instanceObj); ++made) {
    Append(*record, *record->instanceObj);
    ++record->maxObject;
  }
  record->startTime = rt::Time::physicsNow();
  return record->maxObject;
}

void ObjectPool::DeActiveAll() {
  for (const TAGLIST& record : _allList) DeactivateCopies(record);
}

void ObjectPool::Clear() {
  // Walks backwards: erasing answers the following record, and the next decrement steps from there
  // to the one before the erased record.
  for (Record record = _allList.end(); record != _allList.begin();) {
    --record;
    if (!Exists(record->instanceObj)) {
      byTag.erase(record->tag);
      record = _allList.erase(record);
      continue;
    }
    std::erase_if(record->list, [](rt::Ref<rt::Object> copy) { return !Exists(copy); });
    // Closing gaps shifts the slots, and a dropped copy may still hold the old bits. Fresh bits
    // keep its late hooks from marking another copy's slot.
    record->vacancies = std::make_shared<Vacancies>();
    for (std::size_t slot = 0; slot < record->list.size(); ++slot) PoolSlot::Enrol(*record, slot);
    DeactivateCopies(*record);
    record->poolcount = 0;
  }
}

ObjectPool::TAGLIST* ObjectPool::FindForCopy(std::string_view name) {
  const bool isMarked = name.find(CLONE_MARK) != std::string_view::npos;
  // The name "Shot(Clone)" finds the pool "Shot"; a new string is built only for names that carry
  // the mark.
  const auto found = isMarked ? byTag.find(WithoutCloneMarks(name)) : byTag.find(name);
  return found == byTag.end() ? nullptr : &*found->second;
}

rt::Object& ObjectPool::MakeInactiveCopy(const rt::Object& source) const {
  rt::Object& copy = source.Copy(parent);
  copy.name(WithoutCloneMarks(source.name()));
  copy.active(false);
  return copy;
}

void ObjectPool::Append(TAGLIST& record, const rt::Object& source) const {
  record.list.push_back(MakeInactiveCopy(source));
  // The index is read after copying, since hooks of the new copy may have appended others first.
  PoolSlot::Enrol(record, record.list.size() - 1);
}

rt::Ref<rt::Object> ObjectPool::TakeNew(TAGLIST& record, std::size_t slot) const {
  if (!Exists(record.instanceObj)) return nullptr;
  if (slot == record.list.size()) {
    // The slot is reserved before the copy is made, so that hooks which grow this list cannot take
    // its index.
    record.list.emplace_back();
    ++record.maxObject;
  }
  rt::Object& copy = MakeInactiveCopy(*record.instanceObj);
  record.list[slot] = copy;
  PoolSlot::Enrol(record, slot);
  ++record.poolcount;
  // Comes after enrolment, so that the activation hook clears the mark Enrol has just set.
  copy.active(true);
  return copy;
}

}  // namespace Orlenta
