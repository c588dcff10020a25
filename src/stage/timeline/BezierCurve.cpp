/*
 * Evaluates a path as a chain of segments between neighbouring points, each straight, quadratic or
 * cubic depending on which handles are set. Measuring is lazy: edits raise a dirty flag, and
 * length() then measures the segments again along with their shares, by which GetPointAt picks a
 * segment. GetPointAtDistance looks up a second table, built by sampling GetPointAt, which the
 * dirty flag alone does not renew.
 */
#include "stage/timeline/BezierCurve.h"

#include "stage/timeline/BezierPoint.h"

namespace {

constexpr int SHARE_RESOLUTION = 10;
constexpr int DISTANCE_SAMPLES_A_POINT = 16;
constexpr int MAX_RESOLUTION = 10'000;

bool IsSet(rt::Vec3 handle) { return glm::length(handle) >= rt::MIN_LENGTH; }

rt::Vec3 Quadratic(rt::Vec3 from, rt::Vec3 control, rt::Vec3 to, float t) {
  return rt::Lerp(rt::Lerp(from, control, t), rt::Lerp(control, to, t), t);
}

}  // namespace

void BezierCurve::Describe(rt::Type<BezierCurve>& type) {
  RT_FIELDS(type, resolution, drawColor, points);
  type.Field("close", &BezierCurve::_close);
}
RT_REGISTER(BezierCurve);

void BezierCurve::OnCreate() {
  if (points.empty()) points = object().GetAllInChildren<BezierPoint>(rt::Search::All);
  std::erase(points, nullptr);
  // Written directly, because the point's own curve() would edit the list this loop is walking.
  for (const rt::Ref<BezierPoint> point : points) point->_curve = this;
  SetDirty();
}

void BezierCurve::Verify() {
  Require(!points.empty() || object().GetInChildren<BezierPoint>(rt::Search::All), "points", "empty");
}

// Measuring

rt::Vec3 BezierCurve::GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t) {
  const rt::Vec3 from = p1.position();
  const rt::Vec3 to = p2.position();
  const rt::Vec3 leaving = p1.globalHandle2();
  const rt::Vec3 arriving = p2.globalHandle1();
  // Blending two quadratics that share the middle control points gives the cubic. With a single
  // handle set, one quadratic is enough.
  if (IsSet(p1.handle2()) && IsSet(p2.handle1()))
    return rt::Lerp(Quadratic(from, leaving, arriving, t), Quadratic(leaving, arriving, to, t), t);
  if (IsSet(p1.handle2())) return Quadratic(from, leaving, to, t);
  if (IsSet(p2.handle1())) return Quadratic(from, arriving, to, t);
  return rt::Mix(from, to, t);
}

float BezierCurve::ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int resolution) {
  const int steps = std::clamp(resolution, 1, MAX_RESOLUTION);
  float sum = 0;
  rt::Vec3 previous = p1.position();
  for (int i = 1; i <= steps; ++i) {
    const rt::Vec3 sample = GetPoint(p1, p2, static_cast<float>(i) / static_cast<float>(steps));
    sum += glm::distance(std::exchange(previous, sample), sample);
  }
  return sum;
}

// Four points make three segments when open and four when closed. An open curve without points
// gives -1, which the loops take as nothing to do.
int BezierCurve::segmentCount() const { return _close ? pointCount() : pointCount() - 1; }

// The wrap lets the closing segment end on point 0. The list must not be empty.
const BezierPoint& BezierCurve::PointAt(int index) const { return *points[index % pointCount()]; }

float BezierCurve::length() {
  // Points that have gone are dropped before the flag is read, so that their loss forces a new
  // measurement.
  if (std::erase(points, nullptr) > 0) SetDirty();
  if (!std::exchange(_dirty, false)) return _length;

  _length = 0;
  for (int i = 0; i < segmentCount(); ++i)
    _length += ApproximateLength(PointAt(i), PointAt(i + 1), resolution);
  shares.clear();
  // The closing segment gets no share of its own; GetPointAt gives it whatever the others leave. A
  // curve without length has no shares at all.
  for (int i = 0; i + 1 < pointCount() && _length > 0; ++i)
    shares.push_back(ApproximateLength(PointAt(i), PointAt(i + 1), SHARE_RESOLUTION) / _length);
  return _length;
}

