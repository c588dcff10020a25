#include "fuzz/Targets.h"

#include "fuzz/Heap.h"

#include "core/save/OptionSetting.h"
#include "core/save/SaveData.h"
#include "core/save/SaveUser.h"
#include "core/save/ScoreManager.h"
#include "enemies/bosses/BossParameterBase.h"
#include "frontend/results/RankingManager.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "playtest/play/Monkey.h"
#include "playtest/play/NewGame.h"
#include "runtime/assets/Content.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Preferences.h"
#include "runtime/host/Strings.h"
#include "runtime/host/WebRequest.h"
#include "runtime/render/Texture.h"
#include "runtime/scene/Scenes.h"
#include "services/promotion/MoreManager.h"
#include "services/promotion/MoregamesManager.h"

namespace fuzz {
namespace {

using playtest::Driver;
using playtest::Failure;
using Item = SaveUser::UserSaveIndex;
using Store = void (*)(Driver&, std::string_view);

constexpr auto RECORD = SaveData::LocalSaveType::UserData;
constexpr int SECOND = rt::Time::FRAMES_PER_SECOND;

void Open(std::string yaml) {
  rt::Content::Add("Scene/Fuzz.yaml", std::move(yaml));
  if (!rt::Scenes::LoadNow("Fuzz", rt::Scenes::Mode::Additive)) throw Failure("the scene does not open");
}

void RequireNoError(const Driver& driver) {
  if (!driver.report.ok()) throw Failure("{}", driver.report.errors.front());
}

// Saves

std::vector<std::string> ItemsOf(std::string_view record) {
  const std::vector<std::string_view> items = rt::Split(record, '\'');
  return {items.begin(), items.end()};
}

/// A text in braces is the whole file; any other is the record before it is encoded.
void StoreRecord(Driver& driver, std::string_view text) {
  if (!text.starts_with('{')) return static_cast<void>(SaveData::writeFile(RECORD, ItemsOf(text)));
  driver.platform.storage.Write(rt::Preferences::FILE_NAME, text);
  rt::Preferences::Load();
}

template <Item ITEM>
void StoreItem(Driver& /*driver*/, std::string_view text) {
  std::vector<std::string> items =
      ItemsOf("1'1'1/1/2020'50'50'0'0''3'3''300'0'1/1/2020''1'0''0'1'0'0''1'1'1");
  items[static_cast<std::size_t>(ITEM)] = text.substr(0, text.find('\''));
  SaveData::writeFile(RECORD, items);
}

/// Loads what is stored as the start-up does, and answers what is then saved.
std::vector<std::string> LoadAndSave(Driver& driver) {
  rt::Object& keeper = rt::Object::Create("Saves");
  keeper.Add<OptionSetting>();
  keeper.Add<SaveUser>();
  keeper.Add<RankingManager>();
  driver.Step();
  SaveUser::RankingData(RankingManager::GetRanking());
  SaveUser::ScoreData(ScoreManager::Instance()->GetScoreText());
  if (!SaveUser::saveLocalUserSaveData()) throw Failure("what was loaded cannot be saved");

  std::vector<std::string> items = SaveData::readFile(RECORD).value();
  items[static_cast<std::size_t>(Item::SaveTime)].clear();
  return items;
}

/// Whatever was stored, the record that the game makes of it comes through the next start unchanged.
template <Store STORE>
void ReadSave(Driver& driver, std::string_view text) {
  STORE(driver, text);
  const std::vector<std::string> saved = LoadAndSave(driver);
  driver.RenewWorld();
  if (LoadAndSave(driver) != saved) throw Failure("the record changes from one start to the next");
  RequireNoError(driver);
}

template <Store STORE>
void PlaySave(Driver& driver, std::string_view text) {
  STORE(driver, text);
  driver.Launch();
  driver.Step(SECOND);
  for (int table = 0; table < RankingManager::MAXDIFF; ++table)
    RankingManager::Instance()->OnClickDifficulty();
  RankingManager::Instance()->CloseTitleView();
  playtest::NewGame().Start(driver);
  driver.agent<playtest::Monkey>().Seed(std::hash<std::string_view>()(text));
  driver.Step(20 * SECOND);
  RequireNoError(driver);
}

template <Store STORE>
constexpr Target SaveTarget(std::string_view name) {
  return {name, ReadSave<STORE>, false, PlaySave<STORE>};
}

// Promotion

/// Answers the first requests with `lists`, and every later one with a picture.
void Serve(Driver& driver, const std::vector<std::string_view>& lists) {
  using namespace std::string_view_literals;
  // Whole, 2 × 2 pixels, so that the lists' pictures are decoded and taken.
  constexpr auto PICTURE =
      "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0\x72\xB6\x0D\x24\0\0\0\x11IDAT"
      "\x78\x9C\x63\xF8\xDF\xC0\xF0\x1F\x84\x19\x60\x0C\0\x5A\xCA\x09\xF9\xEF\xAE\x6A\xA1\0\0\0\0IEND\xAE\x42\x60\x82"sv;
  constexpr int FRAMES = 8;
  platform::HeadlessWeb& web = driver.platform.web;
  for (std::size_t frame = 0, served = 0; frame < FRAMES; ++frame) {
    for (; served < web.sent.size(); ++served)
      web.Serve(web.sent[served].url, std::string(served < lists.size() ? lists[served] : PICTURE));
    driver.Step();
  }
}

void ReadMoregames(Driver& driver, std::string_view text) {
  rt::buildSettings().contentServer = rt::buildSettings().storePage = "https://example.org";
  rt::Scenes::LoadNow("Moregames", rt::Scenes::Mode::Additive);
  MoregamesManager& screen = *rt::Scenes::Find<MoregamesManager>(rt::Search::All);
  screen.SetActive(false);
  Serve(driver, {text});
  for (int slot = 0; slot < std::ssize(screen.mPackages); ++slot) screen.ClickInstall(slot);
  RequireNoError(driver);
}

/// The first line is the main list, and the rest is the category's.
void ReadMore(Driver& driver, std::string_view text) {
  using QX::MoreManager;
  rt::buildSettings().contentServer = "https://example.org";
  MoreManager& manager = *MoreManager::Instance();
  const std::string_view mainList = text.substr(0, text.find('\n'));
  manager.Init();
  Serve(driver, {mainList, text.substr(mainList.size())});

  std::array<MoreManager::IconInfo, MoreManager::ICON_COUNT> icons;
  MoreManager::MoreEtcImgInfo extras;
  manager.isMoreViewOk();
  manager.getIconlist(icons, extras);
  for (const auto& [name, bytes] : driver.platform.storage.files) {
    if (!name.ends_with(".png") || name.find('/') != name.npos) throw Failure("the server wrote {}", name);
  }
}

// Pictures

/// An icon's bound, a banner's, and that of any picture.
constexpr int PICTURE_BOUNDS[] = {MoregamesManager::MAX_ICON_SIDE, MoregamesManager::MAX_BANNER_SIDE,
                                  rt::Texture::MAX_SIDE};

/// Downloads the text as a picture at each bound and prints the verdict. A picture over its bound may not be
/// taken, and nothing but a taken picture's pixels may take more than Heap::LARGE_BYTES at once.
void ReadPicture(Driver& driver, std::string_view text) {
  constexpr const char* ADDRESS = "https://example.org/picture.png";
  driver.platform.web.Serve(ADDRESS, std::string(text));
  for (const int bound : PICTURE_BOUNDS) {
    Heap::Watch();
    const auto request = rt::WebRequest::GetPicture(ADDRESS, bound);
    driver.Step();
    const std::vector<std::size_t> large = Heap::largeRequests();
    if (!request->done()) throw Failure("no verdict at {}", bound);

    const rt::Texture* picture = request->picture().get();
    if (picture) {
      driver.out << fmt::format("{} taken {}x{}\n", bound, picture->width(), picture->height());
      if (std::max(picture->width(), picture->height()) > bound)
        throw Failure("a picture of {}×{} is taken at {}", picture->width(), picture->height(), bound);
    } else {
      driver.out << fmt::format("{} refused {}\n", bound, request->error());
    }
    const bool areThePixels = picture && large.size() == 1 && large.front() == picture->pixels().size();
    if (!large.empty() && !areThePixels)
      throw Failure("{} bytes are taken at once at {}", large.front(), bound);
  }
}

// Animation events

/// The first line names a boss of tests/fixtures/Boss. Each further one is an event, which goes to every
/// component of the boss that takes it. A faulty event may log an error.
void ReadEvents(Driver& driver, std::string_view text) {
  constexpr std::size_t MOST_EVENTS = 60;
  constexpr std::string_view KINDS[] = {"Common", "Last", "Group", "Walker"};
  const std::vector<std::string_view> lines = rt::Split(text, '\n');
  const auto* kind = std::ranges::find(KINDS, lines.front());
  if (kind == std::end(KINDS)) return;

  Open(fmt::format("{{extends: Boss/_EventRange, with: {{boss: Boss/{}}}}}", *kind));
  driver.Step(2);
  RequireNoError(driver);
  const rt::Ref<rt::Object> bosses = rt::Scenes::FindObject("Bosses");
  bosses->GetInChildren<BossParameterBase>(rt::Search::All)->CallEntry();
  driver.Step(SECOND + 2);
  bosses->GetInChildren<BossParameterBase>(rt::Search::All)->CallStart();

  for (const std::string_view line : std::span(lines).first(std::min(lines.size(), MOST_EVENTS)).subspan(1)) {
    const std::string_view operation = line.substr(0, line.find(' '));
    const rt::Argument argument(rt::Trim(line.substr(operation.size())));
    for (const rt::Ref<rt::Component> part : bosses->GetAllInChildren<rt::Component>()) {
      if (part && part->typeInfo().FindOperation(operation)) part->CallNamed(operation, argument);
    }
    driver.Step(3);
  }
  driver.Step(SECOND);
}

constexpr Target TARGETS[] = {
    SaveTarget<StoreRecord>("record"),
    SaveTarget<StoreItem<Item::Option>>("options"),
    SaveTarget<StoreItem<Item::ScoreData>>("scores"),
    SaveTarget<StoreItem<Item::RankingData>>("ranking"),
    {"moregames", ReadMoregames, true},
    {"more", ReadMore},
    {"events", ReadEvents, true},
    {"picture", ReadPicture},
};

}  // namespace

std::span<const Target> AllTargets() { return TARGETS; }

}  // namespace fuzz
