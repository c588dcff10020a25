/*
 * Picks the baking function for a source by the end of its name, and holds the plain rules that
 * copy, check or skip a file.
 */
#include "bake/rules/Rules.h"

#include "bake/Job.h"

namespace bake {

namespace {

void Copy(Job& job) { job.Write(job.source, job.ReadSource()); }
void CheckYaml(Job& job) { job.ParseSource(); }
void Skip(Job&) {}

// Parses first, so a file on which parsing throws is not written.
void CopyYaml(Job& job) {
  CheckYaml(job);
  Copy(job);
}

// The first match wins.
constexpr Rule RULES[] = {
    {".model.yaml", BakeModel},
    {".shapes.yaml", CheckYaml},
    {"Model/palette.yaml", CheckYaml},
    {".sprites.yaml", BakeSpriteSheet},
    {".sounds.yaml", BakeSounds},
    {".schedule.yaml", BakeSchedule},
    {".waves.yaml", BakeWaveLibrary},
    {".yaml", CopyYaml},
    {".svg", BakeSprite},
    {".abc", BakeMusic},
    {".md", Skip},
    // Finished files, which can stand in for any recipe.
    {".glb", Copy},
    {".png", Copy},
    {".ogg", Copy},
    {".wav", Copy},
    {".json", Copy},
    {".txt", Copy},
};

}  // namespace

// The result points into the static table, so it stays valid and must not be freed. `a.waves.yaml`
// stops at `.waves.yaml` and never reaches `.yaml`.
const Rule* FindRule(std::string_view source) {
  for (const Rule& rule : RULES) {
    if (source.ends_with(rule.suffix)) return &rule;
  }
  return nullptr;
}

}  // namespace bake
