#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Object.h"

struct JsonClass;
struct Package;

namespace QX {

/// Cross-promotion without a screen: it fetches the games that may be promoted here, keeps their pictures in
/// the data folder, and hands twelve of them to whatever view asks.
class MoreManager : public rt::Component {
 public:
  static constexpr bool NEW_MORE_MANAGER = true;
  /// On the content server.
  static constexpr const char* MORE_MAIN_URL = "/moregame/main.json";
  static constexpr int ICON_COUNT = 12;

  enum class TARV_OS { _aos, _ios };
  enum class TARV_SCREEN { _row, _col };
  enum class TARV_IMGTYPE { _webp, _png };
  enum class TARV_EXIST { _none_exist, _exist };

  struct IconInfo {
    /// While pictures are fetched, whether this one is cached; afterwards, whether the game is installed.
    TARV_EXIST nExist = TARV_EXIST::_none_exist;
    std::string strImgfile;  ///< The picture's address, until it is the path of its file in the data folder.
    std::string strPackage;
  };

  /// A picture that dresses the view.
  struct etcInfo {
    TARV_EXIST nExist = TARV_EXIST::_none_exist;
    std::string strfile;
  };

  /// The files of those pictures.
  struct MoreEtcImgInfo {
    std::string strBackgroundfile;
    std::string strGotitfile;
    std::string strBtnbackfile;
    std::string strMorebtnfile;
    std::string strStartbtnfile;
    std::string strXbtnfile;
  };

  /// Made on first use.
  static rt::Ref<MoreManager> Instance();
  static void closeInstance() { _instance = nullptr; }

  /// Starts fetching for this application on this device.
  void Init();
  /// Forgets what has been fetched and starts again. A `country` of "none" is an unknown one.
  void connect_cdn(TARV_OS os, TARV_IMGTYPE imageType, TARV_SCREEN screen, std::string_view package,
                   std::string_view country, std::string_view address, bool pushStart);
  /// The same from a native host: "platform|image type|country|package|address|screen|push start".
  void NativeMoreSet(std::string_view text);
  void NativeInstallPackage(std::string package) { setPackagename(std::move(package)); }
  /// Notes a game as installed.
  void setPackagename(std::string package) { m_strInstallList.push_back(std::move(package)); }

  /// Whether a view should show. The first call after connecting leaves that to the list's chance.
  bool isMoreViewOk();
  /// Twelve of the games in a random order, and the view's pictures. Fills nothing until all is fetched.
  void getIconlist(std::array<IconInfo, ICON_COUNT>& icons, MoreEtcImgInfo& extras);

 protected:
  void OnCreate() override;

 private:
  static constexpr int EXTRA_COUNT = 6;
  static constexpr int DEFAULT_VIEW_RATE = 10;

  using Receiver = std::function<void(const std::string&)>;

  void checkInstalledPackage();
  /// `receiver` gets the body of a successful reply.
  static rt::Routine Fetch(std::string address, Receiver receiver);
  /// `receiver` gets the name of the file in which the picture has been stored.
  void DownloadPicture(const std::string& address, Receiver receiver);

  void ReadMainList(std::string_view text);
  void ReadCategoryList(std::string_view text);
  /// False when the list lacks one of them.
  bool GatherExtras(const JsonClass& list);
  void GatherIcon(const Package& game);
  bool IsPromotedInCountry(std::string_view allowList, std::string_view denyList) const;
  void NoteExtra(int slot, const std::string& file);
  void NoteIcons(const std::string& address, const std::string& file);
  void package_install_check();

  static inline rt::Ref<MoreManager> _instance;

  TARV_OS m_cOs = TARV_OS::_aos;
  TARV_SCREEN m_cScreen = TARV_SCREEN::_row;
  int m_nViewRate = DEFAULT_VIEW_RATE;  ///< Percent.
  bool m_bDownloadDone = false;
  bool m_bFirstIconCall = true;
  bool m_bPushStart = false;  ///< The game was started from a notification.
  int m_nDownloadIconCnt = 0;
  int m_nDownloadEtcCnt = 0;
  std::string m_strImgFormat;  ///< The pictures' extension.
  std::string m_strInfo;       ///< This application's package identifier.
  std::string m_strCountry;
  std::vector<IconInfo> m_IconinfoVector;
  std::vector<std::string> m_strInstallList;
  MoreEtcImgInfo m_MoreEtcImgInfo;
  std::array<etcInfo, EXTRA_COUNT> g_etcInfo;  ///< In the order of MoreEtcImgInfo.
};

}  // namespace QX
