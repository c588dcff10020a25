#pragma once

#include <string_view>

namespace rt {
class Component;
}

/// The content check of sounds. In play, a name or number that the lists lack is mere silence.
namespace SoundChecks {

// Each logs an error that names `user` when the game's list has no such sound.

/// An empty name is no sound, and passes.
void RequireEffect(const rt::Component& user, std::string_view name);
void RequireMusic(const rt::Component& user, std::string_view name);
void RequireMusic(const rt::Component& user, int index);

/// Checks each "SoundManager.CallSE NAME" that content binds to a button or another event.
void VerifyBoundEffects();

}  // namespace SoundChecks
