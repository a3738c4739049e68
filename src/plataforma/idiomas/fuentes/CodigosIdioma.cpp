/*
 * Holds the list of interface language codes and maps system language tags onto the available
 * ones. localizacionPreferida tries the preferred tags in order; for each, codigoServido tidies
 * the tag and matches it whole, then by its language alone, with Chinese settled by script or
 * region. A match is spelled as in the available list, whatever the case of the tag.
 */
#include "plataforma/idiomas/fuentes/CodigosIdioma.h"

namespace idiomas {

const QStringList& codigosIdioma() {
    static const QStringList codigos{"en", "es", "fr", "de", "it", "ja", "ko", "zh-Hans", "zh-Hant"};
    return codigos;
}

bool esCodigoIdioma(const QString& codigo) {
    return codigosIdioma().contains(codigo);
}

QString localeTraduccionesQt(const QString& codigo) {
    if (codigo == QLatin1String("zh-Hans")) {
        return QStringLiteral("zh_CN");
    }
    if (codigo == QLatin1String("zh-Hant")) {
        return QStringLiteral("zh_TW");
    }
    return codigo;
}

namespace {

QString buscarSinMayusculas(const QStringList& disponibles, const QString& codigo) {
    for (const auto& d : disponibles) {
        if (d.compare(codigo, Qt::CaseInsensitive) == 0) {
            return d;
        }
    }
    return {};
}

QString codigoServido(QString etiqueta, const QStringList& disponibles) {
    etiqueta.replace(QLatin1Char('_'), QLatin1Char('-'));
    // "es-ES.UTF-8" and "de_DE@euro" style tails carry nothing for the choice.
    etiqueta = etiqueta.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (etiqueta.isEmpty()) {
        return {};
    }
    if (auto exacto = buscarSinMayusculas(disponibles, etiqueta); !exacto.isEmpty()) {
        return exacto;
    }
    const QString idioma = etiqueta.section(QLatin1Char('-'), 0, 0).toLower();
    if (idioma == QLatin1String("zh")) {
        // The script decides; without one, the regions that write traditional characters imply it.
        const QStringList partes = etiqueta.toLower().split(QLatin1Char('-')).mid(1);
        // A named script beats the region: "zh-TW" gives "zh-Hant", but "zh-Hans-HK" gives
        // "zh-Hans", and so does a bare "zh".
        const bool tradicional =
            !partes.contains(QLatin1String("hans")) &&
            (partes.contains(QLatin1String("hant")) || partes.contains(QLatin1String("tw")) ||
             partes.contains(QLatin1String("hk")) || partes.contains(QLatin1String("mo")));
        return buscarSinMayusculas(disponibles,
                                   tradicional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans"));
    }
    // "es-MX" is served by "es". When nothing matches, the empty result sends the caller on to the
    // next preferred tag.
    return buscarSinMayusculas(disponibles, idioma);
}

}  // namespace

QString localizacionPreferida(const QStringList& idiomasPreferidos, const QStringList& disponibles) {
    for (const auto& etiqueta : idiomasPreferidos) {
        if (auto codigo = codigoServido(etiqueta, disponibles); !codigo.isEmpty()) {
            return codigo;
        }
    }
    // Returned even if `disponibles` lacks it, so the caller cannot assume that this code has a
    // table.
    return QStringLiteral("en");
}

}  // namespace idiomas
