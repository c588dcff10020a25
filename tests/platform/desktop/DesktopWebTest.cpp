/*
 * Runs an HTTP server on the loopback, on a thread of its own, and checks the replies that
 * DesktopWeb brings from it. Each path of the server plays one kind of behaviour, from a plain
 * echo to a handler that does not answer while the test runs. Requests are sent for a ticket, and
 * Fetch polls that ticket until the reply is there.
 */
#include "platform/desktop/DesktopWeb.h"

#include <chrono>
#include <latch>

#include <gmock/gmock.h>
#include <httplib.h>

namespace {

using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

class DesktopWebTest : public testing::Test {
 protected:
  DesktopWebTest() {
    // Keeps a proxy named in the environment from standing between the requests and the local
    // server.
    setenv("no_proxy", "127.0.0.1", 1);
    server.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_header_value("Accepted"); });
    server.Post("/form", [](const Request& in, Response& out) {
      out.body = in.get_param_value("idx") + '|' + in.get_param_value("gameid");
    });
    server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/echo"); });
    server.Get("/file", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
    server.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
    server.Get("/huge",
               [](const Request&, Response& out) { out.body.resize(rt::WebQuery::MAX_REPLY_BYTES + 1); });
    server.Get("/silent", [this](const Request&, Response&) { testEnded.wait(); });
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known here, and the system picks a free one.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    listener = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  // The latch opens first, since a handler still waiting in /silent would keep the server from
  // finishing and the listener's join from returning. The members then go in reverse order, the
  // listener before the server that it runs.
  ~DesktopWebTest() override {
    testEnded.count_down();
    server.stop();
  }

  // It has no time limit of its own, so a query must end in a reply, if only in an error.
  rt::WebReply Fetch(const rt::WebQuery& query) {
    const auto ticket = web.Send(query);
    for (;; std::this_thread::sleep_for(1ms)) {
      if (auto reply = web.TakeReply(ticket)) return *reply;
    }
  }

  std::latch testEnded{1};
  httplib::Server server;
  std::jthread listener;
  std::string address;
  platform::DesktopWeb web;
};

TEST_F(DesktopWebTest, CarriesHeadersFormsRedirectsAndStatuses) {
  EXPECT_EQ(Fetch({.url = address + "/moved", .headers = {{"Accepted", "application/json"}}}).body,
            "application/json");
  // The value holds the form's own separators. Sent unescaped, idx would end at "a" and a false
  // gameid would follow it.
  const rt::WebFields form{{"idx", "a&gameid=b c+é"}, {"gameid", "7"}};
  EXPECT_EQ(Fetch({.url = address + "/form", .form = form}).body, "a&gameid=b c+é|7");
  EXPECT_EQ(Fetch({.url = address + "/missing"}).status, 404);
}

TEST_F(DesktopWebTest, AHostileOrAbsentServerEndsInAnError) {
  const rt::WebQuery queries[] = {
      {.url = address + "/file"},     {.url = address + "/circle"},
      {.url = address + "/huge"},     {.url = address + "/silent", .timeout = 0.05F},
      {.url = "http://127.0.0.1:1/"},
  };
  for (const rt::WebQuery& query : queries) {
    const rt::WebReply reply = Fetch(query);
    EXPECT_NE(reply.error, "") << query.url;
    // A reply that breaks off or grows too long must not hand over the part that did arrive.
    EXPECT_TRUE(reply.body.empty()) << query.url;
  }
}

TEST_F(DesktopWebTest, AWaitingRequestHoldsUpNeitherOthersNorTheExit) {
  const auto waiting = web.Send({.url = address + "/silent"});
  web.Cancel(web.Send({.url = address + "/silent"}));
  EXPECT_EQ(Fetch({.url = address + "/echo"}).status, 200);
  // The first request is still unanswered although a later one has been served.
  EXPECT_FALSE(web.TakeReply(waiting));
}

}  // namespace
