#pragma once

#include "runtime/scene/Component.h"

/// Keeps its object, a button that leads out of the game, hidden while the build has no address for it.
class LinkButton : public rt::Component {
 public:
  enum class Address { StorePage, DeveloperPage, SupportPage, SocialPage, VideoChannel, ContentServer };

  static void Describe(rt::Type<LinkButton>& type);

  Address address = Address::DeveloperPage;

  /// The maker's page in the store.
  static void OpenDeveloperPage();

 protected:
  void OnActivate() override;
};
