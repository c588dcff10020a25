/*
 * Runs the promotion screen, the older promotion manager and the reward request against a real
 * HTTP server on the loopback address. The client sends for real but hands a reply over only after
 * the test has collected it, so a test decides in which frame the game hears of it. A typical test
 * serves pages, builds a fresh world, starts a component and exchanges replies until the chain of
 * list and pictures has run out. Failures are chosen by the address that the world's settings get,
 * and handlers run on the server's threads, so the pages are guarded by a mutex.
 */
#include <chrono>
#include <latch>
#include <set>

#include <httplib.h>

#include "platform/desktop/DesktopWeb.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/WebRequest.h"
#include "runtime/render/Texture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "services/promotion/MoreManager.h"
#include "services/promotion/MoregamesManager.h"
#include "services/support/Reward.h"
#include "support/Allocations.h"
#include "support/Folders.h"
#include "support/LyingPictures.h"
#include "support/SceneTest.h"

namespace {

using httplib::Request;
using httplib::Response;
using QX::MoreManager;
using namespace std::literals;
using namespace testing;

constexpr const char* SCREEN_LIST = "/new_morelist/arcade/morelist.json";
constexpr const char* MAIN_LIST = "/moregame/main.json";
// The main list leads to this one: it maps the application to a category, and the category to an
// address.
constexpr const char* CATEGORY_LIST = "/arcade.json";
/// Two by two orange pixels.
const std::string PICTURE =
    "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0\x72\xB6\x0D\x24\0\0\0\x11IDAT"
    "\x78\x9C\x63\xF8\xDF\xC0\xF0\x1F\x84\x19\x60\x0C\0\x5A\xCA\x09\xF9\xEF\xAE\x6A\xA1\0\0\0\0IEND\xAE\x42\x60\x82"s;
/// A header that claims 8192 by 8192 pixels, which would take 256 MB decoded.
const std::string VAST_PICTURE = test_pictures::PngHeader(8192);

/// The real client, which a test can wait for between frames.
class AwaitedWeb : public platform::DesktopWeb {
 public:
  std::optional<float> shortenedTimeout;
  std::vector<rt::WebQuery> sent;

  Ticket Send(const rt::WebQuery& query) override {
    // The copy goes out with the shortened timeout, while `sent` keeps the one that the caller
    // chose and tests can check it.
    rt::WebQuery hurried = sent.emplace_back(query);
    hurried.timeout = shortenedTimeout.value_or(query.timeout);
    return *underWay.insert(DesktopWeb::Send(hurried)).first;
  }

  std::optional<rt::WebReply> TakeReply(Ticket ticket) override {
    // Looks only among the replies that AwaitReplies has collected, and takes the reply out, so it
    // is delivered once.
    auto arrived = replies.extract(ticket);
    return arrived ? std::optional(arrived.mapped()) : std::nullopt;
  }

  void Cancel(Ticket ticket) override {
    // Without this, AwaitReplies would go on polling for a ticket that the game has given up.
    underWay.erase(ticket);
    DesktopWeb::Cancel(ticket);
  }

  void AwaitReplies() {
    // Takes the whole set first, so requests that are sent later belong to the next call. The loop
    // has no limit of its own and relies on the client to end each request with a reply, a failure
    // or a timeout.
    for (const Ticket ticket : std::exchange(underWay, {})) {
      std::optional<rt::WebReply> reply;
      while (!(reply = DesktopWeb::TakeReply(ticket))) std::this_thread::sleep_for(1ms);
      replies[ticket] = *reply;
    }
  }

 private:
  std::set<Ticket> underWay;
  std::map<Ticket, rt::WebReply> replies;
};

/// The game against a loopback server. It serves `pages`, and a picture for any other path that ends in
/// ".png". A first path segment from FAILURES makes it fail that way.
class ServersTest : public SceneTest {
 protected:
  static constexpr std::array FAILURES = {"refused", "silent", "error", "huge", "cut"};

  ServersTest() {
    // Keeps a proxy from the environment out of the way of the loopback address.
    setenv("no_proxy", "127.0.0.1", 1);
    server.Get(".*", std::bind_front(&ServersTest::Answer, this));
    server.Post(".*", std::bind_front(&ServersTest::Answer, this));
    // One request per connection, so that no idle connection occupies a server thread.
    server.set_keep_alive_max_count(1);
    // The default backlog is shorter than a screenful of pictures.
    server.set_socket_options([this](socket_t socket) { listening = socket; });
    // Any free port will do, and it must be known before Reconnect writes it into the settings.
    host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    // The socket is already bound and its number was caught by the option callback; listening on
    // it again raises its backlog.
    listen(listening, SOMAXCONN);
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    Reconnect();
  }

