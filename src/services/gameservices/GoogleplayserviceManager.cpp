/*
 * Creates the shared instance on first request; the first component to start takes the place and
 * outlives scene changes.
 */
#include "services/gameservices/GoogleplayserviceManager.h"

#include "services/support/OnDemand.h"

RT_REGISTER(GoogleplayserviceManager);

rt::Ref<GoogleplayserviceManager> GoogleplayserviceManager::Instance() {
  return FindOrCreate(_instance, "GoogleplayserviceManager");
}

void GoogleplayserviceManager::OnCreate() {
  if (_instance) return;
  _instance = *this;
  object().KeepAcrossScenes();
}
