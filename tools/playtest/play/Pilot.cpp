/*
 * Turns the bodies and items that Field tracks into stick tilts and option presses, anew before
 * each frame. BeforeFrame handles pads 1 and 2 in turn, and Fly carries a decision through:
 * ChooseTarget picks an enemy, ChooseGoal a place to be, and ChooseMove the tilt that best trades
 * the way there against danger. The danger it reports back then helps decide on an option attack.
 * No plan is kept between frames; the Field pointer set by TakeOver is the only state apart from
 * the two public switches, and nothing flies without it.
 */
#include "playtest/play/Pilot.h"

#include <limits>

#include "runtime/input/Input.h"
#include "runtime/physics/Collider.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/PlayField.h"

namespace playtest {
namespace {

constexpr float FULL_TILT_STEP = 1.6F;  ///< Units that a craft moves in a frame.
constexpr float TILTS[] = {0.35F, 0.8F};
constexpr int DIRECTIONS = 8;

// A move is judged as if held for some frames and then let go.
constexpr int MOVE_FRAMES = 8;
constexpr int FORESIGHT_FRAMES = 26;
constexpr float SIGHT = 45;
constexpr float SHOT_CLEARANCE = 3.5F;
constexpr float BODY_CLEARANCE = 7;
// A danger of 0.01 weighs as much as 4 units of extra distance.
constexpr float DANGER_WEIGHT = 400;  ///< Against the units left to the goal.
constexpr float CORNERED = 3;         ///< The danger at which it makes an option attack.

constexpr float FIRING_RANGE = 30;
constexpr int REACTION_FRAMES = 45;  ///< Like a person, it needs a moment to turn on a newcomer.
constexpr float ITEM_REACH = 35;
constexpr float SHOT_STEP = 3;  ///< Units that its shots fly in a frame, roughly.
constexpr float STRONG_LIFE = 100;
constexpr float ROOMY_SCALE = 0.8F;
constexpr float REACHABLE_SCALE = 0.93F;
constexpr rt::Vec2 HOMES[] = {{-10, -12}, {10, -12}};

struct Threat {
  const Field::Body* body;
  float clearance;
};

// Needs a body with a character; ChooseTarget passes over those without.
bool IsStrong(const Field::Body& enemy) { return enemy.character->lifeMax >= STRONG_LIFE; }

// Samples every second frame up to 26, with the craft at rest after the eighth. A threat at half
// its clearance adds 0.25 times the urgency, which falls from 0.94 at frame 2 to 0.19 at frame 26.
// One at distance 0 throughout adds up to about 7.3, well past CORNERED.
float DangerOf(const std::vector<Threat>& threats, rt::Vec2 place, rt::Vec2 step) {
  float danger = 0;
  for (int frame = 2; frame <= FORESIGHT_FRAMES; frame += 2) {
    const rt::Vec2 ahead = place + step * static_cast<float>(std::min(frame, MOVE_FRAMES));
    const float urgency = 1 - static_cast<float>(frame) / (FORESIGHT_FRAMES + 6);
    for (const Threat& threat : threats) {
      const float nearness =
          1 - threat.body->DistanceFrom(ahead, static_cast<float>(frame)) / threat.clearance;
      if (nearness > 0) danger += nearness * nearness * urgency;
    }
  }
  return danger;
}

void TiltStick(Driver& driver, int pad, rt::PadAxis x, rt::PadAxis y, rt::Vec2 tilt) {
  driver.platform.input.Tilt(pad, x, tilt.x);
  driver.platform.input.Tilt(pad, y, tilt.y);
}

void Release(Driver& driver, int pad) {
  TiltStick(driver, pad, rt::PadAxis::LeftX, rt::PadAxis::LeftY, {});
  TiltStick(driver, pad, rt::PadAxis::RightX, rt::PadAxis::RightY, {});
}

/// The right stick for a control type that faces where it points, or for one that turns.
rt::Vec2 AimStick(const ObjectPlayer& craft, rt::Vec2 direction) {
  const PlayerInfo::InputType type = PlayerInfo::inputType();
  if (type == PlayerInfo::InputType::TypeC || type == PlayerInfo::InputType::TypeD)
    return rt::Normalized(direction);
  constexpr float FULL_TURN_ERROR = 10;
  // An error of 5 tilts the stick halfway and one of 10 or more fully; TypeB mirrors the sign.
  const float error = rt::AngleBetween(craft.angle().z, ObjectBase::GetAngle({direction, 0}));
  return {rt::Clamp(error / FULL_TURN_ERROR, -1, 1) * (type == PlayerInfo::InputType::TypeB ? -1.0F : 1.0F),
          0};
}

void HideEnemiesFromShots(const Field& field) {
  for (const Field::Body& body : field.enemyShots) {
    const ObjectShot* shot = body.collider ? body.collider->object().As<ObjectShot>() : nullptr;
    if (shot && shot->isBreakable()) body.collider->enabled(false);
  }
  for (const rt::Ref<ObjectCharacter> character : ObjectCharacter::listEnableChara) {
    if (!character || character->isCraft()) continue;
    character->object().ForEachInChildren<rt::Collider>([&](rt::Collider& collider) {
      // Child colliders may belong to another character, so only this one's own are switched off.
      if (ObjectCharacter::OfCollider(collider) == character.get()) collider.enabled(false);
    });
  }
}

}  // namespace

void Pilot::TakeOver(Driver& driver) { field = &driver.agent<Field>(); }

void Pilot::LetGo(Driver& driver) {
  // Without the field BeforeFrame returns at once, so the sticks centred here are not tilted
  // again.
  field = nullptr;
  for (const int pad : {1, 2}) Release(driver, pad);
}

void Pilot::BeforeFrame(Driver& driver) {
  if (!field) return;
  if (isPacifist) HideEnemiesFromShots(*field);
  for (const int pad : {1, 2}) {
    const rt::Ref<ObjectPlayer> craft = ObjectPlayer::Of(pad == 2);
    if (craft && !rt::Input::IsPadConnected(pad)) driver.platform.input.Connect(pad);
    // Stopped time, a craft that is not in play or a missing play field centres the sticks rather
    // than leaving the last tilt.
    if (craft && craft->isPlay() && rt::Time::scale() > 0 && PlayField::root()) {
      Fly(driver, *craft, pad);
    } else {
      Release(driver, pad);
    }
  }
}

void Pilot::Fly(Driver& driver, ObjectPlayer& craft, int pad) const {
  // Renewed frame by frame, so that it ends as soon as the pilot lets go.
  if (!isMortal && !craft.isInvincible()) craft.Invincible(0, false);

  const rt::Vec2 place(craft.pos());
  const Field::Body* target = ChooseTarget(place);
  float danger = 0;
  // Sets danger as well, which the option attack below depends on.
  const rt::Vec2 move = ChooseMove(place, ChooseGoal(place, target, pad), danger);
  TiltStick(driver, pad, rt::PadAxis::LeftX, rt::PadAxis::LeftY, move);

  rt::Vec2 aim;
  if (target) {
    // Leads the target by the time a shot needs: 30 units take 10 frames, so a target moving 0.5
    // units a frame is aimed at 5 units ahead.
    const float flightFrames = glm::distance(place, target->place) / SHOT_STEP;
    aim = AimStick(craft, target->place + target->velocity * flightFrames - place);
  }
  TiltStick(driver, pad, rt::PadAxis::RightX, rt::PadAxis::RightY, aim);

  // Without enough energy the attack would cost gems. Against a strong enemy it keeps one in hand.
  const int attacks = craft.optionEnergy() / std::max(craft.bomb_cost(), 1);
  const bool isWorthIt = target && IsStrong(*target) && attacks > 1;
  if (attacks > 0 && !craft.isCoolTimeOption() && (danger > CORNERED || isWorthIt) &&
      rt::Time::frame() % 4 == 0) {
    driver.platform.input.Press(pad, rt::PadButton::RightShoulder);
  }
}

const Field::Body* Pilot::ChooseTarget(rt::Vec2 place) const {
  const Field::Body* best = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const Field::Body& enemy : field->enemies) {
    const ObjectCharacter* character = enemy.character.get();
    if (!character || character->isInvincible() || character->life <= 0) continue;
    if (enemy.framesInSight < REACTION_FRAMES) continue;
    if (const float distance = enemy.DistanceFrom(place); distance < nearest) {
      nearest = distance;
      best = &enemy;
    }
  }
  return best;
}