  ~ServersTest() override {
    // The order matters. The world goes while `web` and `platform` still exist, then the latch
    // frees the handlers that hold silent requests, and only then can the server stop; a handler
    // left waiting would block the join of its thread.
    world.reset();
    testEnded.count_down();
    server.stop();
  }

  /// Starts an empty world whose servers are sound, or fail in the named way.
  void Reconnect(std::string_view failure = {}) {
    // Only the world is replaced. Stored files, installed packages and served pages stay, so a
    // test can reconnect to see what a second start finds in the cache.
    world.reset();
    rt::Ports ports = platform.ports();
    ports.web = &web;
    world.emplace(ports, std::vector{DataFolder()});
    web.sent.clear();
    // A silent server costs each request its full timeout, so it is cut to 0.05 seconds for that
    // failure alone.
    web.shortenedTimeout = failure == "silent" ? std::optional(0.05F) : std::nullopt;
    rt::BuildSettings& settings = rt::buildSettings();
    settings.contentServer = failure.empty() ? host : FailingAddress(failure);
    settings.rewardServer = settings.contentServer + "/reward";
    settings.storePage = "https://store.example/app";
    settings.developerPage = "https://store.example/maker";
    settings.packageName = "own";
  }

  std::string FailingAddress(std::string_view failure) const {
    // Nothing is expected to listen on port 1. The other names become the first path segment,
    // which Answer looks for.
    return failure == "refused" ? "http://127.0.0.1:1" : fmt::format("{}/{}", host, failure);
  }

  /// Lets a main list, a list and its pictures arrive in turn.
  void Exchange() {
    // Each round delivers what has arrived and gives the game a frame to ask for the next thing.
    // Main list, category list and pictures need three rounds; a round with nothing under way just
    // steps.
    for (int round = 0; round < 5; ++round) {
      web.AwaitReplies();
      Step();
    }
  }

  void Serve(const std::string& path, std::string body) {
    // Answer reads the pages on the server's threads.
    const std::lock_guard lock(mutex);
    pages[path] = std::move(body);
  }

  std::string Game(const std::string& package, const std::string& more = {}) const {
    // The address carries no ".png", since the game adds that itself, so the picture of "vast" is
    // served at "/icons/vast.png". `more` has to begin with a comma.
    return fmt::format(R"({{"AOS_PACKAGE": "{0}", "IMG_URL": "{1}/icons/{0}" {2}}})", package, host, more);
  }

  /// A list of the games "game0", "game1"... and `last`. Keys in `more` replace the usual ones.
  std::string List(int count, const std::string& last = {}, const std::string& more = {}) const {
    std::string games = last;
    // Built from the back, so that the numbered games come first and `last` ends the list: List(2,
    // Game("vast")) holds game0, game1 and vast.
    for (int i = count; i-- > 0;) games = Game(fmt::format("game{}", i)) + (games.empty() ? "" : ",") + games;
    std::string list = fmt::format(R"({{"RATE": "100", "DENY_APPID": "empty", "PACKAGE": [{}])", games);
    for (const char* key : {"BG_IMG_URL_ROW", "GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL",
                            "START_IMG_URL", "X_IMG_URL"}) {
      list += fmt::format(R"(, "{0}": "{1}/{0}")", key, host);
    }
    // `more` comes after the usual keys because the last value of a repeated key counts.
    return list + more + "}";
  }

