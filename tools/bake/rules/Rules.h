#pragma once

#include <string_view>

namespace bake {

class Job;

/// How the sources whose names end in `suffix` are baked. Rules run side by side and share nothing.
struct Rule {
  std::string_view suffix;
  void (*bake)(Job& job);
};

/// Null for a kind of file that the content may not hold.
const Rule* FindRule(std::string_view source);

void BakeModel(Job& job);
void BakeSprite(Job& job);
void BakeSpriteSheet(Job& job);
void BakeMusic(Job& job);
void BakeSounds(Job& job);
void BakeSchedule(Job& job);
void BakeWaveLibrary(Job& job);

}  // namespace bake
