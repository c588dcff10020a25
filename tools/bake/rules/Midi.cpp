/*
 * Walks a MIDI file once, front to back, collecting its length and tempo changes, from which later
 * questions are answered. The constructor moves one shared cursor through the header and then
 * track by track, so the order of reads matters; a read past the end throws from `at`. Positions
 * are in quarter notes, and Seconds turns them into time by way of the sorted tempos.
 */
#include "bake/rules/Midi.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr size_t FORMAT_LOW_BYTE = 9, TRACK_COUNT_LOW_BYTE = 11, DIVISION_OFFSET = 12;
constexpr unsigned STATUS_BIT = 0x80, NOTE_ON = 0x90, PROGRAM = 0xC0, PRESSURE = 0xD0, SYSTEM = 0xF0,
                   META = 0xFF;
constexpr unsigned META_TEMPO = 0x51;

// abc2midi writes events a few ticks late, so positions are rounded to a sixteenth note.
constexpr double STEPS_PER_QUARTER = 4;

}  // namespace

Midi::Midi(std::string file) : bytes(std::move(file)), cursor(DIVISION_OFFSET) {
  ticksPerQuarter = ReadFixed(2);
  while (cursor < bytes.size()) ReadTrack();
  // Stable, so the default tempo stays first at 0; one from the file at 0 then follows it and
  // leaves it a span of no length.
  std::stable_sort(tempos.begin(), tempos.end(), [](Tempo a, Tempo b) { return a.position < b.position; });
}

unsigned Midi::ReadFixed(int size) {
  unsigned value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(cursor++));
  return value;
}

unsigned Midi::ReadVariable() {
  unsigned value = 0, byte = 0;
  do {
    byte = ReadFixed(1);
    value = value << 7 | (byte & ~STATUS_BIT);
  } while (byte & STATUS_BIT);
  return value;
}

void Midi::ReadTrack() {
  cursor += 4;  // "MTrk"
  const size_t size = ReadFixed(4), end = cursor + size;
  unsigned ticks = 0, status = 0;
  bool hasNotes = false;
  while (cursor < end) {
    ticks += ReadVariable();
    // A byte without the top bit is already data, and the previous status still holds.
    if (bytes.at(cursor) & STATUS_BIT) status = ReadFixed(1);
    const unsigned message = status & 0xF0;
    if (message != SYSTEM) {
      hasNotes |= message == NOTE_ON;
      cursor += message == PROGRAM || message == PRESSURE ? 1 : 2;
      continue;
    }
    // The type byte exists only in meta events, so && must keep ReadFixed from running for other
    // system messages.
    const bool isTempo = status == META && ReadFixed(1) == META_TEMPO;
    const unsigned length = ReadVariable();
    if (isTempo) {
      tempos.push_back({Position(ticks), ReadFixed(length) / 1e6});
    } else {
      cursor += length;
    }
  }
  if (hasNotes) _length = std::max(_length, Position(ticks));
}

double Midi::Position(unsigned ticks) const {
  return std::round(ticks / ticksPerQuarter * STEPS_PER_QUARTER) / STEPS_PER_QUARTER;
}

double Midi::Seconds(double position) const {
  double seconds = 0;
  // With 0.5 s from 0 and 1 s from 4, position 6 gives 4 * 0.5 + 2 * 1 = 4 s.
  for (size_t i = 0; i < tempos.size() && tempos[i].position < position; ++i) {
    const double until = i + 1 < tempos.size() ? std::min(position, tempos[i + 1].position) : position;
    seconds += (until - tempos[i].position) * tempos[i].secondsPerQuarter;
  }
  return seconds;
}

std::string Midi::ExtendedTo(double position) const {
  std::string file = bytes;
  file[FORMAT_LOW_BYTE] = 1;
  ++file[TRACK_COUNT_LOW_BYTE];
  file.append("MTrk\0\0\0\7", 8);
  const auto ticks = static_cast<unsigned>(position * ticksPerQuarter);
  // The delta always takes four bytes, which the fixed chunk size of 7 counts on: 1000 ticks
  // become 80 80 87 68 in hex.
  for (int shift : {21, 14, 7, 0})
    file += static_cast<char>((ticks >> shift & 0x7F) | (shift ? STATUS_BIT : 0));
  return file.append("\xFF\x2F\0", 3);  // End of track.
}

}  // namespace bake
