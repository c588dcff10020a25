#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "runtime/host/WebPort.h"

namespace platform {

/// HTTP over libcurl. All network work happens on a thread of its own, started by the first request, and so
/// does the decoding of the pictures asked for.
class DesktopWeb : public rt::WebPort {
 public:
  DesktopWeb();
  ~DesktopWeb() override;

  Ticket Send(const rt::WebQuery& query) override;
  std::optional<rt::WebReply> TakeReply(Ticket ticket) override;
  void Cancel(Ticket ticket) override;

 private:
  class Transfer;
  using Transfers = std::map<Ticket, std::unique_ptr<Transfer>>;

  void Work(const std::stop_token& stop);
  void StartAndCancel(Transfers& transfers);
  void CollectFinished(Transfers& transfers);

  void* multi = nullptr;  ///< libcurl's set of running transfers.
  Ticket lastTicket = 0;

  std::mutex mutex;  ///< Guards the three below.
  std::set<Ticket> wanted;
  std::map<Ticket, rt::WebQuery> unsent;
  std::map<Ticket, rt::WebReply> replies;

  std::jthread worker;
};

}  // namespace platform
