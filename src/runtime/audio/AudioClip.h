#pragma once

#include <memory>
#include <string_view>

#include "runtime/assets/Asset.h"

namespace rt {

struct Sound;

/// A sound effect or a piece of music: a WAV or Ogg file of the content, or, under `Sound/<bundle>/`, a clip
/// of an installed bundle.
class AudioClip : public Asset {
 public:
  static std::shared_ptr<AudioClip> Open(std::string_view path);

  /// Throws std::runtime_error when the bytes are no sound file.
  AudioClip(std::string_view path, std::string_view bytes);

  double seconds() const;
  const std::shared_ptr<const Sound>& sound() const { return _sound; }

 private:
  std::shared_ptr<const Sound> _sound;
};

}  // namespace rt
