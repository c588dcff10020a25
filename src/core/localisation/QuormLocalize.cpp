/*
 * Uses the English text itself as the key into a fixed table, and the device's language code to
 * choose the column. The two halves meet in codeid: CodeIdOf finds it as a position in
 * LanguageCodes, and ByCode lays a row out in that same order. OnCreate reads the device's
 * language once and TranslateText uses the stored number from then on. TranslateText is static, so
 * callers need no instance of their own, and whatever cannot be resolved comes back as the English
 * they passed in.
 */
#include "core/localisation/QuormLocalize.h"

#include "core/framework/OwnInstance.h"
#include "services/support/SupportTools.h"

namespace {

/// One text in every language. A language that is left out shows the English.
struct Translations {
  // Each text starts out empty, which TranslateText takes to mean that there is no translation, so
  // a row can name just the languages it has. The rows have to list their fields in the order
  // declared here, as designated initializers require. The English has to be unique in the table,
  // because the search stops at the first match.
  std::string_view en{}, ko{}, ja{}, zhHans{}, zhHant{}, de{}, it{}, es{}, fr{}, id{}, pt{}, vi{}, tr{}, th{},
      ru{}, hi{};

  /// In the order of `LanguageCodes`, where several codes share a language.
  std::array<std::string_view, QuormLocalize::LanguageCodes.size()> ByCode() const {
    // Position decides the language, so a new code needs an entry at the same place here and in
    // LanguageCodes. The array takes its size from there: an entry too many does not compile, but
    // one too few leaves the last position empty, and a swapped pair shows the wrong language
    // without an error. Positions 4 and 5, zh-HK and zh-TW, both give zhHant; 12 and 13, id and
    // in, both give the Indonesian.
    return {en, ko, ja, zhHans, zhHant, zhHant, de, it, es, es, fr, fr, id, id, pt, pt, vi, tr, th, ru, hi};
  }
};

// clang-format off
/// Trailing spaces belong to the texts.
constexpr Translations LanguageDatas[] = {
    {
        .en = "Exit the game?",
        .ko = "게임을 종료하시겠습니까?",
        .ja = "ゲームを終了しますか？",
        .zhHans = "是否退出游戏？",
        .zhHant = "是否退出遊戲？",
        .de = "Bist du sicher, dass du das Spiel schließen willst?",
        .it = "Uscire dal gioco?",
        .es = "¿Estás seguro de que quiere cerrar el juego?",
        .fr = "Voulez-vous fermer le jeu ?",
        .id = "Keluar permainan?",
        .pt = "Tem certeza de que deseja fechar o jogo?",
        .vi = "Bạn muốn thoát khỏi trò chơi?",
        .tr = "Oyundan çıkılsın mı?",
        .th = "ต้องการออกจากเกมหรือไม่?",
        .ru = "Вы уверены, что хотите закрыть игру?",
        .hi = "खेल से बाहर जाएं ?",
    },
    {
        .en = "Exit to main menu?",
        .ko = "메인메뉴로 이동하시겠습니까?",
        .ja = "メインメニューに移動しますか？",
        .zhHans = "是否退回到主菜单？",
        .zhHant = "是否退回到主菜單？",
        .de = "Zurück zum Hauptmenü?",
        .it = "Tornare al menù principale?",
        .es = "¿Salir al menú principal?",
        .fr = "Aller au menu principal ?",
        .id = "Keluar menu utama?",
        .pt = "Ir para Menu Princial?",
        .vi = "Bạn muốn thoát ra menu chính?",
        .tr = "Ana menüye çıkılsın mı?",
        .th = "ต้องการไปยังเมนูหลักหรือไม่?",
        .ru = "Выйти в главное меню?",
        .hi = "मुख्य मेनू के लिए बाहर निकलें ?",
    },
    {
        .en = "Do you want to play again ?",
        .ko = "다시 시작하시겠습니까?",
        .ja = "再チャレンジしますか？",
        .zhHans = "是否再玩一遍？",
        .zhHant = "是否再玩一遍？",
        .de = "Möchtest du erneut spielen?",
        .it = "Vuoi giocare ancora?",
        .es = "¿Quieres volver a jugar?",
        .fr = "Voulez-vous rejouer ?",
        .id = "Apakah kamu ingin bermain lagi?",
        .pt = "Deseja jogar novamente?",
        .vi = "Bạn muốn bắt đầu lại?",
        .tr = "Tekrar oynamak ister misiniz?",
        .th = "คุณต้องการเล่นอีกครั้งหรือไม่?",
        .ru = "Хотите сыграть снова?",
        .hi = "क्या आप फिर से खेलना चाहते हैं ?",
    },
    {
        .en = "Continue",
        .ko = "이어하기",
        .ja = "続ける",
        .zhHans = "继续",
        .zhHant = "繼續",
        .de = "Fortfahren",
        .it = "Continua",
        .es = "Continuar ",
        .fr = "Continuer",
        .id = "Lanjutkan",
        .pt = "Continuar",
        .vi = "Tiếp tục",
        .tr = "Devam et",
        .th = "เล่นต่อ",
        .ru = "Продолжить",
        .hi = "जारी रहना",
    },
    {
        .en = "Do you want to continue?",
        .ko = "이어하시겠습니까?",
        .ja = "続けたいですか？",
        .zhHans = "你想继续吗？",
        .zhHant = "你想繼續嗎？",
        .de = "Möchtest du fortfahren?",
        .it = "Vuoi continuare?",
        .es = "¿Quieres continuar?",
        .fr = "Voulez-vous continuer?",
        .id = "Apakah Anda ingin melanjutkan?",
        .pt = "Você quer continuar?",
        .vi = "Bạn có muốn tiếp tục?",
        .tr = "Devam etmek istiyor musun?",
        .th = "คุณต้องการดำเนินการต่อหรือไม่?",
        .ru = "Вы хотите продолжить?",
        .hi = "क्या आप जारी रखना चाहते हैं?",
    },
    {
        .en = "Not enough gems.\nWould you like to go and and purchase gems? ",
        .ko = "보석이 부족합니다.\n보석을 구매하러 이동하시겠습니까?",
        .ja = "宝石が足りません。\n宝石購入画面に移動しますか?",
        .zhHans = "宝石不足。\n需要购买宝石吗？",
        .zhHant = "寶石不足。\n要前往購買寶石嗎？",
        .de = "Nicht genügend Edelsteine. \nMöchtest du Edelsteine kaufen gehen? ",
        .it = "Non hai abbastanza gemme. \nVuoi acquistarle?",
        .es = "No tiene suficientes gemas. \n¿Le gustaría ir y comprar gemas?",
        .fr = "Pas assez de gemmes.\nVoulez-vous acheter des gemmes ?",
        .id = "Tidak cukup perhiasan.\nApa kamu mau pindah membeli perhiasan?",
        .pt = "Gemas não é suficiente. \nDeseja ir para comprar as gemas?",
        .vi = "Không đủ đá quý. \nBạn có muốn đi mua thêm đá quý không? ",
        .tr = "yeterli taşlar.\nGidip ve taşlar satın almak ister misiniz?",
        .th = "อัญมณีไม่เพียงพอ\nคุณต้องการไปซื้อัญมณีหรือไม่?",
        .ru = "Недостаточно камней. \nХотите купить больше камней? ",
        .hi = "पर्याप्त नहीं जवाहरात. \nतुम जाओ और और जवाहरात खरीद करना चाहते हैं? ",
    },
    {
        .en = "Watch ad and get reward!",
        .ko = "광고 보고 보상 받기",
        .ja = "広告を視聴して報酬をもらう",
        .zhHans = "看广告领奖励",
        .zhHant = "看廣告拿獎勵",
        .de = "Werbung ansehen!",
        .it = "Guarda uno spot e ricevi un premio!",
        .es = "¡Ve el anuncio y obtén la recompensa!",
        .fr = "Regardez la pub!",
        .id = "Tonton dan dapatkan hadiah!",
        .pt = "Veja o anúncio!",
        .vi = "Xem quảng cáo và nhận phần thưởng!",
        .tr = "Reklamı izle ve ödülü kap!",
        .th = "ดูโฆษณาและรับรางวัล!",
        .ru = "Посмотреть рекламу и получить награду!",
        .hi = "विज्ञापन देखें और इनाम पाएँ!",
    },
    {
        .en = "Did you enjoy the game?\nPlease review if you liked the game",
        .ko = "재미있게 즐기셨나요?\n재미있었다면 평가 부탁드려요",
        .ja = "楽しくプレイしていただけましたでしょうか？\nもしよろしければ、評価お願い致します。",
        .zhHans = "玩得还开心吗？\n喜欢这个游戏的话，就去帮我们评个分吧！",
        .zhHant = "玩得還開心嗎？\n喜歡這個遊戲的話，就去幫我們評個分吧！",
        .de = "Gefällt dir das Spiel?\nBitte bewerte kurz, wenn dir das Spiel gefiel.",
        .it = "Ti è piaciuto il gioco?\nLascia una recensione se ti è piaciuto.",
        .es = "¿Ha disfrutado del juego?\nPor favor, evalúelo si le ha gustado",
        .fr = "Avez-vous aimé le jeu ?\nMerci de nous noter si vous avez aimé le jeu.",
        .id = "Apakah Anda menikmati permainan?\nSilahkan lihat jika Anda menyukai permainan ",
        .pt = "Divertiu o jogo?\nPor favor, comente se você gostou do jogo.",
        .vi = "Bạn có thích trò chơi không?\nVui lòng để lại đánh giá nếu bạn thích.",
        .tr = "Oyunda eğlendiniz mi? \nEğer oyunu beğendiyseniz lütfen değerlendirme yapın.",
        .th = "สนุกกับเกมหรือไม่?\nโปรดให้คะแนนเราถ้าคุณชอบเกม",
        .ru = "Понравилась игра?\nОцените игру, если понравилось.",
        .hi = "क्या अपने खेल का आनंद लिया?\nकृपया अगर अच्छा लगा तो समीक्षा करे",
    },
    {
        .en = "As this game is developed for mobile, it is different from the original.",
        .ko = "본 게임은 모바일용으로 제작된 것으로, 원본 게임과 다릅니다.",
        .ja = "本ゲームはモバイル用にアレンジを行っているため一部オリジナルとは異なっております。",
        .zhHans = "此游戏为手游专用制作的，因此和原作不同.",
        .zhHant = "此遊戲為手遊專用制作的，因此和原作不同.",
        .es = "Este Juego se desarrolla por móvil, éste es diferente con original.",
    },
    {
        .en = "Get\n",
        .ko = "획득\n",
        .ja = "獲得\n",
    },
    {
        .en = "\nDia",
        .ko = "\n다이아",
        .ja = "\nダイヤ",
    },
    {
        .en = "Get \"30 dia\" by watching Ads!",
        .ko = "광고를 보고\n'30개 다이아'\n를 획득하시겠습니까?",
        .ja = "広告を見て\n「30個ダイヤ」\nを獲得しますか？",
    },
};
// clang-format on

}  // namespace

