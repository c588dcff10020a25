/*
 * Spawns enemies from a stage's timetable so that their movement can be watched outside the stage.
 * The typed file name selects the schedule, which is sorted by time when loaded; the typed index
 * then selects a record in that order. Spawning joins the record with its pattern, template, shot
 * row and curve, and remembers the new enemy in `nowEnemy`. Each frame copies that enemy's
 * progress into two figures, which the panel prints.
 */
#include "enemies/devtools/EnemyAnimationEdit.h"

#include "core/data/ScriptableObject_StageEX.h"
#include "core/data/Scriptableobject_Shot.h"
#include "enemies/enemies/EnemyParameter.h"
#include "runtime/host/Strings.h"
#include "runtime/render/Picture.h"
#include "runtime/ui/Gui.h"
#include "stage/timeline/BezierCurve.h"

namespace {

constexpr rt::Vec2 PANEL_SCREEN_SIZE{600, 480};
constexpr float ROW_GAP = 15;
constexpr float COLUMN_GAP = 20;

}  // namespace

void EnemyAnimationEdit::Describe(rt::Type<EnemyAnimationEdit>& type) {
  RT_FIELDS(type, EnemyParent, FileID, EnemyID, FormationNum, nowEnemy);
  RT_OPERATIONS(type, LoadFile, Spawn);
}
RT_REGISTER(EnemyAnimationEdit);
RT_REGISTER(EnemyAnimation);

void EnemyAnimationEdit::OnCreate() {
  enemyShotData = rt::Resources::Load<Scriptableobject_Shot>(Scriptableobject_Shot::ENEMY_TABLE);
  // A missing file is passed over in silence here, while the Reload button goes through
  // `LoadFile`, which logs it.
  TryLoadFile();
}

void EnemyAnimationEdit::OnFrame() {
  if (!nowEnemy) return;
  seek = nowEnemy->Seek();
  elapsedTime = nowEnemy->ElapsedTime();
}

void EnemyAnimationEdit::OnDrawGui() {
  namespace Gui = rt::Gui;
  // The layout is written for 600 by 480 and stretched to the picture; at 1200 by 960 everything
  // is twice as large.
  Gui::Scale(rt::Picture::size() / PANEL_SCREEN_SIZE);
  Gui::BeginRow();

  Gui::BeginColumn();
  FileID = Gui::TextField(FileID);
  if (Gui::Button("Reload")) LoadFile();
  Gui::Space(ROW_GAP);
  EnemyID = Gui::TextField(EnemyID);
  const std::optional<int> index = rt::ParseInt(EnemyID);
  // The button stands first in the condition because the call also draws it; with `index` first it
  // would vanish while the text is not a number.
  if (Gui::Button("Spawn") && index) Spawn(*index);
  Gui::Space(ROW_GAP);
  Gui::Label("Num");
  FormationNum = Gui::TextField(FormationNum);
  const std::optional<int> count = rt::ParseInt(FormationNum);
  if (Gui::Button("SpawnFormation") && index && count) Start(SpawnFormation(*index, *count));
  Gui::End();

  Gui::Space(COLUMN_GAP);
  Gui::BeginColumn();
  Gui::Label("Seek");
  // The answer is dropped, so typing here changes nothing.
  Gui::TextField(fmt::format("{}", seek));
  Gui::Space(ROW_GAP);
  Gui::Label("Time");
  Gui::TextField(fmt::format("{}", elapsedTime));
  Gui::End();

  Gui::End();
}

void EnemyAnimationEdit::LoadFile() {
  if (!TryLoadFile()) rt::LogError("Not found stage data : STAGE_{0}", FileID);
}

bool EnemyAnimationEdit::TryLoadFile() {
  const auto loaded =
      rt::Resources::Load<ScriptableObject_StageEX>(fmt::format("Data/Stage/STAGE_{0}", FileID));
  if (!loaded) return false;
  // Sorting gives the indexes their meaning and keeps the gaps that `SpawnFormation` waits for
  // from being negative.
  loaded->SortByTime();
  stageData = loaded;
  return true;
}

bool EnemyAnimationEdit::HasRecord(int index) const {
  return stageData && index >= 0 && index < std::ssize(stageData->stageEnemyData);
}

void EnemyAnimationEdit::Spawn(int index) {
  if (!HasRecord(index)) return;
  const EnemyParameter::Record record = stageData->stageEnemyData[index];
  const EnemyParameter::Pattern pattern = stageData->FindPattern(record->animationPattern);
  if (!pattern) return;

  const rt::Ref<rt::Object> prefab = rt::Resources::LoadTemplate(record->templatePath());
  // This has to hold before `setData` is indexed below.
  const bool hasShot =
      enemyShotData && record->shotID >= 0 && record->shotID < std::ssize(enemyShotData->setData);
  if (!Require(prefab != nullptr, "objectPrefab", "no template") ||
      !Require(hasShot, "shotID", "out of range"))
    return;

  // The enemy gets its own copy of the curve object; a pattern without a curve passes null.
  const rt::Ref<BezierCurve> path =
      pattern->moveCurve ? pattern->moveCurve->object().Copy().Get<BezierCurve>() : nullptr;
  nowEnemy = EnemyParameter::Spawn(prefab->Copy(), EnemyParent, record, pattern,
                                   enemyShotData->setData[record->shotID], path);
}

rt::Routine EnemyAnimationEdit::SpawnFormation(int start, int count) {
  // With start 3 and count 2 this spawns records 3 and 4. The range is tested again after each
  // wait, because a reload in the meantime may have put a shorter schedule in place.
  for (int index = start; index - start < count && HasRecord(index); ++index) {
    Spawn(index);
    if (!HasRecord(index + 1)) break;
    const auto& records = stageData->stageEnemyData;
    // The wait is the gap between neighbours, not an absolute time: records at 2 and 3.5 seconds
    // lie 1.5 seconds apart, whenever the formation was started.
    co_await rt::Seconds(records[index + 1]->spawnTime - records[index]->spawnTime);
  }
}
