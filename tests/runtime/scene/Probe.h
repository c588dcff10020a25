/*
 * Provides the component that the scene tests observe. Each hook goes through Note, which adds to
 * a diary shared by all probes and runs the action stored under the same "Object.Hook" key. The
 * fields cover the kinds of value a document can set.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/assets/EventList.h"
#include "runtime/scene/Object.h"

/// Writes down its hooks as "Object.Hook", and does in each whatever the test asks.
class Probe : public rt::Component {
 public:
  // The values leave a gap, so a name's position in the list cannot stand in for its value.
  enum class Mood { Calm, Angry = 4 };

  struct Slot {
    static void Describe(rt::Type<Slot>& type);

    rt::Ref<rt::Transform> place;
    int count = 1;
  };

  static void Describe(rt::Type<Probe>& type);

  static inline auto& diary = rt::Static<std::vector<std::string>>();
  static inline auto& actions = rt::Static<std::map<std::string, std::function<void(Probe&)>>>();

  int number = 0;
  Mood mood = Mood::Calm;
  rt::Color color;
  rt::Ref<Probe> other;
  rt::Ref<rt::Object> prefab;
  std::vector<Slot> slots;
  rt::EventList onEvent;

  void Note(const std::string& what);
  void Ping() { Note("Ping"); }
  void Pong() { Note("Pong"); }
  // Unlike Ping and Pong it leaves no diary entry; its effect shows in number.
  void Add(int amount) { number += amount; }

 protected:
  void OnCreate() override { Note("Create"); }
  void OnActivate() override { Note("Activate"); }
  void OnFirstFrame() override { Note("First"); }
  void OnPhysicsStep() override { Note("Physics"); }
  void OnFrame() override { Note("Frame"); }
  void OnAfterFrame() override { Note("After"); }
  void OnDeactivate() override { Note("Deactivate"); }
  void OnRemove() override { Note("Remove"); }
};

/// The diary since the last call, as one line.
std::string TakeDiary();
