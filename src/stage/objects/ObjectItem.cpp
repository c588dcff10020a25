/*
 * Makes pickups and runs them from their first pop to their recycling. The creation calls take a
 * pooled copy, place it and pass it to Init, which picks its row of the item table and its looks.
 * Each frame then waits out the delay, steers, grows and moves the item, until it leaves the
 * screen or touches a craft that may take it. A carrier, when set, changes its goal, speed and
 * size and keeps a craft from taking it.
 */
#include "stage/objects/ObjectItem.h"

#include "core/data/Scriptableobject_Item.h"
#include "core/framework/Common.h"
#include "core/framework/ItemManager.h"
#include "core/framework/ObjectPoolManager.h"
#include "frontend/hud/PlayerUI.h"
#include "runtime/animation/Animator.h"
#include "runtime/math/Random.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/MeshRenderer.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/objects/Recycle.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

constexpr std::string_view FALLBACK_TEMPLATE = "Prefab/ItemBase";
constexpr float GROW_RATE = 10;  ///< Full sizes a second.
constexpr float CARRIED_SPEED = 1;

/// Either may be none. Player 2 wins a tie.
rt::Ref<ObjectPlayer> Nearer(rt::Ref<ObjectPlayer> first, rt::Ref<ObjectPlayer> second, rt::Vec3 worldPoint) {
  // With one craft missing the other wins, and with both missing the result is null, so callers
  // need only one check.
  if (!first || !second) return first ? first : second;
  const float toFirst = glm::distance(first->transform().position(), worldPoint);
  return toFirst < glm::distance(second->transform().position(), worldPoint) ? first : second;
}

/// That player's craft, while it draws items towards itself.
rt::Ref<ObjectPlayer> Attractor(bool isPlayer2) {
  const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(isPlayer2);
  return craft && craft->isItemDraw() && PlayerUI::isPlay(isPlayer2) ? craft : nullptr;
}

// The table's template comes first; the fallback is loaded and copied when the table, its template
// or the pooled copy is missing. Null means that both ways failed.
rt::Ref<rt::Object> NewItemObject() {
  if (const auto table = ItemManager::itemData(); table && table->prefab) {
    if (const rt::Ref<rt::Object> pooled = ObjectPoolManager::GetObject(table->prefab)) return pooled;
  }
  const rt::Ref<rt::Object> prefab = Common::Load(FALLBACK_TEMPLATE);
  if (!prefab) return nullptr;
  return prefab->Copy();
}

void Dress(rt::Ref<rt::MeshRenderer> renderer, const std::shared_ptr<rt::Mesh>& mesh,
           const std::vector<std::shared_ptr<rt::Material>>& materials) {
  // The mesh is always replaced, but an empty material list keeps the materials the renderer
  // already has.
  if (!renderer) return;
  renderer->mesh = mesh;
  if (!materials.empty()) renderer->materials = materials;
}

}  // namespace

void ObjectItem::Describe(rt::Type<ObjectItem>& type) {
  type.Extends<ObjectBase>();
  RT_FIELDS(type, anim, transModel, collider, renderInside, renderOutside, type, onAwake, speed, speedDraw);
}
RT_REGISTER(ObjectItem);

rt::Ref<ObjectItem> ObjectItem::CreateItemObject(rt::Ref<rt::Transform> parent, rt::Vec3 worldPos,
                                                 shooting::ItemType type, rt::Vec3 direction,
                                                 float distLength, float delay) {
  const rt::Ref<rt::Object> created = NewItemObject();
  const rt::Ref<ObjectItem> item = created ? created->Get<ObjectItem>() : nullptr;
  if (!item) {
    rt::LogError("Neither the item table nor {} gives a template with an ObjectItem", FALLBACK_TEMPLATE);
    // The object was already taken, so it has to be given back before the call fails.
    if (created) Recycle(*created);
    return nullptr;
  }

  rt::Transform& place = item->transform();
  place.SetParent(parent, rt::Keep::Local);
  place.position(worldPos);
  place.localAngles(rt::ZERO);
  place.localScale(rt::ONE);
  // An offset shorter than one unit is dropped and the item stays on the spot. A negative length
  // only flips a direction that is random anyway.
  if (std::abs(distLength) >= 1)
    place.localPosition(place.localPosition() + GetVector(rt::Random::Float(0, 360)) * distLength);

  item->drawObj = nullptr;  // A pooled copy may have ended its last life on a carrier.
  // Init also brings the scale down to zero, so the item starts unseen and grows in once its delay
  // is over.
  item->Init(type);
  item->axis(direction);
  item->delay = delay;
  return item;
}

void ObjectItem::CreateItemObject(std::span<const shooting::ItemType> types, rt::Vec3 worldPos,
                                  rt::Vec3 direction) {
  using Drop = Common::ITEM_DROP;
  // The delay grows with the index: the first item pops at once, the third after twice popDelay. A
  // negative distance puts an item on the opposite side of its random offset.
  for (std::size_t i = 0; i < types.size(); ++i) {
    const rt::Vec3 heading = RotateVector(direction, rt::Random::Float(-Drop::randAngle, Drop::randAngle));
    const float distance = rt::Random::Float(-Drop::randDistance, Drop::randDistance);
    CreateItemObject(PlayField::root(), worldPos, types[i], heading, distance,
                     static_cast<float>(i) * Drop::popDelay);
  }
}