rt::Vec3 BezierCurve::GetPointAt(float t) {
  // Must come first: length() drops lost points and renews the shares used below.
  const bool hasLength = length() > 0;
  if (points.empty()) return transform().position();
  if (!hasLength || !(t > 0)) return points.front()->position();
  if (t >= 1) return points.back()->position();

  float before = 0;
  for (int i = 0; i < std::ssize(shares); ++i) {
    // With shares 0.25 and 0.75, t = 0.4 falls in the second segment, at (0.4 - 0.25) / 0.75 = 0.2
    // of it.
    if (before + shares[i] > t) return GetPoint(PointAt(i), PointAt(i + 1), (t - before) / shares[i]);
    before += shares[i];
  }
  // The shares are measured more coarsely than the whole, so they may add up to slightly less than
  // 1 and leave t beyond the last.
  if (!_close) return points.back()->position();
  return GetPoint(*points.back(), *points.front(), rt::Progress(before, 1, t));
}

void BezierCurve::UpdateDistanceCache() {
  SetDirty();  // It has usually just been moved into place.
  const int entries = DISTANCE_SAMPLES_A_POINT * pointCount() + 1;
  distansCashe.assign(entries, 0);
  rt::Vec3 previous = GetPointAt(0);
  for (int k = 1; k < entries; ++k) {
    const rt::Vec3 sample = GetPointAt(static_cast<float>(k) / static_cast<float>(entries));
    distansCashe[k] = distansCashe[k - 1] + glm::distance(std::exchange(previous, sample), sample);
  }
  if (const float total = distansCashe.back(); total > 0) {
    for (float& entry : distansCashe) entry /= total;
  }
}

rt::Vec3 BezierCurve::GetPointAtDistance(float distance) {
  if (!(distance > 0) || distance >= 1) return GetPointAt(distance);
  // Only a changed number of points is noticed here. After points have merely moved,
  // UpdateDistanceCache must be called.
  if (std::ssize(distansCashe) != DISTANCE_SAMPLES_A_POINT * pointCount() + 1) UpdateDistanceCache();

  const auto after = std::lower_bound(distansCashe.begin(), distansCashe.end(), distance);
  if (after == distansCashe.end()) return GetPointAt(0);  // It has no length.
  // The first entry is 0 and the distance is greater, so there is an entry before this one.
  const auto before = std::prev(after);
  const float sample =
      static_cast<float>(before - distansCashe.begin()) + rt::Progress(*before, *after, distance);
  return GetPointAt(sample / static_cast<float>(distansCashe.size() - 1));
}

// Editing

void BezierCurve::close(bool value) {
  _close = value;
  SetDirty();
}

// Changes the list only. BezierPoint::curve also sets the point's own link, and keeps the two in
// step.
void BezierCurve::AddPoint(rt::Ref<BezierPoint> point) {
  points.push_back(point);
  SetDirty();
}

BezierPoint& BezierCurve::AddPointAt(rt::Vec3 position) {
  auto& point = rt::Object::Create(fmt::format("Point {}", pointCount()), transform()).Add<BezierPoint>();
  point.position(position);
  // This appends the point through AddPoint, so it is not pushed here as well.
  point.curve(this);
  return point;
}

void BezierCurve::RemovePoint(rt::Ref<BezierPoint> point) {
  std::erase(points, point);
  SetDirty();
}

int BezierCurve::GetPointIndex(rt::Ref<BezierPoint> point) const {
  const auto found = std::find(points.begin(), points.end(), point);
  return found == points.end() ? -1 : static_cast<int>(found - points.begin());
}

rt::Ref<BezierPoint> BezierCurve::operator[](int index) const {
  return index >= 0 && index < pointCount() ? points[index] : nullptr;
}
