/*
 * Sets up a bare copy of a template, or a row of meshes, on one stand and photographs it with
 * three cameras that share a picture. The call operator leads: it fills the stand while that is
 * inactive, switches it on, lets some frames pass and collects the points that enclose what is
 * drawn. Each camera is then backed away until those points fit, and one more frame draws the
 * views before the picture is saved.
 */
#include "playtest/ModelViewer.h"

#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "runtime/assets/Content.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Mesh.h"
#include "runtime/render/MeshRenderer.h"
#include "runtime/scene/Object.h"

namespace playtest {
namespace {

struct Panel {
  rt::Rect viewport;
  rt::Vec3 angles;
  rt::Color background;
};

// The viewports are fractions that tile the picture: the left one takes 0.6 of the width at full
// height, and the right 0.4 is split at a height of 0.36.
constexpr std::array<Panel, 3> PANELS{{
    {{0, 0, 0.6F, 1}, {32, 140, 0}, {0.2F, 0.24F, 0.3F, 1}},
    {{0.6F, 0.36F, 0.4F, 0.64F}, {90, 0, 0}, {0.1F, 0.19F, 0.26F, 1}},
    {{0.6F, 0, 0.4F, 0.36F}, {4, 90, 0}, {0.42F, 0.47F, 0.53F, 1}},
}};

constexpr float FIELD_OF_VIEW = 20;
// Leaves a tenth of extra room, both around the subject and between parts in a row.
constexpr float MARGIN = 1.1F;
constexpr int FRAMES_FOR_PARTICLES = 10;
constexpr std::string_view MODEL_SUFFIX = ".glb";

/// Rebuilds the active part of a tree with nothing but its renderers.
void CopyLooks(const rt::Object& source, rt::Object& parent) {
  rt::Object& copy = rt::Object::Create(source.name(), parent.transform());
  copy.transform().localPosition(source.transform().localPosition());
  copy.transform().localRotation(source.transform().localRotation());
  copy.transform().localScale(source.transform().localScale());
  source.ForEach<rt::Renderer>([&](const rt::Renderer& renderer) {
    if (!renderer.enabled()) return;
    // Added by its runtime type and filled field by field, so any kind of renderer can be copied
    // without naming it here.
    rt::Component& twin = copy.Add(renderer.typeInfo());
    for (const rt::FieldInfo& field : renderer.typeInfo().fields)
      field.codec->assign(field.In(&twin), field.In(&renderer));
  });
  for (const rt::Transform& child : source.transform().children()) {
    // Only children are tested, so the root is copied even when it is inactive itself.
    if (child.object().active()) CopyLooks(child.object(), copy);
  }
}

/// A template for the play field has its top towards -z, where a model has it towards +y.
bool LiesInPlayField(const rt::Object& root) {
  const auto model = root.GetInChildren<rt::MeshRenderer>();
  // The first mesh decides. Without one the template counts as made for the play field; otherwise
  // its top must point within 60 degrees of -z.
  return !model || model->transform().up().z < -0.5F;
}

/// Points in the world that enclose all that is drawn.
std::vector<rt::Vec3> Outline(const rt::Object& stand) {
  std::vector<rt::Vec3> points;
  stand.ForEachInChildren<rt::Renderer>([&](const rt::Renderer& renderer) {
    const rt::Bounds box = renderer.WorldBounds();
    if (box.empty()) return;
    if (const auto* model = dynamic_cast<const rt::MeshRenderer*>(&renderer)) {
      // Vertices fit more closely than the corners of a box, which may lie far outside a turned
      // model.
      for (const rt::Vec3& vertex : model->mesh->positions())
        points.push_back(renderer.transform().PointToWorld(vertex));
      return;
    }
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit picks min or max on one axis: corner 5 takes the largest x, the smallest y and
      // the largest z.
      points.push_back(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    }
  });
  return points;
}

/// Backs the camera away along its line of sight until every point is in its picture.
void Frame(rt::Camera& camera, const std::vector<rt::Vec3>& points) {
  rt::Transform& eye = camera.transform();
  rt::Bounds box;
  // Only turned, not moved, so the box is measured along the camera's axes wherever the camera
  // stands.
  for (const rt::Vec3& point : points) box.Include(eye.DirectionToLocal(point));
  // Half the picture's extent per unit of depth, less the margin. Vertically that is tan(10°) /
  // 1.1, about 0.16, so a point 1 above the axis needs a depth of about 6.2.
  const rt::Vec2 slope = rt::Vec2(camera.aspect(), 1) * std::tan(FIELD_OF_VIEW / 2 * rt::TO_RADIANS) / MARGIN;
  // Starts outside the box, so the near plane stays in front of the camera even for a long, thin
  // subject.
  float distance = box.halfSize().z * MARGIN;
  for (const rt::Vec3& point : points) {
    const rt::Vec3 local = eye.DirectionToLocal(point) - box.center();
    // A point's depth is the distance plus its local z, so points nearer to the camera need more
    // distance.
    const rt::Vec2 needed = glm::abs(rt::Vec2(local)) / slope - local.z;
    distance = std::max({distance, needed.x, needed.y});
  }
  eye.position(eye.DirectionToWorld(box.center() - rt::FORWARD * distance));
  camera.nearClip = (distance - box.halfSize().z) / 2;
  camera.farClip = (distance + box.halfSize().z) * 2;
}

}  // namespace

void ModelViewer::Exhibit(rt::Object& stand) const {
  if (const auto root = rt::Resources::LoadTemplate(resource)) {
    CopyLooks(*root, stand);
    if (LiesInPlayField(*root)) stand.transform().localAngles({90, 0, 0});
    return;
  }
  std::vector<std::string> files = rt::Content::List(resource + "/");
  // A single model goes through the same loop as a folder of parts; a name that loads nothing is
  // skipped there.
  files.push_back(resource + std::string(MODEL_SUFFIX));
  float rowEnd = 0;
  for (std::string_view file : files) {
    if (!file.ends_with(MODEL_SUFFIX)) continue;
    file.remove_suffix(MODEL_SUFFIX.size());
    const auto mesh = rt::Resources::Load<rt::Mesh>(file);
    if (!mesh || mesh->bounds().empty()) continue;
    // Parts lie about origins of their own, so they stand side by side.
    rt::Object& part = rt::Object::Create(mesh->assetName(), stand.transform());
    part.Add<rt::MeshRenderer>().mesh = mesh;
    // Puts the part's left edge at rowEnd. With x from -2 to 2, the first part moves right by 2
    // and rowEnd becomes 4.4.
    part.transform().localPosition(rt::RIGHT * (rowEnd - mesh->bounds().min.x));
    rowEnd += 2 * mesh->bounds().halfSize().x * MARGIN;
  }
}

void ModelViewer::operator()(Driver& driver) const {
  rt::Object& stand = rt::Object::Create("Stand");
  stand.active(false);
  Exhibit(stand);
  stand.active(true);
  driver.Step(FRAMES_FOR_PARTICLES);

  const std::vector<rt::Vec3> points = Outline(stand);
  if (points.empty()) throw Failure("{} is no template or model, or draws nothing", resource);
  for (const Panel& panel : PANELS) {
    auto& camera = rt::Object::Create("Camera").Add<rt::Camera>();
    camera.viewport = panel.viewport;
    camera.background = panel.background;
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.transform().localAngles(panel.angles);
    // Needs the viewport and the angles set, as it uses the camera's aspect and direction.
    Frame(camera, points);
  }
  driver.Step();

  std::string file = resource + ".png";
  // Keeps all pictures in one folder: a/b becomes a_b.png.
  std::ranges::replace(file, '/', '_');
  driver.SavePicture(file);
  rt::Bounds box;
  for (const rt::Vec3& point : points) box.Include(point);
  const rt::Vec3 size = box.max - box.min;
  // All three cameras draw the stand, so the count is divided to give the triangles of one view.
  driver.out << fmt::format("{}: {:.1f} wide, {:.1f} high, {:.1f} long; {} triangles\n", file, size.x, size.y,
                            size.z, driver.platform.display.counts.triangles / PANELS.size());
}

}  // namespace playtest