RT_REGISTER(QuormLocalize);

void QuormLocalize::OnCreate() {
  // A component that is not accepted stops before it reads the language. TranslateText goes
  // through the shared instance, so the codeid of a rejected one is not used.
  if (!Orlenta::AcceptFirstInstance(instance, *this)) return;
  code = QX::SupportTools::getLanguageCode();
  codeid = CodeIdOf(code);
}

int QuormLocalize::CodeIdOf(std::string_view code) {
  // Cuts the region off, so that regions absent from LanguageCodes still find their language:
  // "fr-CA" becomes "fr", position 10, and "pt-BR" becomes "pt", position 15. A code without a
  // hyphen is kept whole, since substr accepts npos as the length.
  std::string_view language = code.substr(0, code.find('-'));
  // Chinese is told apart by its script, which the cut above has removed, so the whole code is
  // searched again. "zh-Hant-TW" becomes "zh-HK", position 4, and "zh-Hans-CN" becomes "zh-CN",
  // position 3. The plain "zh" is not in LanguageCodes and would otherwise end up as English.
  if (language == "zh") language = code.find("Hant") != code.npos ? "zh-HK" : "zh-CN";
  const auto found = std::ranges::find(LanguageCodes, language);
  // An unknown code shares position 0 with "en", which therefore has to stay first in
  // LanguageCodes. Each result is a valid position, and TranslateText relies on that when it
  // indexes without a check.
  return found == LanguageCodes.end() ? 0 : static_cast<int>(found - LanguageCodes.begin());
}

std::string QuormLocalize::TranslateText(std::string_view text) {
  // The match is exact, down to case, spaces and line breaks: "Continue" is found, "continue" is
  // not. Whoever changes an English text in the table has to change it at the callers too, or they
  // get their own text back in every language.
  const Translations* row = std::ranges::find(LanguageDatas, text, &Translations::en);
  // Both tests have to precede the next line, which reads codeid through the instance and a row
  // that must not be the end of the table.
  if (!instance || row == std::end(LanguageDatas)) return std::string(text);
  // ByCode returns a temporary array, but the view copied out of it points at a string literal and
  // so stays valid after the array is gone.
  const std::string_view translation = row->ByCode()[static_cast<std::size_t>(instance->codeid)];
  // "Get\n" has English, Korean and Japanese only. On a German device codeid is 6, the entry there
  // is empty, and the caller gets "Get\n" back.
  return std::string(translation.empty() ? text : translation);
}
