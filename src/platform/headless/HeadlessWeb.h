#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/host/WebPort.h"

namespace platform {

/// A web of prepared replies. A request for any other address fails as if the network were off. The pictures
/// that were asked for are decoded, as the desktop decodes them.
class HeadlessWeb : public rt::WebPort {
 public:
  std::map<std::string, rt::WebReply> replies;  ///< By address.
  bool stalled = false;                         ///< While set, no request ends.
  std::vector<rt::WebQuery> sent;

  void Serve(const std::string& url, std::string body, int status = 200);

  Ticket Send(const rt::WebQuery& query) override;
  std::optional<rt::WebReply> TakeReply(Ticket ticket) override;
  void Cancel(Ticket) override {}
};

}  // namespace platform
