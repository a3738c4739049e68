#pragma once

#include <QString>
#include <QStringList>

namespace modelo {
class Notas;
}  // namespace modelo

namespace vistas {

// The texts of the staves' titles, free of widgets.
class TextosPentagrama {
  public:
    // The tonic as the title writes it: its sharp spelling when it is a natural note or sharps are
    // chosen (sostenidoOBemol 1), else its flat spelling. Letter and accidental come apart.
    struct Tonica {
        QString nombre;
        QString simbolo;
    };
    static Tonica etiquetaTonica(const modelo::Notas& tonica, int sostenidoOBemol);

    // "C maj7": the tonic and the chord's long symbol, without its "%" marks.
    static QString simboloAcorde(const Tonica& t, const QString& simboloLargo);
    // "C major seventh": the tonic and the chord's name in lower case.
    static QString nombreAcorde(const Tonica& t, const QString& nombre);

    // "Also called A, B and C.": the given names in order, each once, leaving out the scale's own
    // name; empty when none is left. `tambien` and `y` are the sentence's words in the interface
    // language.
    static QString otrosNombres(const QStringList& nombres, const QString& propio, const QString& tambien,
                                const QString& y);
};

}  // namespace vistas
