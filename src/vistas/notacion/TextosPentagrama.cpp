/*
 * Builds title texts from plain strings: etiquetaTonica picks the tonic's spelling, whose two
 * parts the chord texts join again, and otrosNombres makes a sentence of the other names.
 */
#include "vistas/notacion/TextosPentagrama.h"

#include <set>

#include "modelo/Notas.h"

namespace vistas {

TextosPentagrama::Tonica TextosPentagrama::etiquetaTonica(const modelo::Notas& tonica, int sostenidoOBemol) {
    if (tonica.simbolo().empty() || sostenidoOBemol == 1)
        return {QString::fromStdString(tonica.nombreNota()), QString::fromStdString(tonica.simbolo())};
    return {QString::fromStdString(tonica.nombreNotaAlt()), QString::fromStdString(tonica.simbolo_alt())};
}

QString TextosPentagrama::simboloAcorde(const Tonica& t, const QString& simboloLargo) {
    QString s = simboloLargo;
    s.remove(QLatin1Char('%'));
    return t.nombre + t.simbolo + QLatin1Char(' ') + s;
}

QString TextosPentagrama::nombreAcorde(const Tonica& t, const QString& nombre) {
    return t.nombre + t.simbolo + QLatin1Char(' ') + nombre.toLower();
}

QString TextosPentagrama::otrosNombres(const QStringList& nombres, const QString& propio,
                                       const QString& tambien, const QString& y) {
    QStringList tomados;
    std::set<QString> vistos;
    for (const QString& n : nombres) {
        if (n == propio)
            continue;
        const QString limpio = n.trimmed();
        // insert reports false for a name already seen. Names are compared after trimming, so
        // "Ionian" and " Ionian " count as one.
        if (limpio.isEmpty() || !vistos.insert(limpio).second)
            continue;
        tomados << limpio;
    }
    if (tomados.isEmpty())
        return {};
    QString texto = tambien + QLatin1Char(' ') + tomados.front();
    // The first name is already in the text. With A, B and C, i = 1 adds a comma and B, and i = 2,
    // the last, adds `y` and C; with two names the single pass adds `y` and B, without a comma.
    for (int i = 1; i < tomados.size(); ++i) {
        if (i == tomados.size() - 1)
            texto += QLatin1Char(' ') + y + QLatin1Char(' ') + tomados[i];
        else
            texto += QStringLiteral(", ") + tomados[i];
    }
    return texto + QLatin1Char('.');
}

}  // namespace vistas
