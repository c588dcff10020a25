/*
 * Adds up the turn rates of the first gyroscope that opens into one attitude, reading by reading.
 */
#include "platform/desktop/Gyroscope.h"

namespace platform {
namespace {

/// After a gap in the readings, the latest rate says little about the turn that was missed.
constexpr float LONGEST_READING_SECONDS = 0.1F;

}  // namespace

Gyroscope::Gyroscope() : subsystem(SDL_INIT_SENSOR), lastReadingMs(SDL_GetTicks()) {
  for (int device = 0; device < SDL_NumSensors() && !sensor; ++device) {
    if (SDL_SensorGetDeviceType(device) == SDL_SENSOR_GYRO) sensor.reset(SDL_SensorOpen(device));
  }
}

std::optional<rt::Quat> Gyroscope::Read(const SDL_SensorEvent& reading) {
  if (!sensor || reading.which != SDL_SensorGetInstanceID(sensor.get())) return std::nullopt;
  // The unsigned subtraction stays right when the millisecond counter wraps round.
  const float seconds =
      std::min(static_cast<float>(reading.timestamp - lastReadingMs) / 1000, LONGEST_READING_SECONDS);
  lastReadingMs = reading.timestamp;

  const rt::Vec3 radiansPerSecond(reading.data[0], reading.data[1], reading.data[2]);
  if (rt::IsFinite(radiansPerSecond)) {
    const float degrees = glm::length(radiansPerSecond) * seconds * rt::TO_DEGREES;
    // The turn is multiplied on the right because the rates are about the machine's own axes. At 1
    // radian per second, 20 ms adds about 1.15 degrees. Normalizing keeps rounding errors from
    // piling up.
    attitude = glm::normalize(attitude * rt::AboutAxis(radiansPerSecond, degrees));
  }
  return attitude;
}

}  // namespace platform
