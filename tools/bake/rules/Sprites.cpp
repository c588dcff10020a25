/*
 * Turns SVG drawings into PNG pictures, either a single file or a sheet that makes a picture per
 * sprite from one shared drawing. For a sheet, a Filler replaces the placeholders for each sprite,
 * and the result goes through the same Rasterise step as a single file. When a sheet extends
 * another, the drawing and the list of sprites come from that other file, and the baked file gives
 * only defaults.
 */
#include <set>

#include "bake/Error.h"
#include "bake/Files.h"
#include "bake/Job.h"
#include "bake/rules/Rules.h"

namespace bake {

namespace {

// Every call uses the same two scratch names, so the picture is read back before the next sprite
// overwrites it.
std::string Rasterise(Job& job, const std::string& svg, const Node* cause = nullptr) {
  const std::string drawing = job.Scratch("sprite.svg");
  const std::string picture = job.Scratch("sprite.png");
  WriteFile(drawing, svg);
  job.Run({"rsvg-convert", "--format=png", "--output", picture, drawing}, cause);
  return ReadFile(picture).value();
}

constexpr int MAX_NESTING = 8;

/// Fills in one sprite of a sheet. `variant` is the file being baked: the sheet itself, or one that extends
/// it.
class Filler {
 public:
  Filler(const Node& sheet, const Node& variant, const Node& sprite)
      : sheet(sheet), variant(variant), sprite(sprite) {}

  // Expansion has to come first, as it fills `used`. A value of the sprite that was never looked
  // up is then an error, while unused defaults pass.
  std::string Drawing() {
    std::string svg = Expand(sheet.Require("svg"), 0);
    for (const Node& value : sprite.Entries()) {
      if (!used.contains(value.key())) value.Fail("the drawing has no ${" + value.key() + "}");
    }
    return svg;
  }

 private:
  /// The text with each ${placeholder} replaced by its value, which may hold placeholders in turn.
  std::string Expand(const Node& source, int depth) {
    // The svg is depth 0 and each value lies one deeper, so eight values can nest; a cycle stops
    // at depth 9.
    if (depth > MAX_NESTING) source.Fail("a placeholder stands for itself");
    const std::string& pattern = source.Text();
    std::string text;
    size_t done = 0;
    for (size_t open; (open = pattern.find("${", done)) != std::string::npos;) {
      const size_t close = pattern.find('}', open);
      if (close == std::string::npos) source.Fail("a '${' is never closed");
      text += pattern.substr(done, open - done) + ValueOf(pattern.substr(open + 2, close - open - 2), depth);
      done = close + 1;
    }
    return text + pattern.substr(done);
  }

  // The sprite's own value wins over the variant's defaults, and those over the sheet's. Only
  // `name` can do without, falling back to the sprite's key.
  std::string ValueOf(const std::string& name, int depth) {
    used.insert(name);
    for (const Node* values : {&sprite, &variant["defaults"], &sheet["defaults"]}) {
      if (const Node& value = (*values)[name]) return Expand(value, depth + 1);
    }
    if (name != "name") sprite.Fail("no value for ${" + name + "}");
    return sprite.key();
  }

  const Node& sheet;
  const Node& variant;
  const Node& sprite;
  std::set<std::string> used;
};

Node ReadExtendedSheet(Job& job, const Node& variant) {
  variant.AllowKeys("extends defaults");
  const std::string path = variant["extends"].Text() + ".sprites.yaml";
  const std::optional<std::string> text = job.Read(path);
  if (!text) variant["extends"].Fail("there is no " + path);
  return Node::Parse(path, *text);
}

}  // namespace

void BakeSprite(Job& job) { job.Write(job.stem + ".png", Rasterise(job, job.ReadSource())); }

void BakeSpriteSheet(Job& job) {
  const Node variant = job.ParseSource();
  const Node sheet = variant["extends"] ? ReadExtendedSheet(job, variant) : variant;
  // An extended sheet that has `extends` itself is rejected here, so extending goes one level
  // deep.
  sheet.AllowKeys("svg defaults sprites");
  for (const Node& sprite : sheet.Require("sprites").Entries()) {
    job.Write(job.stem + "/" + OutputName(sprite) + ".png",
              Rasterise(job, Filler(sheet, variant, sprite).Drawing(), &sprite));
  }
}

}  // namespace bake