void ObjectItem::Scatter(std::span<const shooting::ItemType> types, const rt::Transform& source) {
  if (!types.empty()) CreateItemObject(types, source.position(), GetDropItemAxis(source));
}

rt::Vec3 ObjectItem::GetDropItemAxis(const rt::Transform& target) {
  const rt::Ref<ObjectPlayer> craft =
      Nearer(ObjectPlayer::Of(false), ObjectPlayer::Of(true), target.position());
  return craft ? GetTargetVector(GamePositionOf(target), craft->gamePosition()) : rt::UP;
}

void ObjectItem::OnCreate() {
  if (onAwake) Init(type);
}

// Fills the item from its table row. Without a table it returns early and leaves isInit as it was,
// so a recycled item stays still. When several rows share a kind, the first one counts.
void ObjectItem::Init(shooting::ItemType kind) {
  const auto table = ItemManager::itemData();
  if (!table || table->setData.empty()) return rt::LogError("アイテムパラメータが設定されていません");

  const auto& rows = table->setData;
  auto row = std::find_if(rows.begin(), rows.end(), [kind](const auto& entry) { return entry.type == kind; });
  if (row == rows.end()) {
    rt::LogError("アイテムパラメータの検索に失敗\n0番を設定します");
    row = rows.begin();
  }
  // Taken from the row and not from the argument, since an unknown kind falls back to row 0 and
  // the item must then act as that kind.
  type = row->type;
  arrayId = static_cast<int>(row - rows.begin());
  scaleOffset(0);
  TakeLooks(*row);
  // Restarts its animation.
  object().active(false);
  object().active(true);
  if (collider) collider->radius = row->colliderRadius;
  isInit = true;
}

void ObjectItem::TakeLooks(const shooting::ITEM_PARAM& row) {
  // The scale goes on the model's transform, because the item's own scale is rewritten as it
  // grows.
  if (transModel) transModel->localScale(rt::ONE * row.scaleModel);
  Dress(renderInside, row.meshInside, row.matInside);
  Dress(renderOutside, row.meshOutside, row.matOutside);
  if (renderOutside && !row.outsideObjName.empty()) renderOutside->object().name(row.outsideObjName);
  if (!anim) return;
  // Each of these rebuilds the state machine, which a copy of the same kind can do without.
  if (anim->controller() != row.anim) anim->controller(row.anim);
  if (anim->avatar() != row.avatar) anim->avatar(row.avatar);
}

const shooting::ITEM_PARAM* ObjectItem::itemParam() const {
  const auto table = ItemManager::itemData();
  // The row is looked up by index at each call, so a missing table or one that has become too
  // short gives null.
  return table && arrayId < std::ssize(table->setData) ? &table->setData[arrayId] : nullptr;
}

void ObjectItem::scaleOffset(float value) {
  _scaleOffset = rt::Clamp01(value);
  // Half grown and carried, an item has a scale of 0.5 * 0.75 = 0.375.
  transform().localScale(rt::ONE * _scaleOffset * (drawObj ? AnimateScale : 1));
}

void ObjectItem::SetDrawTerget(rt::Ref<ObjectCharacter> character) {
  drawObj = character;
  // Growth starts again from zero, both when a carrier takes the item and when it is set free.
  scaleOffset(0);
}

void ObjectItem::OnFrame() {
  const float seconds = rt::Time::delta();
  if (!isInit) return;
  delay -= seconds;
  // Until the delay is over the item neither grows, steers nor moves, and OnContact turns the
  // craft away.
  if (delay > 0) return;

  Steer();
  // At 10 full sizes a second, it is fully grown after a tenth of a second.
  scaleOffset(_scaleOffset + seconds * GROW_RATE);
  axis({_axis.x, _axis.y, 0});
  ProjectOntoPlane();
  pos(pos() + _axis * (drawObj ? CARRIED_SPEED : speed) * seconds);
  if (!IsInScreen(CameraRect::ScaleBorder::Item)) Delete();
}

void ObjectItem::Steer() {
  rt::Vec3 goal;
  if (drawObj) {
    // A carried item heads for the origin of its parent's space.
    goal = GetTargetVector(transform().localPosition(), rt::ZERO);
  } else if (const auto craft = Nearer(Attractor(false), Attractor(true), transform().position())) {
    goal = GetTargetVector(*this, *craft);
  }
  // A zero goal keeps the present heading. The blend is normalized by the setter, so steering
  // changes direction and not speed: flying up with a goal to the right, 0.075 gives a turn of
  // about 4.6 degrees.
  if (goal != rt::ZERO) axis(rt::Lerp(_axis, goal, speedDraw));
}

void ObjectItem::OnContact(rt::Collider& other) {
  if (drawObj || delay > 0) return;
  ObjectPlayer* craft = other.object().As<ObjectPlayer>();
  if (!craft || !craft->isItemGet) return;
  if (const shooting::ITEM_PARAM* row = itemParam()) craft->GetItem(*row);
  // The item goes even when it has no row, though the craft then receives nothing.
  Delete();
}

void ObjectItem::Delete() {
  // Stops OnFrame from moving the object until a new Init.
  isInit = false;
  Recycle(object());
}
