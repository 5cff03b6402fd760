#include "log_words.h"

#include <array>

namespace brimwold {

namespace {

// From the DC++ translations; languages not listed write English.
constexpr std::array<MarkerWords, 32> kMarkerWords{{
    {"en", "downloaded from", "uploaded to"},
    {"bg", "свален от", "качен на"},
    {"bs", "skinuto sa", "poslano sa"},
    {"cs", "staženo z", "odesláno do"},
    {"da", "downloadet fra", "uploadet til"},
    {"de", "heruntergeladen von", "hochgeladen an"},
    {"el", "κατέβηκε από", "ανέβηκε σε"},
    {"es", "descargado desde", "enviado a"},
    {"et", "alla laetud:", "üles laetud:"},
    {"fi", "ladattu käyttäjältä", "lähetetty käyttäjälle"},
    {"fr", "téléchargé de", "envoyé à"},
    {"gl", "baixado de", "subido a"},
    {"he", "הורד מהמיקום", "הועלה אל"},
    {"hi", "से डाउनलोड किया", "पर अपलोड की गई"},
    {"hr", "preuzeto sa", "otpremljeno na"},
    {"hu", "letöltve innen:", "feltöltve ide:"},
    {"it", "scaricato da", "upload eseguito da"},
    {"lt", "parsisiųsta iš", "išsiųsta į"},
    {"ms", "Dimuat turun dari", "Dimuat naik ke"},
    {"nb", "Nedlastet fra", "Opplastet til"},
    {"nl", "gedownload van", "geupload naar"},
    {"pl", "pobrany z", "wysłany do"},
    {"pt", "transferido de", "enviado para"},
    {"pt_BR", "baixado de", "enviado para"},
    {"ro", "descărcat de la", "trimis spre"},
    {"ru", "закачано с", "отдано"},
    {"sk", "stiahnuté od", "nahrané komu"},
    {"sl", "odjemano od", "oddano k"},
    {"sr", "skinuto od", "poslato do"},
    {"sv", "nedladdad från", "uppladdad till"},
    {"tr", "indirildi:", "yüklendi:"},
    {"zh_CN", "下载自", "上传至"},
}};

// Base 1024 in every language ("kB", "KB", "MB" ... of the older clients and
// of some translations mean the same as "KiB", "MiB" ...).
constexpr std::array<SizeUnit, 43> kSizeUnits{{
    {"B", 0}, {"kB", 1}, {"KB", 1}, {"KiB", 1}, {"MB", 2}, {"MiB", 2}, {"GB", 3}, {"GiB", 3},
    {"TB", 4}, {"TiB", 4}, {"PB", 5}, {"PiB", 5},
    // ar
    {"بايت", 0}, {"كيلو  بايت", 1}, {"ميجا بايت", 2}, {"جيجا بايت", 3}, {"تيرا بايت", 4}, {"بيتا بايت", 5},
    // fi
    {"t", 0}, {"Kt", 1}, {"Mt", 2}, {"Gt", 3}, {"Tt", 4}, {"Pt", 5},
    // fr, oc
    {"o", 0}, {"Kio", 1}, {"Mio", 2}, {"Gio", 3}, {"Tio", 4}, {"Pio", 5},
    // he
    {"ב'", 0}, {"ק\"ב", 1}, {"מ\"ב", 2}, {"ג\"ב", 3}, {"ט\"ב", 4}, {"פ\"ב", 5},
    // pl
    {"Gb", 3},
    // ru
    {"Б", 0}, {"КиБ", 1}, {"МиБ", 2}, {"ГиБ", 3}, {"ТиБ", 4}, {"ПиБ", 5},
}};

// zh_CN writes the usual units with a "per second" of its own.
constexpr std::array<std::string_view, 3> kPerSecond{"/s", "/с", "/秒"};

} // namespace

std::span<const MarkerWords> marker_words() { return kMarkerWords; }
std::span<const SizeUnit> size_units() { return kSizeUnits; }
std::span<const std::string_view> per_second_words() { return kPerSecond; }

} // namespace brimwold
