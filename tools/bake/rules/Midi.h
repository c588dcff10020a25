#pragma once

#include <string>
#include <vector>

namespace bake {

/// The timing of a standard MIDI file.
class Midi {
 public:
  explicit Midi(std::string bytes);

  /// In quarter notes, closing rests included.
  double length() const { return _length; }

  /// The time of a position given in quarter notes.
  double Seconds(double position) const;

  /// The file with a silent track added, which keeps a synthesiser running until the position.
  std::string ExtendedTo(double position) const;

 private:
  struct Tempo {
    double position;
    double secondsPerQuarter;
  };

  unsigned ReadFixed(int size);
  unsigned ReadVariable();
  void ReadTrack();
  double Position(unsigned ticks) const;

  std::string bytes;
  size_t cursor = 0;
  double ticksPerQuarter = 0;
  std::vector<Tempo> tempos = {{0, 0.5}};
  double _length = 0;
};

}  // namespace bake
