/*
 * Runs web queries on one worker thread with libcurl's multi interface. Send files a query under a
 * ticket and wakes the worker, which starts it, drives it and files the reply until TakeReply
 * fetches it. The mutex guards the tickets, the queries and the replies that both sides share. The
 * transfers belong to the worker alone, and while it runs the other threads use the multi handle
 * only to wake it.
 */
#include "platform/desktop/DesktopWeb.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <curl/curl.h>

#include "platform/posix/Pictures.h"
#include "runtime/host/Url.h"
#include "runtime/math/Math.h"

namespace platform {
namespace {

constexpr long MAX_REDIRECTS = 5;
// Only an upper limit, since traffic and curl_multi_wakeup end the wait early.
constexpr int IDLE_WAIT_MS = 1000;
// Set for redirects too, so that a server cannot send the game on to a file: address.
constexpr const char* PROTOCOLS = "http,https";
constexpr long FIRST_ERROR_STATUS = 400;

// Fields a = 1 and b = 2 give "a=1&b=2". Names and values are encoded before they are joined, so
// an & within a value does not split it.
std::string EncodeForm(const rt::WebFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += rt::UrlEncode(name) + '=' + rt::UrlEncode(value);
  }
  return form;
}

}  // namespace

/// One exchange, a member of the multi handle for as long as it lives.
class DesktopWeb::Transfer {
 public:
  Transfer(CURLM* multi, const rt::WebQuery& query)
      : multi(multi), easy(curl_easy_init()), pictureSide(query.pictureSide) {
    for (const auto& [name, value] : query.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // To libcurl a time-out of zero means none.
    const long timeoutMs = std::max(1, rt::ToInt(query.timeout * 1000.0));

    curl_easy_setopt(easy, CURLOPT_URL, query.url.c_str());
    // libcurl does not copy this list, so it has to live as long as the handle.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Makes the query a POST; without a form it stays a GET. The copying option is needed because
    // the encoded string is gone after this statement.
    if (query.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, EncodeForm(*query.form).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals, which do not go well with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Quitting does not wait for a name lookup.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // Receive finds its object by this address, so a Transfer must not move. Hence the deleted
    // copies and the unique_ptr that holds it.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi, easy);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // The handle leaves the multi handle before it is freed, and the headers go last because it
    // refers to them.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  bool Is(const CURL* handle) const { return handle == easy; }

  // Call it once, as it moves the body out. A status such as 404 is not an error here: it comes
  // back as a reply with its body, but without a picture.
  rt::WebReply Finish(CURLcode result) {
    // Receive causes this result when it refuses data beyond the limit.
    if (result == CURLE_WRITE_ERROR) return {.error = "the reply is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    rt::WebReply reply{.status = static_cast<int>(status), .body = std::move(body)};
    // Decoded here, on the network's thread, so that no frame waits for it.
    if (pictureSide > 0 && status < FIRST_ERROR_STATUS)
      reply.picture = DecodePicture(reply.body, pictureSide);
    return reply;
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->body;
    // Checked before appending, so the body never grows past the limit. The unnamed size parameter
    // is always 1 in libcurl.
    if (body.size() + count > rt::WebQuery::MAX_REPLY_BYTES) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi;
  CURL* easy;
  curl_slist* headers = nullptr;
  int pictureSide;
  std::string body;
};

DesktopWeb::DesktopWeb() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi = curl_multi_init();
}

DesktopWeb::~DesktopWeb() {
  // The worker is joined here and not by its own destructor, which would run only after the multi
  // handle was gone. Its transfers end with it and so leave that handle first.
  if (worker.joinable()) {
    worker.request_stop();
    curl_multi_wakeup(multi);
    worker.join();
  }
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

rt::WebPort::Ticket DesktopWeb::Send(const rt::WebQuery& query) {
  const std::scoped_lock lock(mutex);
  const Ticket ticket = ++lastTicket;
  wanted.insert(ticket);
  unsent[ticket] = query;
  // The thread starts with the first query. It then waits for the mutex until this call has
  // returned.
  if (!worker.joinable()) worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  curl_multi_wakeup(multi);
  return ticket;
}

std::optional<rt::WebReply> DesktopWeb::TakeReply(Ticket ticket) {
  const std::scoped_lock lock(mutex);
  // Hands a reply over once. A ticket that is pending, cancelled or already taken gives nothing.
  auto reply = replies.extract(ticket);
  if (!reply) return std::nullopt;
  return std::move(reply.mapped());
}

// Covers each stage a ticket can be in: a waiting query and a filed reply go at once, while a
// running transfer is dropped by the worker when it finds the ticket no longer wanted.
void DesktopWeb::Cancel(Ticket ticket) {
  const std::scoped_lock lock(mutex);
  wanted.erase(ticket);
  unsent.erase(ticket);
  replies.erase(ticket);
  curl_multi_wakeup(multi);
}

void DesktopWeb::Work(const std::stop_token& stop) {
  Transfers transfers;
  while (!stop.stop_requested()) {
    StartAndCancel(transfers);
    int running = 0;
    curl_multi_perform(multi, &running);
    CollectFinished(transfers);
    curl_multi_poll(multi, nullptr, 0, IDLE_WAIT_MS, nullptr);
  }
}

void DesktopWeb::StartAndCancel(Transfers& transfers) {
  std::unique_lock lock(mutex);
  // Shared state is only taken or copied under the lock, so that setting up and tearing down
  // transfers does not hold up Send or TakeReply.
  const auto queries = std::exchange(unsent, {});
  const auto stillWanted = wanted;
  lock.unlock();

  for (const auto& [ticket, query] : queries) transfers[ticket] = std::make_unique<Transfer>(multi, query);
  std::erase_if(transfers, [&](const auto& transfer) { return !stillWanted.contains(transfer.first); });
}

void DesktopWeb::CollectFinished(Transfers& transfers) {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    const auto finished = std::find_if(transfers.begin(), transfers.end(), [&](const auto& transfer) {
      return transfer.second->Is(message->easy_handle);
    });
    // Copied because the erase below invalidates `finished`. That erase also removes the handle
    // and with it the message, so Finish has to read the result first.
    const Ticket ticket = finished->first;
    rt::WebReply reply = finished->second->Finish(message->data.result);
    transfers.erase(finished);

    const std::scoped_lock lock(mutex);
    // A ticket cancelled in the meantime is no longer in `wanted`, and its reply is thrown away.
    if (wanted.erase(ticket)) replies[ticket] = std::move(reply);
  }
}

}  // namespace platform
