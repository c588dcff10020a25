#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/host/WebPort.h"

namespace rt {

/// A web of prepared replies. A request for any other address fails as if the network were off.
class HeadlessWeb : public WebPort {
 public:
  std::map<std::string, WebReply> replies;  ///< By address.
  bool stalled = false;                     ///< While set, no request ends.
  std::vector<WebQuery> sent;

  void Serve(const std::string& url, std::string body, int status = 200);

  Ticket Send(const WebQuery& query) override;
  std::optional<WebReply> TakeReply(Ticket ticket) override;
  void Cancel(Ticket) override {}
};

}  // namespace rt
