/*
 * Stands in for a device by answering queries from public fields and recording requests in others.
 * A test fills in the locale, country, packages and memory beforehand, runs the game, and then
 * reads what was asked for. Nothing reaches the operating system.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/host/DevicePort.h"

namespace platform {

/// A device that tests describe, and that writes down what it is asked to do.
class HeadlessDevice : public rt::DevicePort {
 public:
  struct Link {
    std::string url;
    std::string package;
  };

  std::string localeName = "en_US";
  std::string country;
  std::vector<std::string> packages;
  std::size_t heapBytes = 0;

  rt::DisplayWishes display;
  std::vector<Link> openedLinks;
  std::vector<rt::ShareMessage> sharedMessages;
  std::vector<std::int64_t> vibrations;

  std::string locale() const override { return localeName; }
  std::string networkCountry() const override { return country; }
  std::vector<std::string> installedPackages() const override { return packages; }
  std::size_t memoryInUse() const override { return heapBytes; }

  // Only the latest wishes are kept, whereas links, shared messages and vibrations pile up in the
  // order they came.
  void ApplyDisplay(const rt::DisplayWishes& wishes) override { display = wishes; }
  void OpenLink(const std::string& url, const std::string& package) override {
    openedLinks.push_back({url, package});
  }
  void Share(const rt::ShareMessage& message) override { sharedMessages.push_back(message); }
  void Vibrate(std::int64_t milliseconds) override { vibrations.push_back(milliseconds); }
};

}  // namespace platform
