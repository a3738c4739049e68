#pragma once

#include <QString>
#include <QStringList>

// The interface languages the application ships a string table for, and how a system's
// preferred languages map onto them.
namespace idiomas {

// Context every string table uses: the tables are keyed by the system's own keys, not by code sites.
inline constexpr char contextoTablas[] = "Localizable";

// "en", "es", "fr", "de", "it", "ja", "ko", "zh-Hans", "zh-Hant", in the order the settings list them.
const QStringList& codigosIdioma();

bool esCodigoIdioma(const QString& codigo);

// Locale suffix of Qt's own translation files for a code ("zh-Hans" -> "zh_CN", "zh-Hant" -> "zh_TW").
QString localeTraduccionesQt(const QString& codigo);

// The localization the system would choose among `disponibles`: the first preferred language (BCP 47
// tags as QLocale::uiLanguages gives them, "_" accepted) that one of them serves, matched on the whole
// tag, then on its language (Chinese by script or region); "en", the development language, when none
// is served.
QString localizacionPreferida(const QStringList& idiomasPreferidos, const QStringList& disponibles);

}  // namespace idiomas
