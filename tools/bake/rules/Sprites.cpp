#include <set>

#include "bake/Error.h"
#include "bake/Files.h"
#include "bake/Job.h"
#include "bake/rules/Rules.h"

namespace bake {

namespace {

std::string Rasterise(Job& job, const std::string& svg, const Node* cause = nullptr) {
  const std::string drawing = job.Scratch("sprite.svg");
  const std::string picture = job.Scratch("sprite.png");
  WriteFile(drawing, svg);
  job.Run({"rsvg-convert", "--format=png", "--output", picture, drawing}, cause);
  return ReadFile(picture).value();
}

/// The sheet's drawing with each ${placeholder} replaced by the sprite's value, else by the default.
std::string FillIn(const Node& sheet, const Node& sprite) {
  const std::string& pattern = sheet.Require("svg").Text();
  std::string svg;
  std::set<std::string> used;
  size_t done = 0;
  for (size_t open; (open = pattern.find("${", done)) != std::string::npos;) {
    const size_t close = pattern.find('}', open);
    if (close == std::string::npos) sheet["svg"].Fail("a '${' is never closed");
    const std::string name = pattern.substr(open + 2, close - open - 2);
    const Node& value = sprite[name] ? sprite[name] : sheet["defaults"][name];
    if (!value && name != "name") sprite.Fail("no value for ${" + name + "}");
    svg += pattern.substr(done, open - done) + (value ? value.Text() : sprite.key());
    used.insert(name);
    done = close + 1;
  }
  for (const Node& value : sprite.Entries()) {
    if (!used.contains(value.key())) value.Fail("the drawing has no ${" + value.key() + "}");
  }
  return svg + pattern.substr(done);
}

}  // namespace

void BakeSprite(Job& job) { job.Write(job.stem + ".png", Rasterise(job, job.ReadSource())); }

void BakeSpriteSheet(Job& job) {
  const Node sheet = job.ParseSource();
  sheet.AllowKeys("svg defaults sprites");
  for (const Node& sprite : sheet.Require("sprites").Entries()) {
    job.Write(job.stem + "/" + OutputName(sprite) + ".png", Rasterise(job, FillIn(sheet, sprite), &sprite));
  }
}

}  // namespace bake
