#pragma once

#include <string>
#include <vector>

#include "runtime/host/DevicePort.h"

namespace rt {

/// A device that tests describe, and that writes down what it is asked to do.
class HeadlessDevice : public DevicePort {
 public:
  struct Link {
    std::string url;
    std::string package;
  };

  std::string localeName = "en_US";
  std::string country;
  std::vector<std::string> packages;
  std::size_t heapBytes = 0;

  DisplayWishes display;
  std::vector<Link> openedLinks;
  std::vector<ShareMessage> sharedMessages;
  std::vector<std::int64_t> vibrations;

  std::string locale() const override { return localeName; }
  std::string networkCountry() const override { return country; }
  std::vector<std::string> installedPackages() const override { return packages; }
  std::size_t memoryInUse() const override { return heapBytes; }

  void ApplyDisplay(const DisplayWishes& wishes) override { display = wishes; }
  void OpenLink(const std::string& url, const std::string& package) override {
    openedLinks.push_back({url, package});
  }
  void Share(const ShareMessage& message) override { sharedMessages.push_back(message); }
  void Vibrate(std::int64_t milliseconds) override { vibrations.push_back(milliseconds); }
};

}  // namespace rt
