#pragma once

#include "runtime/scene/Hook.h"

namespace rt {

class Component;

/// For each hook that runs across the whole world, the live components that have it, in the order of
/// activation.
class HookLists {
 public:
  static void Enlist(Component& component);
  static void Delist(Component& component);

  /// Runs the first-frame hooks that are due, then `hook`. Whatever is activated meanwhile waits for the next
  /// run.
  static void Run(Hook hook);
  static void RunAppPause(bool isPaused);

 private:
  static void Join(Component& component);
  static void Compact(int index);
  static void RunFirstFrames();
  template <class Call>
  static void ForEach(Hook hook, Call call);
};

}  // namespace rt
