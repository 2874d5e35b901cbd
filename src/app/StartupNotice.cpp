/*
 * Picks the title and message of the box shown when the game cannot start, in the language of the
 * desktop. A locale name is cut down to a language code, the code is looked up in a fixed table,
 * and the problem's number selects one of that language's messages. A language without an entry
 * gets the English texts, so a notice comes back for every locale.
 */
#include "app/StartupNotice.h"

#include "base/Text.h"
#include "platform/device/DeviceInfo.h"

#include <array>
#include <utility>

namespace plumette {
namespace {

// One language's texts. The language must be spelled as LanguageOf returns it, apart from case: an
// entry named "pt-BR" would never be found, because that locale is reduced to "pt".
struct Texts {
    std::string_view language;
    std::string_view title;
    // Indexed by the value of StartupProblem. A further problem needs a larger array and one more
    // text in each entry; an entry left short would still compile and show an empty message.
    std::array<std::string_view, 3> messages;
};

// In the order of StartupProblem.
constexpr std::array kTexts{
    Texts{
        "en",
        "Plumette's Nail Salon",
        {"The salon is already open. Its window comes forward when you close this message.",
         "The salon cannot keep its saves on this computer, so it cannot start. Started from a terminal, it "
         "says why.",
         "The salon could not start. Started from a terminal, it says why."}},
    Texts{
        "de",
        "Plumettes Nagelstudio",
        {"Das Studio ist schon geöffnet. Sein Fenster kommt nach vorn, wenn Sie diese Meldung schließen.",
         "Das Studio kann auf diesem Computer nichts speichern und startet deshalb nicht. Aus einem Terminal "
         "gestartet, sagt es, warum.",
         "Das Studio konnte nicht starten. Aus einem Terminal gestartet, sagt es, warum."}},
    Texts{
        "es",
        "El salón de uñas de Plumette",
        {"El salón ya está abierto. Su ventana pasará al frente cuando cierre este mensaje.",
         "El salón no puede guardar nada en este ordenador, así que no puede empezar. Si se inicia desde un "
         "terminal, dice por qué.",
         "El salón no pudo empezar. Si se inicia desde un terminal, dice por qué."}},
    Texts{
        "fr",
        "Le salon de manucure de Plumette",
        {"Le salon est déjà ouvert. Sa fenêtre passera au premier plan quand vous fermerez ce message.",
         "Le salon ne peut rien enregistrer sur cet ordinateur : il ne peut donc pas démarrer. Lancé depuis "
         "un terminal, il dit pourquoi.",
         "Le salon n'a pas pu démarrer. Lancé depuis un terminal, il dit pourquoi."}},
    Texts{"it",
          "Il salone di unghie di Plumette",
          {"Il salone è già aperto. La sua finestra verrà in primo piano quando chiuderai questo messaggio.",
           "Il salone non può salvare niente su questo computer, quindi non può partire. Avviato da un "
           "terminale, dice perché.",
           "Il salone non è riuscito a partire. Avviato da un terminale, dice perché."}},
    Texts{"ja",
          "プルメットの␠ネイルサロン",
          {"サロンは␠もう␠ひらいています。このメッセージを␠とじると␠その␠ウィンドウが␠まえに␠でます。",
           "このコンピューターに␠セーブできないので、サロンを␠はじめられません。ターミナルから␠はじめると␠"
           "りゆうが␠わかります。",
           "サロンを␠はじめられませんでした。ターミナルから␠はじめると␠りゆうが␠わかります。"}},
    Texts{
        "nl",
        "Plumettes nagelsalon",
        {"De salon is al open. Het venster komt naar voren als je deze melding sluit.",
         "De salon kan op deze computer niets bewaren en kan dus niet starten. Vanuit een terminal gestart, "
         "zegt hij waarom.",
         "De salon kon niet starten. Vanuit een terminal gestart, zegt hij waarom."}},
    Texts{"pt",
          "O salão de unhas da Plumette",
          {"O salão já está aberto. A janela dele vem para a frente quando você fechar esta mensagem.",
           "O salão não consegue salvar nada neste computador, então não pode começar. Iniciado de um "
           "terminal, ele diz por quê.",
           "O salão não conseguiu começar. Iniciado de um terminal, ele diz por quê."}},
    Texts{
        "ru",
        "Маникюрный салон Плюметты",
        {"Салон уже открыт. Его окно появится впереди, когда вы закроете это сообщение.",
         "Салон не может ничего сохранить на этом компьютере, поэтому не запускается. Если запустить его из "
         "терминала, он скажет почему.",
         "Салон не смог запуститься. Если запустить его из терминала, он скажет почему."}},
    Texts{"sv",
          "Plumettes nagelsalong",
          {"Salongen är redan öppen. Dess fönster kommer fram när du stänger det här meddelandet.",
           "Salongen kan inte spara något på den här datorn och kan därför inte starta. Startad från en "
           "terminal säger den varför.",
           "Salongen kunde inte starta. Startad från en terminal säger den varför."}},
    Texts{"tr",
          "Plumette'in Tırnak Salonu",
          {"Salon zaten açık. Bu mesajı kapattığınızda penceresi öne gelir.",
           "Salon bu bilgisayara hiçbir şey kaydedemiyor, bu yüzden başlayamıyor. Bir terminalden "
           "başlatılırsa nedenini söyler.",
           "Salon başlayamadı. Bir terminalden başlatılırsa nedenini söyler."}},
    Texts{"zh",
          "普露梅特的␠美甲沙龙",
          {"沙龙␠已经打开了。关闭␠这条消息后，它的窗口␠会来到前面。",
           "沙龙␠无法在这台电脑上␠保存，所以␠无法启动。从终端␠启动时，它会␠说明原因。",
           "沙龙␠无法启动。从终端␠启动时，它会␠说明原因。"}},
    Texts{"zh-Hant",
          "普露梅特的␠美甲沙龍",
          {"沙龍␠已經打開了。關閉␠這則訊息後，它的視窗␠會來到前面。",
           "沙龍␠無法在這台電腦上␠儲存，所以␠無法啟動。從終端機␠啟動時，它會␠說明原因。",
           "沙龍␠無法啟動。從終端機␠啟動時，它會␠說明原因。"}},
};

// Reduces a locale name to a code used in the table. The encoding and modifier go first, then the
// rest is put in lower case: "de_DE.UTF-8" becomes "de_de" and ends as "de".
std::string LanguageOf(std::string_view locale) {
    const std::string code = ToLower(locale.substr(0, locale.find_first_of(".@")));
    // Chinese is settled before the region is cut off, since the region or script tells the two
    // ways of writing apart: "zh_TW.UTF-8" gives "zh-Hant" and "zh_CN" gives "zh".
    if (code.starts_with("zh"))
        return code.find("hant") != std::string::npos || code.ends_with("_tw") || code.ends_with("_hk") ||
                       code.ends_with("_mo")
                   ? "zh-Hant"
                   : "zh";
    // Without a separator find_first_of returns npos, and substr then keeps the whole code.
    return code.substr(0, code.find_first_of("_-"));
}

} // namespace

// The problem's value must be an index into the messages; at() throws std::out_of_range for a
// larger one.
StartupNotice NoticeFor(StartupProblem problem, std::string_view locale) {
    const std::string language = LanguageOf(locale);
    const auto found = std::ranges::find_if(
        kTexts, [&](const Texts& texts) { return EqualsIgnoreCase(texts.language, language); });
    // English has to stay the first entry of the table, as it serves each locale that matches
    // none. "C.UTF-8", for example, is reduced to "c" and ends here.
    const Texts& texts = found != kTexts.end() ? *found : kTexts.front();
    // The marks between the phrases of Chinese and Japanese mean nothing to the desktop's window title, and
    // the box breaks their lines by Unicode's rules.
    const auto plain = [](std::string_view text) { return Replace(text, "\u2420", ""); };
    // The title and the message both pass through plain; texts without the marks come out
    // unchanged.
    return {plain(texts.title), plain(texts.messages.at(static_cast<std::size_t>(problem)))};
}

std::string MessagesLocale() {
    const std::string name = DeviceInfo::MessagesLocaleName();
    // An empty name becomes "en", so callers always receive a name. NoticeFor would reach English
    // from an empty one as well, through its fallback.
    return name.empty() ? "en" : name;
}

} // namespace plumette
