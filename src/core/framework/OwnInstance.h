#pragma once

#include "runtime/scene/Object.h"

/// The creation step of a manager that holds a static instance of its own. The first candidate becomes the
/// instance; each function answers whether this one did.
namespace Orlenta {

/// The first outlives every scene load, and a later one destroys its whole object.
template <class T>
bool KeepFirstInstance(rt::Ref<T>& instance, T& candidate) {
  if (instance) {
    candidate.object().Destroy();
    return false;
  }
  instance = candidate;
  candidate.object().KeepAcrossScenes();
  return true;
}

/// The first lives as long as its object, and a later one removes only its own component.
template <class T>
bool AcceptFirstInstance(rt::Ref<T>& instance, T& candidate) {
  if (instance) {
    candidate.RemoveComponent();
    return false;
  }
  instance = candidate;
  return true;
}

}  // namespace Orlenta
