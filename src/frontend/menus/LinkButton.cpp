/*
 * Looks up a link kind's URL in the build settings and, upon activation, switches the button's
 * object off when that URL names no host.
 */
#include "frontend/menus/LinkButton.h"

#include "runtime/host/BuildSettings.h"
#include "runtime/host/Device.h"
#include "runtime/host/Url.h"
#include "runtime/scene/Object.h"

namespace {

const std::string& UrlOf(LinkButton::Address address) {
  const rt::BuildSettings& settings = rt::buildSettings();
  switch (address) {
    using enum LinkButton::Address;
    case StorePage: return settings.storePage;
    case SupportPage: return settings.supportPage;
    case SocialPage: return settings.socialPage;
    case VideoChannel: return settings.videoChannel;
    case ContentServer: return settings.contentServer;
    case DeveloperPage: break;
  }
  // DeveloperPage comes here through its break, as does a stored number that matches no case, so a
  // reference is returned on every path.
  return settings.developerPage;
}

}  // namespace

void LinkButton::Describe(rt::Type<LinkButton>& type) { RT_FIELDS(type, address); }
RT_REGISTER(LinkButton);

void LinkButton::OnActivate() {
  if (!rt::HasHost(UrlOf(address))) object().active(false);
}

void LinkButton::OpenDeveloperPage() {
  rt::Device::OpenLink(rt::buildSettings().developerPage, rt::buildSettings().storePackage);
}
