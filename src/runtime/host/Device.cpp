/*
 * Puts the game's requests to the device through the device port, tidying locale names and
 * filtering out calls with no effect on the way. Display wishes are collected in one shared
 * record, and quitting is a shared flag.
 */
#include "runtime/host/Device.h"

#include <algorithm>

#include "runtime/host/Ports.h"
#include "runtime/host/Static.h"
#include "runtime/host/Url.h"

namespace rt {
namespace {

constexpr const char* FALLBACK_LOCALE = "en";

DisplayWishes& wishes = Static<DisplayWishes>();
bool& quitting = Static<bool>(false);

template <class T>
void Wish(T& wish, const T& value) {
  // The port receives the whole record each time, so changing one wish sends the others again as
  // they stand.
  wish = value;
  ports().device->ApplyDisplay(wishes);
}

}  // namespace

std::string Device::locale() {
  std::string name = ports().device->locale();
  name = name.substr(0, name.find_first_of(".@"));  // Encoding and variant, as in "de_DE.UTF-8@euro".
  // "pt-BR" becomes "pt_BR", the form languageCode relies on when it cuts at the underscore to get
  // "pt".
  std::replace(name.begin(), name.end(), '-', '_');
  // Tested after the cut, so "C.UTF-8" also falls back to "en".
  return name.empty() || name == "C" || name == "POSIX" ? FALLBACK_LOCALE : name;
}

std::string Device::languageCode() {
  const std::string name = locale();
  return name.substr(0, name.find('_'));
}

SystemLanguage Device::systemLanguage() { return LanguageOfLocale(locale()); }

std::string Device::networkCountry() { return ports().device->networkCountry(); }

std::vector<std::string> Device::installedPackages() { return ports().device->installedPackages(); }

bool Device::IsInstalled(std::string_view package) {
  const auto packages = installedPackages();
  return std::find(packages.begin(), packages.end(), package) != packages.end();
}

void Device::OpenLink(const std::string& url, const std::string& package) {
  // An address without a host is dropped silently.
  if (HasHost(url)) ports().device->OpenLink(url, package);
}

void Device::Share(const ShareMessage& message) { ports().device->Share(message); }

void Device::Vibrate(std::int64_t milliseconds) {
  if (milliseconds > 0) ports().device->Vibrate(milliseconds);
}

void Device::orientation(Orientation value) { Wish(wishes.orientation, value); }
void Device::allowedRotations(AllowedRotations value) { Wish(wishes.rotations, value); }
void Device::keepAwake(bool value) { Wish(wishes.keepAwake, value); }
void Device::fullScreen(bool value) { Wish(wishes.fullScreen, value); }
void Device::systemBarFlags(int value) { Wish(wishes.systemBarFlags, value); }

std::size_t Device::memoryInUse() { return ports().device->memoryInUse(); }

// Only raises the flag that quitRequested returns; nothing is stopped here.
void Device::Quit() { quitting = true; }
bool Device::quitRequested() { return quitting; }

}  // namespace rt
