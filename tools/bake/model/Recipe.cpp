/*
 * Builds the meshes of a recipe from its node tree. The constructor loads the shared palette, then
 * Declare gathers colours and named shapes from the recipe and its libraries. Build walks the tree
 * through BuildList, BuildShape, BuildCopy and BuildForm, which returns to BuildList for groups
 * and named shapes. On the way down, each shape and each copy gets a reader of its own with forked
 * dice, so its draws do not disturb its siblings.
 */
#include "bake/model/Recipe.h"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <stdexcept>

#include "bake/Job.h"
#include "bake/model/Copies.h"
#include "bake/model/Shapes.h"
#include "bake/model/Surface.h"

namespace bake {

namespace {

constexpr char PALETTE_FILE[] = "Model/palette.yaml";
constexpr size_t MAX_FACES = 500000;
constexpr char COMMON_KEYS[] =
    "at rotate scale stand color top belly shade glow colors paint windows jitter repeat grid scatter radial "
    "plant mirror shadow seed";
constexpr char WING_KEYS[] = "chord sweep dihedral thickness tip stripe";

// The options are the keys a kind allows besides COMMON_KEYS. A null build leaves the kind to
// BuildForm, which handles "group" and "use" itself.
struct Kind {
  const char* name;
  const char* options;
  Mesh (*build)(const Node& value, const Node& shape, Reader& read);
};

constexpr Kind KINDS[] = {
    {"group", "", nullptr},
    {"use", "", nullptr},
    {"loft", "profile symmetric axis smooth", shapes::Loft},
    {"wing", WING_KEYS, shapes::Wing},
    {"fin", WING_KEYS, shapes::Fin},
    {"tube", "radius sides smooth", shapes::Tube},
    {"box", "bevel taper shift axis", shapes::Box},
    {"extrude", "height symmetric bevel taper shift axis", shapes::Extrude},
    {"lathe", "sides axis smooth loop", shapes::Lathe},
    {"cylinder", "sides bevel taper shift axis", shapes::Cylinder},
    {"cone", "sides axis", shapes::Cone},
    {"sphere", "sides rings axis", shapes::Sphere},
    {"dome", "sides rings axis", shapes::Dome},
    {"torus", "sides rings axis", shapes::Torus},
    {"panel", "facing twoSided symmetric", shapes::Panel},
    {"disc", "facing twoSided sides hole", shapes::Disc},
    {"terrain", "height cell hills ridged floor valley levels cliff", shapes::Terrain},
    {"rock", "detail rough", shapes::Rock},
    {"cloud", "detail puffs", shapes::Cloud},
};

// Takes the first kind in table order whose key is present. The key list that BuildShape then
// passes to AllowKeys names that kind alone, so a second kind in the same shape is not among the
// allowed keys.
const Kind& KindOf(const Node& shape) {
  for (const Kind& kind : KINDS) {
    if (shape[kind.name]) return kind;
  }
  std::string names;
  for (const Kind& kind : KINDS) names += std::string(" ") + kind.name;
  shape.Fail("a shape needs one of:" + names);
}

void Mirror(Mesh& mesh, const Node& axes) {
  // Each letter doubles everything gathered so far, so "xz" ends with four images.
  for (char letter : axes.Text()) {
    if (letter < 'x' || letter > 'z') axes.Fail("expected axes, such as x or xz");
    Mat4 flip(1);
    flip[letter - 'x'] *= -1;
    Mesh image = mesh;
    image.Transform(flip);
    mesh.Append(std::move(image));
  }
}

}  // namespace

Recipe::Recipe(Job& job) : job(job) {
  // The source must go in first, because root() is the front of this list.
  files.push_back(job.ParseSource());
  root().AllowKeys("include colors shapes model parts");
  if (const std::optional<std::string> text = job.Read(PALETTE_FILE)) {
    Reader{&palette, Dice()}.AddColors(Node::Parse(PALETTE_FILE, *text), palette);
  }
  Declare(root());
}

void Recipe::Declare(const Node& file) {
  // Includes come first, so that the file's own colours and shapes replace those of its libraries
  // under the same name.
  for (const Node& name : file["include"].Items()) Include(name);
  Reader{&palette, Dice()}.AddColors(file["colors"], palette);
  // Keeps the address of a node inside `files`. That is a list, so later includes do not move it.
  for (const Node& shape : file["shapes"].Entries()) namedShapes[shape.key()] = &shape;
}

void Recipe::Include(const Node& name) {
  const std::string path = name.Text() + ".shapes.yaml";
  // Marking the path before reading it ends circular includes and loads a shared library once.
  if (!included.insert(path).second) return;
  const std::optional<std::string> text = job.Read(path);
  if (!text) name.Fail("there is no " + path);
  const Node& library = files.emplace_back(Node::Parse(path, *text));
  library.AllowKeys("include colors shapes");
  Declare(library);
}

Mesh Recipe::Build(const Node& shapes) {
  Mesh mesh = BuildList(shapes, {&palette, Dice()});
  if (mesh.faces.empty()) shapes.Fail("the model is empty");
  for (const Face& face : mesh.faces) {
    for (const Corner& corner : face.corners) {
      // A NaN or infinite part in either the position or the normal makes the dot product
      // non-finite, so one test covers both.
      if (!std::isfinite(glm::dot(corner.position, face.normal)))
        shapes.Fail("a shape has no size, or an endless one");
    }
  }
  return mesh;
}

Mesh Recipe::BuildList(const Node& shapes, const Reader& outer) {
  Mesh mesh;
  Ground ground{mesh};
  if (shapes.IsMap()) return BuildShape(shapes, 0, ground, outer);
  int index = 0;
  for (const Node& shape : shapes.Items()) {
    mesh.Append(BuildShape(shape, index, ground, outer));
    if (index++ == 0) ground.soilFaces = mesh.faces.size();
  }
  return mesh;
}

Mesh Recipe::BuildShape(const Node& shape, int index, const Ground& ground, Reader read) {
  const Kind& kind = KindOf(shape);
  shape.AllowKeys(std::string(kind.name) + " " + kind.options + " " + COMMON_KEYS);
  // Without a seed the index in the list serves, so siblings differ, and moving a shape within its
  // list changes its random values.
  read.dice = read.dice.Fork(read.Count(shape["seed"], index, 0, 1000000));

  // Each copy is built anew, so that its random values are its own.
  Mesh mesh;
  int number = 0;
  for (const Mat4& place : Placements(shape, read)) {
    try {
      Mesh copy = BuildCopy(shape, {read.palette, read.dice.Fork(number++)});
      copy.Transform(place);
      if (!shape["plant"] || Plant(copy, ground, shape["plant"], read)) mesh.Append(std::move(copy));
    } catch (const std::invalid_argument& fault) {
      shape.Fail(fault.what());
    }
    if (mesh.faces.size() > MAX_FACES) shape.Fail("too many faces");
  }
  // Comes before the shadow, so that the mirrored images cast one too.
  if (shape["mirror"]) Mirror(mesh, shape["mirror"]);
  if (shape["shadow"]) AddShadow(mesh, shape["shadow"], read);
  return mesh;
}

Mesh Recipe::BuildCopy(const Node& shape, Reader read) {
  // Must live until the copy is finished, as the reader's palette points here once the shape has
  // colours of its own.
  Palette ownColors;
  read.AddColors(shape["colors"], ownColors);
  Mesh mesh = BuildForm(shape, read);
  for (const Node& marking : shape["paint"].Items()) PaintMarking(mesh, marking, read);

  const Vec3 scale = read.Triple(shape["scale"], Vec3(1));
  if (scale.x * scale.y * scale.z == 0) shape["scale"].Fail("a scale cannot be 0");
  if (shape["scale"]) mesh.Transform(glm::scale(Mat4(1), scale));
  // Follows the scaling, so that panes keep their stated size, and comes before the rotation, so
  // that walls are judged while the shape is still upright.
  if (shape["windows"]) AddWindows(mesh, shape["windows"], read);
  if (shape["stand"].Flag()) mesh.Move({0, -mesh.bounds().min.y, 0});
  if (shape["rotate"].IsText()) shape["rotate"].Fail("expected [x, y, z]");
  if (shape["rotate"]) mesh.Transform(Rotation(read.Triple(shape["rotate"])));
  // Follows the rotation, so that top, belly and gradient go by the direction that is up
  // afterwards.
  ApplyColors(mesh, shape, read);
  mesh.Move(read.Triple(shape["at"]));
  return mesh;
}

Mesh Recipe::BuildForm(const Node& shape, Reader& read) {
  const Kind& kind = KindOf(shape);
  const Node& value = shape[kind.name];
  Mesh mesh = kind.build     ? kind.build(value, shape, read)
              : shape["use"] ? BuildNamed(value, read)
                             : BuildList(value, read);
  if (shape["jitter"]) Jitter(mesh, read.Triple(shape["jitter"]), read.dice);
  // Faces that were just made, by a builder or by Jitter, need a grain; otherwise groups and named
  // shapes keep what their parts drew. The -1 lies outside the seeds, 0 and up, that the parts
  // fork with.
  if (kind.build || shape["jitter"]) {
    Dice grains = read.dice.Fork(-1);
    for (Face& face : mesh.faces) face.grain = grains.Between(-1, 1);
  }
  return mesh;
}

Mesh Recipe::BuildNamed(const Node& name, const Reader& read) {
  const auto found = namedShapes.find(name.Text());
  if (found == namedShapes.end()) name.Fail("unknown shape '" + name.Text() + "'");
  // Holds the shapes being built at this moment, so one that reaches itself through others fails
  // here instead of recursing without end.
  if (!inUse.insert(found->second).second) name.Fail("'" + name.Text() + "' uses itself");
  Mesh mesh = BuildList(*found->second, read);
  inUse.erase(found->second);
  return mesh;
}

}  // namespace bake
