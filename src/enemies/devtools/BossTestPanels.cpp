/*
 * Draws two immediate-mode panels for trying out bosses by hand. Both read their own fields, draw
 * them as controls, write the answers straight back, and act in the same pass in which a button
 * reports a press. The turret panel also works outside its drawing: it keeps the turrets aimed at
 * the target each frame, so a shot starts from turrets that already follow it. Both share a
 * difficulty row, which changes the global setting in `PlayerInfo` and not a copy.
 */
#include "enemies/devtools/BossTestPanels.h"

#include "core/data/Scriptableobject_Shot.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Gui.h"
#include "stage/gamestate/PlayerInfo.h"

namespace {

/// Answers the value as the user has left it.
int SliderRow(std::string_view label, int value) {
  constexpr float MOST = 100;
  constexpr float WIDTH = 300;
  rt::Gui::BeginRow();
  rt::Gui::Label(fmt::format("{}{}", label, value));
  const float chosen = rt::Gui::Slider(static_cast<float>(value), 0, MOST, WIDTH);
  rt::Gui::End();
  return rt::ToInt(chosen);
}

void DifficultyRow() {
  // The slider runs to 100 whatever the number of difficulties, so the answer is capped at the
  // last index; 57 ends up as `DIFFICULTY_COUNT - 1`.
  PlayerInfo::difficulty(std::min(SliderRow("difficulty : ", CurrentDifficulty()), DIFFICULTY_COUNT - 1));
}

}  // namespace

void BossActionTest::Describe(rt::Type<BossActionTest>& type) {
  RT_FIELDS(type, bossAnim, anim, text, layer);
}
RT_REGISTER(BossActionTest);

void BossActionTest::OnDrawGui() {
  if (bossAnim || anim) {
    rt::Gui::BeginRow();
    rt::Gui::Label("Animation Name : ");
    text = rt::Gui::TextField(text);
    rt::Gui::End();
  }
  DifficultyRow();
  if (bossAnim && rt::Gui::Button("Play bossAnimator")) bossAnim->AnimatorAnim(layer, text);
  if (!anim) {
    rt::Gui::Label("どちらかにアタッチしてください");
  } else if (rt::Gui::Button("Play Animator")) {
    anim->Play(text, layer);
  }
}

void BossTurretTest::Describe(rt::Type<BossTurretTest>& type) {
  RT_FIELDS(type, turret, shotData, target, bulletArea, id, shotID, startWait);
}
RT_REGISTER(BossTurretTest);

void BossTurretTest::OnFrame() {
  if (target) ForEachSet(turret, &BossTurret::UpdateTurret, target, true, false);
}

/// Names what is missing, and answers whether nothing is.
bool BossTurretTest::DrawReadiness() const {
  // Each gap is tested by itself, without an early return, so the user sees all the missing parts
  // at once.
  if (turret.empty()) rt::Gui::Label("ボスタレットが設定されていません");
  if (!shotData) rt::Gui::Label("弾情報が設定されていません");
  if (!target) rt::Gui::Label("ターゲットが設定されていません");
  if (!bulletArea) rt::Gui::Label("弾格納親オブジェクトが設定されていません");
  return !turret.empty() && shotData && target && bulletArea;
}

void BossTurretTest::OnDrawGui() {
  if (!DrawReadiness()) return;
  id = SliderRow("BossBullet ID : ", id);
  shotID = SliderRow("Bullet ID : ", shotID);
  // The slider works in whole numbers, so a fractional wait loses its fraction as soon as the
  // panel is drawn, even if nobody touches the row.
  startWait = static_cast<float>(SliderRow("start wait : ", rt::ToInt(startWait)));
  DifficultyRow();
  if (!rt::Gui::Button("Shot")) return;
  ForEachSet(turret,
             [this](BossTurret& one) { one.CallShot(id, shotData, shotID, bulletArea, target, startWait); });
}
