#pragma once

// What a screen draws, checked for what a reader cannot read: a text cut by its box, a text covered
// by something drawn after it or a button's text whose tap another widget takes, a widget lying
// past the window's edge.
//
// The texts are those really drawn: the widget tree is painted once into a recording device that
// keeps every text and every filled shape or picture in the order they are drawn, each with the
// widget whose paint drew it. Views that draw their texts from cached pictures are read through
// what they already expose: the fretboard's scene items, the notation views' layers.
//
// The rules, one line each:
// - A text is cut when its ink leaves its widget or an ancestor; a scrolled area's viewport may cut
//   what it scrolls.
// - A chord chart's marks (its circles, rings, crosses, barres and star) are cut as its texts are;
//   two of its pictures that blink in turn on one spot never cover each other.
// - A text is cut when it is drawn elided ("…") and its widget's text is not.
// - A text is covered by a fill, a picture or another text drawn after it over its ink.
// - A button's text must take its tap: the widget a finger reaches at the middle of what shows of it
//   (childAt) is the button or inside it; an open popover or picker takes the taps around it.
// - What is drawn at under a fifth of full opacity, strokes and lines cover nothing.
// - A picture covers only with its pixels more than half opaque: two points' worth, a twentieth of
//   the part it shares with the text.
// - A fill or picture over a quarter of the window or more is an overlay's backdrop or a page: the
//   texts beneath it are not meant to show.
// - A widget inside a layer that spans the whole of a text's branch (below the ancestor they share)
//   is a page or a presented screen over it: the text is not meant to show.
// - A gradient is a fade (a scrolled strip's edge, a shadow) and covers nothing.
// - Inside the fretboard, a text is covered by the note circles, texts, strings and marks stacked
//   above it; inside a notation view, by the layers listed after it.
// - A widget lies outside the window when what it draws reaches past the window's edge; a scrolled
//   area's content is judged by what its viewport shows, and shadows, which fade out, not at all.
// - A table's section header pinned at its top lies over the rows that scroll under it by design.
// - A label made to elide (EtiquetaElidida) elides a text longer than its box by design.

#include <QRectF>
#include <QString>

#include <vector>

class QWidget;

namespace galeria {

struct Hallazgo {
    enum class Tipo { Cortado, Cubierto, Fuera };
    Tipo tipo;
    QString que;    // the widget (class#name) and the text, or the widget alone when outside
    QRectF marco;   // its text's ink, in the window's points
    QString sobre;  // what cuts or covers it: the box, the drawing over it, the window
    QRectF marcoSobre;
};

// Paints `ventana` (a top-level or a screen standing for one) and lists what it finds.
std::vector<Hallazgo> buscarHallazgos(QWidget& ventana);

// "cubierto: QLabel#aviso "No sound output" [x,y wxh] <- QWidget#barra [x,y wxh]"
QString describir(const Hallazgo& h);
const char* nombreTipo(Hallazgo::Tipo t);

// A table of findings tolerated until their mends land, one per line:
//   picture | kind | what | over   # what it is
// Each of the four fields is a pattern where * stands for any run of characters; a line starting
// with # and blank lines are ignored.
class HallazgosConocidos {
  public:
    // False with the reason in `error` when the file cannot be read or a line has not four fields.
    bool cargar(const QString& ruta, QString* error);
    // The first entry that tolerates the finding of `imagen`, or -1; the entry is marked as seen.
    int tolera(const QString& imagen, const Hallazgo& h);
    // The entries no finding has matched so far, as written.
    std::vector<QString> noVistas() const;

  private:
    struct Entrada {
        QString linea;
        QString campos[4];
        bool vista = false;
    };
    std::vector<Entrada> entradas_;
};

// Whether a text matches a pattern in which * stands for any run of characters.
bool coincide(const QString& patron, const QString& texto);

}  // namespace galeria