  std::vector<std::string> UnreadableLists() const {
    // Besides broken text and wrong types, this has brackets nested 100,000 deep, which a
    // recursive parser could not follow, and two well-formed lists that are refused for their
    // size: one with 1000 games, one with a mebibyte of trailing spaces.
    return {"",
            "<html>",
            "[]",
            List(12).substr(0, 200),
            std::string(100'000, '['),
            R"({"PACKAGE": 7})",
            R"({"PACKAGE": ["a"]})",
            List(12, R"({"IMG_URL": {}})"),
            List(1000),
            List(12) + std::string(1 << 20, ' ')};
  }

  MoregamesManager& OpenScreen() {
    rt::Scenes::LoadNow("Moregames", rt::Scenes::Mode::Additive);
    Step(2);
    // Loading the scene alone asks for nothing.
    EXPECT_THAT(web.sent, IsEmpty());
    auto& screen = Find<MoregamesManager>();
    // In spite of its argument, this call opens the screen and starts its requests: getActive() is
    // true afterwards.
    screen.SetActive(false);
    Exchange();
    return screen;
  }

  void ExpectScreenToGiveUp() {
    MoregamesManager& screen = OpenScreen();
    // The screen waits three seconds for its pictures: at 2.8 it is still loading, at 3.1 it has
    // closed.
    StepSeconds(2.8);
    EXPECT_TRUE(screen.getActive() && screen.mLoadingPanel->active());
    StepSeconds(0.3);
    EXPECT_FALSE(screen.getActive());
  }

  /// Runs the older manager against a category list, and answers the games that it hands out.
  std::set<std::string> Promote(const std::string& list) {
    Serve(MAIN_LIST, fmt::format(R"({{"APPS": {{"own": "arcade"}}, "CATEGORYS": {{"arcade": "{}"}}}})",
                                 host + CATEGORY_LIST));
    Serve(CATEGORY_LIST, list);
    MoreManager::Instance()->Init();
    Exchange();
    // Cleared first, so that icons of an earlier run cannot pass for an answer when the manager
    // hands out none.
    icons = {};
    MoreManager::Instance()->getIconlist(icons, extras);
    std::set<std::string> packages;
    for (const auto& icon : icons) packages.insert(icon.strPackage);
    // Slots that were not filled have an empty package, so an empty set means that there is no
    // promotion.
    packages.erase("");
    return packages;
  }

  std::vector<std::string> AskForReward() {
    std::vector<std::string> replies;
    auto& reward = rt::Object::Create("Reward").Add<QX::Reward>();
    // The callback refers to a local list, so Exchange has to deliver the reply before this method
    // returns.
    reward.connect("a&gameid=b", "7", [&](const std::string& reply) { replies.push_back(reply); });
    Exchange();
    return replies;
  }

  std::string host;
  AwaitedWeb web;
  std::array<MoreManager::IconInfo, MoreManager::ICON_COUNT> icons;
  MoreManager::MoreEtcImgInfo extras;

 private:
  void Answer(const Request& in, Response& out) {
    // Waits before taking the lock; holding it here would stop every other answer as well.
    if (in.path.starts_with("/silent/")) return testEnded.wait();
    const std::lock_guard lock(mutex);
    if (in.path.starts_with("/error/")) {
      out.status = 500;
      // The body is a sound picture, so only the status can tell the client that the request
      // failed.
      out.body = PICTURE;
    } else if (in.path.starts_with("/huge/")) {
      out.body.resize(rt::WebQuery::MAX_REPLY_BYTES + 1);
    } else if (in.path.starts_with("/cut/")) {
      // Promises 1000 bytes, writes only the small picture and ends the transfer. What arrives is
      // whole as a picture but short as a reply.
      out.set_content_provider(1000, "image/png", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write(PICTURE.data(), PICTURE.size());
        return false;
      });
    } else if (pages.contains(in.path)) {
      out.body = pages[in.path];
    } else {
      // Any other path echoes the two reward parameters, which shows how they arrived.
      out.body = in.path.ends_with(".png") ? PICTURE
                                           : in.get_param_value("idx") + '|' + in.get_param_value("gameid");
    }
  }

  std::mutex mutex;
  std::map<std::string, std::string> pages;
  std::latch testEnded{1};
  socket_t listening = -1;
  httplib::Server server;
  // Declared after the server, so it is joined before the server is destroyed.
  std::jthread serving;
};

TEST_F(ServersTest, TheScreenShowsShuffledGamesMarksTheInstalledOneAndFetchesOnce) {
  platform.device.packages = {"game3"};
  // Fewer games than the twelve slots, and more.
  for (const int count : {5, 15}) {
    Reconnect();
    Serve(SCREEN_LIST, List(count));
    MoregamesManager& screen = OpenScreen();
    StepSeconds(4);
    EXPECT_TRUE(screen.getActive() && screen.mBackGround->sprite && screen.mPackageWrappers[11]->sprite);
    EXPECT_FALSE(screen.mLoadingPanel->active());
    EXPECT_THAT(web.sent[0].headers, Contains(Pair("Accepted", "application/json")));

    std::vector<std::string> links;
    for (int slot = 0; slot < 12; ++slot) {
      platform.device.openedLinks.clear();
      rt::Button& button = *screen.mPackages[slot]->object().GetInParents<rt::Button>();
      // Invoked directly, so the handler runs even on an unusable button; a slot without a game
      // must open nothing.
      button.onClick.Invoke(button);
      EXPECT_EQ(button.usable, slot < count);
      EXPECT_EQ(bool(screen.mPackages[slot]->sprite), slot < count);
      ASSERT_EQ(platform.device.openedLinks.size(), slot < count ? 1U : 0U);
      if (slot >= count) continue;
      links.push_back(platform.device.openedLinks[0].url);
      // Only the installed game bears the mark. With 15 games it may not be among the twelve
      // shown, and then no slot has it.
      EXPECT_EQ(screen.mGotit[slot]->object().active(), links.back() == "https://store.example/app?id=game3");
    }
    EXPECT_EQ(std::set(links.begin(), links.end()).size(), links.size());
    EXPECT_FALSE(std::ranges::is_sorted(links));
    platform.device.openedLinks.clear();
    rt::Button& more = *Find("More").Get<rt::Button>();
    more.onClick.Invoke(more);
    EXPECT_THAT(platform.device.openedLinks, ElementsAre(FieldsAre("https://store.example/maker", "")));

    screen.AndroidBack();
    screen.SetActive(false);
    Exchange();
    // One list, six shared pictures and one icon for each game shown: 12 requests with 5 games, 19
    // with 15. Opening the screen again adds none.
    EXPECT_THAT(web.sent, SizeIs(1 + 6 + links.size()));
  }
}

TEST_F(ServersTest, TheScreenGivesUpOnABadListOrPicture) {
  for (const char* failure : FAILURES) {
    SCOPED_TRACE(failure);
    Reconnect(failure);
    ExpectScreenToGiveUp();
    EXPECT_TRUE(WasLogged(FailingAddress(failure) + SCREEN_LIST));
  }

  std::vector<std::string> lists = UnreadableLists();
  Serve("/icons/text.png", "<html>");
  // The first 24 bytes of a PNG end right after its width and height, so the size can be read but
  // there is nothing to decode.
  Serve("/icons/half.png", PICTURE.substr(0, 24));
  lists.insert(lists.end(),
               {List(2, Game("text")), List(2, Game("half")), List(2, R"({"IMG_URL": "file:///a"})")});
  for (const std::string& list : lists) {
    SCOPED_TRACE(list.substr(0, 80));
    // A fresh world for each list, since the screen fetches only once.
    Reconnect();
    Serve(SCREEN_LIST, list);
    ExpectScreenToGiveUp();
  }
  EXPECT_TRUE(WasLogged("json parse failed") && WasLogged("half.png: not a whole picture"));
}

TEST_F(ServersTest, ThePicturesComeDecodedAndAVastOneFailsUndecoded) {
  Serve(SCREEN_LIST, List(2, Game("vast")));
  Serve("/icons/vast.png", VAST_PICTURE);
  MoregamesManager& screen = OpenScreen();
  const auto& background = screen.mBackGround->sprite->texture();
  // Two by two pixels of four bytes each, with the file's own bytes already released.
  EXPECT_TRUE(background->fileBytes().empty() && background->pixels().size() == 2 * 2 * 4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("vast.png: the picture is 8192×8192 pixels")));
  EXPECT_EQ(std::ranges::count_if(screen.mPackages, [](const auto& icon) { return bool(icon->sprite); }), 2);
  // The two good icons do not save the screen: one missing picture is enough for it to close.
  StepSeconds(3.1);
  EXPECT_FALSE(screen.getActive());
}

/// The size that the decoder reads from a picture decides, whatever its header told: each picture over the
/// bound is one error that names the size it holds, and the screen shows the rest.
TEST_F(ServersTest, APictureThatHoldsMoreThanItsBoundIsOneErrorThatNamesItsSize) {
  std::string games;
  std::vector<Matcher<std::string>> errors;
  for (size_t i = 0; i < LyingPictures().size(); ++i) {
    const std::string name = fmt::format("over{}", i);
    games += (games.empty() ? "" : ",") + Game(name);
    Serve("/icons/" + name + ".png", LyingPictures()[i].bytes);
    errors.push_back(
        HasSubstr(name + ".png: the picture is 3000×3000 pixels, over the 512 allowed either way"));
  }
  Serve(SCREEN_LIST, List(1, games));
  MoregamesManager& screen = OpenScreen();
  // Replies may be handled in any order, so the errors are compared without one.
  EXPECT_THAT(TakeErrors(), UnorderedElementsAreArray(errors));
  EXPECT_EQ(std::ranges::count_if(screen.mPackages, [](const auto& icon) { return bool(icon->sprite); }), 1);
}

/// The desktop's port decodes a picture on its own thread, and a lying or damaged one costs it no memory
/// beyond its file, whatever the bound.
TEST_F(ServersTest, APictureThatLiesOrIsDamagedCostsTheDesktopsPortNoMemory) {
  using namespace test_pictures;
  constexpr std::size_t MIB = std::size_t{1} << 20;
  constexpr int CUT_SIDE = 1024;  // Its pixels would take 4 MiB.
  const std::string pictures[] = {WithChunk(Png(), "tEXt", "a", INT32_MAX),
                                  WithChunk(Png(), "eXIf", "a", INT32_MAX),
                                  CutInScan(Jpeg(JpegCoding::Baseline, CUT_SIDE))};
  for (const std::string& bytes : pictures) {
    for (const int bound : {512, 2048, 8192}) {
      SCOPED_TRACE(fmt::format("{} at {}", bytes.substr(0, 4), bound));
      Serve("/lying.png", bytes);
      std::shared_ptr<rt::WebRequest> request;
      // The measured part covers sending, decoding and the frame that hands over the result.
      EXPECT_LT(PeakMemoryGrowth([&] {
                  request = rt::WebRequest::GetPicture(host + "/lying.png", bound);
                  web.AwaitReplies();
                  Step();
                }),
                bytes.size() + MIB);
      ASSERT_TRUE(request->done());
      // Only the JPEG begins with 0xFF. Its 1024 pixels are over the bound of 512 and are refused
      // by size; at 2048 and 8192 it is within the bound and fails because its data is cut.
      const bool isOver = bytes.starts_with("\xFF") && bound < CUT_SIDE;
      EXPECT_EQ(request->error(),
                isOver ? fmt::format("the picture is {0}×{0} pixels, over the {1} allowed either way",
                                     CUT_SIDE, bound)
                       : "not a whole picture");
    }
  }
}

/// The older manager checks each cached picture by the decoder, at the bound that the promotion screen gives
/// it: the icons, their frame and the mark of an installed game may be 512 pixels either way, the rest 2048.
/// It reads no file over the size of a reply.
TEST_F(ServersTest, TheOlderManagerKeepsACachedPictureOnlyWithinTheBoundOfItsUse) {
  // A side of 1024 lies between the two bounds, so the use of the file alone decides.
  const std::string large = test_pictures::Png(false, 1024);
  const struct {
    const char* file;
    std::string bytes;
    bool isKept;
  } cases[] = {
      {"BG_IMG_URL_ROW.png", large, true},
      {"X_IMG_URL.png", large, true},
      {"ICONBACK_IMG_URL.png", large, false},
      {"GOTIT_IMG_URL.png", large, false},
      {"game3.png", large, false},
      {"MORE_IMG_URL.png", test_pictures::CutInScan(test_pictures::Jpeg()), false},
      {"START_IMG_URL.png", PICTURE + std::string(rt::WebQuery::MAX_REPLY_BYTES, '\0'), false},
  };
  for (const auto& [file, bytes, isKept] : cases) {
    SCOPED_TRACE(file);
    Reconnect();
    platform.storage.files.clear();
    platform.storage.Write(file, bytes);
    // A refused file is removed and leaves that run without a promotion.
    EXPECT_THAT(Promote(List(12)), SizeIs(isKept ? 12 : 0));
    EXPECT_EQ(platform.storage.Exists(file), isKept);
  }
}

TEST_F(ServersTest, TheOlderManagerCachesItsPicturesAndMarksInstalledGames) {
  platform.device.packages = {"a.quorm.game", "game1"};
  const std::string list = List(11, Game("a.quorm.game"));
  EXPECT_THAT(Promote(list), SizeIs(12));
  EXPECT_TRUE(MoreManager::Instance()->isMoreViewOk());
  EXPECT_EQ(extras.strBtnbackfile, platform.storage.PathOf("ICONBACK_IMG_URL.png"));
  for (const auto& [exists, path, package] : icons) {
    ASSERT_TRUE(path.starts_with(platform::MemoryStorage::FOLDER));
    EXPECT_EQ(platform.storage.Read(path.substr(platform::MemoryStorage::FOLDER.size())), PICTURE);
    // Game1 is installed too, yet only this package is marked as existing.
    EXPECT_EQ(exists == MoreManager::TARV_EXIST::_exist, package == "a.quorm.game");
  }

  Reconnect();
  EXPECT_THAT(Promote(list), SizeIs(12));
  // Only the two lists are fetched again; all pictures come from the cache.
  EXPECT_THAT(web.sent, SizeIs(2));

  Promote(List(12, {}, R"(, "RATE": 0)"));
  // With a chance of 0 the first question is refused and the second granted, so asking changes the
  // answer and the order of these two lines matters.
  EXPECT_FALSE(MoreManager::Instance()->isMoreViewOk());
  EXPECT_TRUE(MoreManager::Instance()->isMoreViewOk());

  // A list without a chance keeps the usual one, and a denial names the application anywhere in its text.
  std::string withoutRate = List(12);
  withoutRate.erase(withoutRate.find(R"("RATE": "100", )"), 15);
  EXPECT_THAT(Promote(withoutRate), SizeIs(12));
  EXPECT_THAT(Promote(List(12, {}, R"(, "DENY_APPID": "other|own")")), IsEmpty());
  EXPECT_THAT(Promote(List(12, {}, R"(, "DENY_APPID": "owner")")), IsEmpty());

  // Games that share a picture fetch it each.
  web.sent.clear();
  const std::string twins = fmt::format(R"({{"AOS_PACKAGE": "twin1", "IMG_URL": "{0}/icons/shared"}},
                                           {{"AOS_PACKAGE": "twin2", "IMG_URL": "{0}/icons/shared"}})",
                                        host);
  EXPECT_THAT(Promote(List(11, twins)), SizeIs(12));
  // Two lists and one request for each twin; the other eleven icons are cached.
  EXPECT_THAT(web.sent, SizeIs(2 + 2));
  EXPECT_EQ(web.sent[2].url, web.sent[3].url);
}

TEST_F(ServersTest, TheTwelfthGameDecidesWhetherThereIsAPromotion) {
  // The tested game joins eleven others, and eleven alone are too few for a promotion. A country
  // that is named as allowed stays so even when it is also denied, as the first row shows, and
  // "kr" matches "KR". The application itself and a package called "empty" are left out whatever
  // the rules say.
  const struct {
    const char *country, *package, *allow, *deny;
    bool isKept;
  } cases[] = {
      {"kr", "last", "JP|KR", "KR", true},   {"us", "last", "JP|KR", "", false},
      {"kr", "last", "all", "JP|KR", false}, {"us", "last", "empty", "KR", true},
      {"", "last", "", "KR", false},         {"", "last", "all", "empty", true},
      {"kr", "own", "", "", false},          {"kr", "empty", "", "", false},
  };
  for (const auto& [country, package, allow, deny, isKept] : cases) {
    platform.device.country = country;
    const std::string rules =
        fmt::format(R"(, "AOS_ALLOW_CONTRY_CODE": "{}", "AOS_DENY_CONTRY_CODE": "{}")", allow, deny);
    EXPECT_THAT(Promote(List(11, Game(package, rules))), SizeIs(isKept ? 12 : 0))
        << country << package << rules;
  }
}

TEST_F(ServersTest, ANativeHostStartsTheOlderManagerOnlyWithSoundSettings) {
  Promote(List(12));
  MoreManager& manager = *MoreManager::Instance();
  web.sent.clear();
  // Each text spoils one thing: nothing at all, too few fields, another platform, another picture
  // type, no package, no address. Only the last is reported as an error.
  for (const char* text :
       {"", "AOS_PACKAGE|png|kr|own", "PC|png|kr|own|x|0|0", "AOS_PACKAGE|gif|kr|own|x|0|0",
        "AOS_PACKAGE|png|kr||x|0|0", "AOS_PACKAGE|png|kr|own||0|0"}) {
    manager.NativeMoreSet(text);
  }
  EXPECT_THAT(web.sent, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NativeMoreSet's address is empty")));

  manager.NativeMoreSet("AOS_PACKAGE|png|none|own|x|1|1");
  Exchange();
  // The list's chance is 100, so this refusal comes from the push start and not from chance.
  EXPECT_FALSE(manager.isMoreViewOk()) << "A push start skips the first view";
  EXPECT_TRUE(manager.isMoreViewOk());
}

TEST_F(ServersTest, TheOlderManagerShowsNothingAfterABadList) {
  for (const char* failure : FAILURES) {
    Reconnect(failure);
    EXPECT_THAT(Promote(List(12)), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("connection error : "))) << failure;
  }
  Reconnect();
  for (const std::string& list : UnreadableLists()) {
    EXPECT_THAT(Promote(list), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("json parse failed")) << list.substr(0, 80);
  }
  for (const char* list : {"{}", R"({"APPS": []})", R"({"APPS": {"own": 1}})", R"({"APPS": {"own": "a"}})"}) {
    // Goes around Promote, which would serve a good main list. The last of these names a category
    // that the list does not define.
    Serve(MAIN_LIST, list);
    MoreManager::Instance()->Init();
    Exchange();
    EXPECT_THAT(TakeErrors(), ElementsAre("json parse failed")) << list;
  }
}

TEST_F(ServersTest, OnlyWholePicturesUnderPlainNamesStayInTheCache) {
  // Fills the cache with the shared pictures and eleven icons, so that afterwards only the twelfth
  // game's picture is in question.
  Promote(List(11));
  const auto sound = platform.storage.files;
  for (const std::string& address :
       {host + "/error/a", host + "/cut/a", host + "/.hidden", host + R"(/..\\..\\a)", "file:///etc/a"s}) {
    EXPECT_THAT(Promote(List(11, fmt::format(R"({{"AOS_PACKAGE": "a", "IMG_URL": "{}"}})", address))),
                IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("connection error : "))) << address;
    EXPECT_EQ(platform.storage.files, sound) << address;
  }

  Serve("/icons/a.png", "<html>");
  EXPECT_THAT(Promote(List(11, Game("a"))), IsEmpty());
  EXPECT_EQ(platform.storage.files, sound);
  // The failure is not remembered, so the same address succeeds once it serves a picture.
  Serve("/icons/a.png", PICTURE);
  EXPECT_THAT(Promote(List(11, Game("a"))), SizeIs(12));
}

TEST_F(ServersTest, TheRewardCallbackHearsOnlyOfSuccess) {
  // The first value contains an ampersand and a parameter name. It comes back whole, so it was
  // escaped on its way.
  EXPECT_THAT(AskForReward(), ElementsAre("a&gameid=b|7"));
  EXPECT_EQ(web.sent[0].timeout, 5);
  // An empty reply is still a success and reaches the callback.
  Serve("/reward", "");
  EXPECT_THAT(AskForReward(), ElementsAre(""));
  Serve("/reward", "a\xFF");
  // A byte that is not valid UTF-8 arrives as the replacement character.
  EXPECT_THAT(AskForReward(), ElementsAre("a\uFFFD"));
  Find<QX::Reward>().connect("a", "7", nullptr);
  Exchange();

  for (const char* failure : FAILURES) {
    Reconnect(failure);
    EXPECT_THAT(AskForReward(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("connection error : "))) << failure;
  }
}

TEST_F(ServersTest, AReplyForAComponentThatHasGoneIsDropped) {
  Serve(SCREEN_LIST, List(12));
  rt::Scenes::LoadNow("Moregames", rt::Scenes::Mode::Additive);
  Find<MoregamesManager>().SetActive(false);
  MoreManager::Instance()->Init();
  rt::Object::Create("Reward").Add<QX::Reward>().connect("a", "7", [](const std::string&) { ADD_FAILURE(); });
  Step();
  // The replies are collected here but not handed over, so the objects go exactly between arrival
  // and delivery.
  web.AwaitReplies();
  for (const char* name : {"Moregames", "MoreManager", "Reward"}) Find(name).Destroy();
  Exchange();
  // One request from each of the three; a reply handled after all would have led to more.
  EXPECT_THAT(web.sent, SizeIs(3));
}

}  // namespace
