/*
 * Opens the link behind a clicked button: a GAME button leads to its game's store page, a MORE
 * button to the developer's page. Neither branch takes START, so that button opens nothing here.
 */
#include "services/promotion/MoreButton.h"

#include "runtime/host/BuildSettings.h"
#include "runtime/host/Device.h"
#include "runtime/host/Url.h"
#include "runtime/ui/Image.h"

namespace QX {

RT_REGISTER(MoreButton);
RT_REGISTER(UIMoregames);

void MoreButton::Describe(rt::Type<MoreButton>& type) {
  RT_FIELDS(type, _type, packageInfo, _imgShadow, _imgIcon, _imgGotIt);
  RT_OPERATIONS(type, OnClick);
}

void MoreButton::OnClick() {
  if (_type == MOREBUTTON_TYPE::GAME) {
    // Encoding keeps characters such as '&' inside the id value.
    rt::Device::OpenLink(fmt::format("market://details?id={0}", rt::UrlEncode(packageInfo)));
  } else if (_type == MOREBUTTON_TYPE::MORE) {
    const rt::BuildSettings& settings = rt::buildSettings();
    const bool hasStore = rt::Device::IsInstalled(settings.storePackage);
    rt::Device::OpenLink(settings.developerPage, hasStore ? settings.storePackage : "");
  }
}

}  // namespace QX