rt::Vec2 Pilot::ChooseGoal(rt::Vec2 place, const Field::Body* target, int pad) const {
  // The first item in the list that qualifies wins, even if another is nearer.
  for (const rt::Vec2& item : field->items) {
    if (glm::distance(item, place) < ITEM_REACH && Field::Contains(item, ROOMY_SCALE)) return item;
  }
  const rt::Vec2 home = HOMES[pad - 1];
  if (!target) return home;
  // At a distance from the target, on the side where there is room.
  const rt::Vec2 away = rt::Normalized(rt::Mix(place, home, 0.5F) - target->place);
  // At 50 units from the target the factor is -20 and draws the craft in; at 20 units it is 10 and
  // pushes it back.
  const rt::Vec2 goal = place + away * (FIRING_RANGE - target->DistanceFrom(place));
  const rt::Vec2 eased = rt::Mix(goal, home, IsStrong(*target) ? 0.1F : 0.6F);
  return Field::Contains(eased, ROOMY_SCALE) ? eased : home;
}

rt::Vec2 Pilot::ChooseMove(rt::Vec2 place, rt::Vec2 goal, float& danger) const {
  std::vector<Threat> threats;
  const auto consider = [&](const std::vector<Field::Body>& bodies, float clearance) {
    for (const Field::Body& body : bodies) {
      if (body.DistanceFrom(place) < SIGHT) threats.push_back({&body, clearance});
    }
  };
  consider(field->enemyShots, SHOT_CLEARANCE);
  consider(field->enemies, BODY_CLEARANCE);

  rt::Vec2 best;
  float lowestCost = std::numeric_limits<float>::max();
  const auto weigh = [&](rt::Vec2 tilt) {
    const rt::Vec2 step = tilt * FULL_TILT_STEP;
    const rt::Vec2 end = place + step * float{MOVE_FRAMES};
    const float distance = glm::distance(end, goal);
    // Distance alone is the least a move can cost, so one that cannot win skips the danger sum.
    // Staying put is exempt from the bounds test, which leaves a choice even outside the reachable
    // area.
    if (distance >= lowestCost || (tilt != rt::Vec2(0) && !Field::Contains(end, REACHABLE_SCALE))) return;
    const float risk = DangerOf(threats, place, step);
    if (const float cost = distance + risk * DANGER_WEIGHT; cost < lowestCost) {
      lowestCost = cost;
      best = tilt;
      danger = risk;
    }
  };
  // Weighed first, so that a tie goes to staying put.
  weigh({});
  for (const float tilt : TILTS) {
    for (int i = 0; i < DIRECTIONS; ++i)
      weigh(rt::Vec2(ObjectBase::GetVector(360.0F * static_cast<float>(i) / DIRECTIONS)) * tilt);
  }
  return best;
}

}  // namespace playtest
