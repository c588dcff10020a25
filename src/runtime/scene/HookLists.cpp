/*
 * Keeps the lists behind the world-wide hooks and runs them. Enlist adds an activated component,
 * by way of a queue if its OnFirstFrame is still due; Delist blanks its entries through the places
 * that it stores, without a search. Run first handles what is due in that queue, then walks one
 * list up to the length it had at the start.
 */
#include "runtime/scene/HookLists.h"

#include "runtime/scene/Component.h"
#include "runtime/scene/Prefetch.h"

namespace rt {
namespace {

/// Leaving a list only blanks the entry, so that a run in progress keeps its place.
struct List {
  std::vector<Component*> entries;
  size_t blanks = 0;
  bool isRunning = false;

  // With 10 entries, 6 blanks ask for it and 5 do not.
  bool wantsCompacting() const { return !isRunning && blanks > entries.size() / 2; }
};

auto& lists = Static<std::array<List, LISTED_HOOK_COUNT>>();
auto& awaitingFirstFrame = Static<std::vector<Ref<Component>>>();

}  // namespace

void HookLists::Enlist(Component& component) {
  if (component.typeInfo().hooks.Has(Hook::FirstFrame) && !component.hadFirstFrame) {
    awaitingFirstFrame.emplace_back(component);
  } else {
    Join(component);
  }
}

void HookLists::Join(Component& component) {
  const HookSet hooks = component.typeInfo().hooks;
  for (int index = 0; index < LISTED_HOOK_COUNT; ++index) {
    if (!hooks.Has(static_cast<Hook>(index))) continue;
    List& list = lists[index];
    if (list.wantsCompacting()) Compact(index);
    list.entries.push_back(&component);
    // Counted from 1: joining a list of 4 stores 5, for index 4.
    component.listPlaces[index] = static_cast<std::uint32_t>(list.entries.size());
  }
}

void HookLists::Delist(Component& component) {
  for (int index = 0; index < LISTED_HOOK_COUNT; ++index) {
    const std::uint32_t place = std::exchange(component.listPlaces[index], 0);
    if (place == 0) continue;
    lists[index].entries[place - 1] = nullptr;
    ++lists[index].blanks;
  }
}

void HookLists::Compact(int index) {
  List& list = lists[index];
  std::erase(list.entries, nullptr);
  list.blanks = 0;
  std::uint32_t place = 0;
  // Places must follow the entries, or Delist would blank the wrong one: in A, blank, B, the place
  // of B goes from 3 to 2.
  for (Component* component : list.entries) component->listPlaces[index] = ++place;
}

void HookLists::RunFirstFrames() {
  const size_t count = awaitingFirstFrame.size();
  for (size_t i = 0; i < count; ++i) {
    Component* component = awaitingFirstFrame[i].get();
    // One that is switched off is dropped, as Enlist queues it again. Switching off and on can
    // queue it twice; hadFirstFrame skips the second entry.
    if (!component || !component->isSwitchedOn() || component->hadFirstFrame) continue;
    // Put back for the next run, since it may yet be spared.
    if (component->isDoomed()) {
      awaitingFirstFrame.emplace_back(component);
      continue;
    }
    // Flag and lists come before the hook: should OnFirstFrame switch the component off, Delist
    // finds its entries, and switching it on again goes straight to Join.
    component->hadFirstFrame = true;
    Join(*component);
    component->Notify(Hook::FirstFrame);
  }
  awaitingFirstFrame.erase(awaitingFirstFrame.begin(), awaitingFirstFrame.begin() + count);
}

template <class Call>
void HookLists::ForEach(Hook hook, Call call) {
  List& list = lists[static_cast<int>(hook)];
  // Shots join while their list runs, when Join cannot close the gaps.
  if (list.wantsCompacting()) Compact(static_cast<int>(hook));
  list.isRunning = true;
  for (size_t i = 0, count = list.entries.size(); i < count; ++i) {
    PrefetchAhead(list.entries, i);
    Component* component = list.entries[i];
    if (component && !component->isDoomed()) component->Guard([&] { call(*component); });
  }
  list.isRunning = false;
}

void HookLists::Run(Hook hook) {
  RunFirstFrames();
  switch (hook) {
    case Hook::PhysicsStep: return ForEach(hook, [](Component& component) { component.OnPhysicsStep(); });
    case Hook::EarlyFrame:
    case Hook::Frame: return ForEach(hook, [](Component& component) { component.OnFrame(); });
    case Hook::AfterFrame: return ForEach(hook, [](Component& component) { component.OnAfterFrame(); });
    case Hook::DrawGui: return ForEach(hook, [](Component& component) { component.OnDrawGui(); });
    default: return;
  }
}

void HookLists::RunAppPause(bool isPaused) {
  // First frames are not run here, so components still waiting for theirs are not told.
  ForEach(Hook::AppPause, [isPaused](Component& component) { component.OnAppPause(isPaused); });
}

}  // namespace rt
