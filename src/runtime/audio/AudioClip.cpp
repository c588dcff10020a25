/*
 * Finds a clip's bytes by path, trying a .wav file, then an .ogg file, then an installed bundle,
 * and decodes them at once in the constructor. A path found nowhere gives null, but bytes that
 * cannot be decoded throw.
 */
#include "runtime/audio/AudioClip.h"

#include "runtime/assets/Content.h"
#include "runtime/audio/AssetBundle.h"
#include "runtime/audio/Sound.h"
#include "runtime/host/Strings.h"

namespace rt {
namespace {

std::optional<std::string> ReadFromBundle(std::string_view path) {
  const auto parts = Split(path, '/');
  // "Sound/Music/Theme" asks the bundle "Music" for "Theme"; a path with fewer or more parts never
  // reaches a bundle.
  if (parts.size() != 3 || !EqualsIgnoringCase(parts[0], "Sound")) return std::nullopt;
  const auto bundle = AssetBundle::Open(AssetBundle::InstalledFile(parts[1]));
  return bundle ? bundle->Read(parts[2]) : std::nullopt;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(std::string_view path) {
  auto bytes = Content::Read(std::string(path) + ".wav");
  if (!bytes) bytes = Content::Read(std::string(path) + ".ogg");
  if (!bytes) bytes = ReadFromBundle(path);
  return bytes ? std::make_shared<AudioClip>(path, *bytes) : nullptr;
}

AudioClip::AudioClip(std::string_view path, std::string_view bytes)
    : _sound(Sound::Decode(std::string(path), bytes)) {
  assetPath(std::string(path));
}

double AudioClip::seconds() const { return _sound->seconds; }

}  // namespace rt
