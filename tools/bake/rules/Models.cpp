/*
 * Builds the meshes of one recipe and writes each as a GLB file, with its triangle count and
 * extent as the summary.
 */
#include <fmt/core.h>

#include "bake/Job.h"
#include "bake/model/Glb.h"
#include "bake/model/Recipe.h"
#include "bake/rules/Rules.h"

namespace bake {

namespace {

void WriteModel(Job& job, const std::string& name, const Mesh& mesh) {
  const auto [low, high] = mesh.bounds();
  job.Write(name + ".glb", EncodeGlb(mesh),
            fmt::format("{} triangles, x {:.1f}..{:.1f}, y {:.1f}..{:.1f}, z {:.1f}..{:.1f}",
                        mesh.triangleCount(), low.x, high.x, low.y, high.y, low.z, high.z));
}

}  // namespace

void BakeModel(Job& job) {
  Recipe recipe(job);
  const Node& root = recipe.root();
  if (!root["model"] && !root["parts"]) root.Fail("a recipe needs 'model' or 'parts'");
  if (root["model"]) WriteModel(job, job.stem, recipe.Build(root["model"]));
  // A recipe may hold both kinds: for the stem `ship`, the model becomes `ship.glb` and a part
  // `wing` becomes `ship/wing.glb`.
  for (const Node& part : root["parts"].Entries())
    WriteModel(job, job.stem + "/" + OutputName(part), recipe.Build(part));
}

}  // namespace bake
