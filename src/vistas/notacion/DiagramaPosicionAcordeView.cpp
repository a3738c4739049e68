/*
 * Turns a chord record into a list of placed pictures, then paints that list for the current blink
 * phase. Building goes in one direction: initDiagramaPosicion picks the size factors,
 * prepararCache makes sure the shared pictures match them, and construirCapas works out the rows
 * and adds the layers. The cache must therefore be prepared before construirCapas reads it. Note
 * and interval labels stay out of the shared cache because their spelling belongs to one chord
 * type. After building, selection just flips the hidden flag of the background layer, and a clock
 * exists only if some layer blinks.
 */
#include "vistas/notacion/DiagramaPosicionAcordeView.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

#include "guitarra/Dudavura.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Localizador.h"
#include "modelo/NotaNatural.h"
#include "plataforma/animacion/SoloVisible.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/notacion/ContextoImagen.h"
#include "vistas/notacion/EstiloDiagramaAcorde.h"
#include "vistas/notacion/RelojParpadeo.h"

namespace vistas {

using guitarra::Dudavura;
using guitarra::RegistroPosicionAcorde;
using modelo::Notas;

using namespace estiloDiagramaAcorde;
using Geo = GeometriaDiagramaAcorde;

namespace {

// The pictures every diagram shares. They depend on the size factors, the string count, the
// screen's scale and the thumb sign's language; a change in any of them draws them again, while a
// diagram already built keeps the pictures it was given.
struct CacheDiagrama {
    // Joins all the inputs the pictures depend on. One set is held at a time, so diagrams that
    // alternate between two string counts redraw it at each change.
    QString clave;
    std::array<QPixmap, 2> rejilla;  // 5 and 6 rows
    std::array<QPixmap, 2> fondo;
    QPixmap cejuela, punto, anillo, cruz, estrella;
    std::array<QPixmap, 26> numerosTraste;
    // Indices 0 to 4 hold the digits and index 5 the thumb sign, matching the finger codes read
    // from the record.
    std::array<QPixmap, 6> dedos;
    // Indexed by last string minus first string, so entry 0 covers a single string and entry 6
    // spans seven.
    std::array<QPixmap, 7> arcos;
};

// The static is created on the first call rather than at program start, because a QPixmap needs
// the application object to exist already. Nothing locks it, so it belongs to the GUI thread.
CacheDiagrama& cache() {
    static CacheDiagrama c;
    return c;
}

// Draws n string lines and filas + 1 fret lines, since the last row needs a closing line. The grid
// starts S in from the picture's corner, which keeps the outer lines from being cut at the edge.
// Smoothing is off so that the half-point lines stay crisp.
QPixmap dibujarRejilla(double S, int n, int filas) {
    const double p = Geo::paso(S);
    ContextoImagen ci(QSizeF(kLadoRejilla * S, kLadoRejilla * S), false);
    QPainter& g = ci.pintor();
    g.setPen(QPen(kNegro, kLineaRejilla));
    for (int k = 0; k < n; ++k)
        g.drawLine(QPointF(S + k * p, S), QPointF(S + k * p, S + filas * p));
    for (int j = 0; j <= filas; ++j)
        g.drawLine(QPointF(S, S + j * p), QPointF(S + (n - 1) * p, S + j * p));
    return ci.terminar();
}

// Uses the same picture size and the same S margin as the grid, so both can be placed at one point
// and the fill ends exactly on the outer lines.
QPixmap dibujarFondo(double S, int n, int filas) {
    const double p = Geo::paso(S);
    ContextoImagen ci(QSizeF(kLadoRejilla * S, kLadoRejilla * S), false);
    ci.pintor().fillRect(QRectF(S, S, (n - 1) * p, filas * p), kFondoSeleccionado);
    return ci.terminar();
}

// The rectangle may reach past the picture, as it does for fingers and labels, which start a
// little in from the corner but keep the full size. Whatever falls outside is clipped.
QPixmap dibujarTextoEn(QSizeF tamano, const QRectF& rect, const QString& texto, const QFont& f,
                       const QColor& c) {
    ContextoImagen ci(tamano);
    ContextoImagen::dibujarTexto(ci.pintor(), rect, texto, f, c);
    return ci.terminar();
}

QPixmap dibujarEstrella(double S) {
    const double lado = kLadoEstrella * S;
    ContextoImagen ci(QSizeF(lado, lado));
    QPainterPath estrella;
    // The centre is lowered by 4% of the side because a five-pointed star reaches further above
    // its centre than below it. With S 1 the side is 18, the centre is at y 9.72 and the top point
    // at 9.72 - 8.64 = 1.08.
    const QPointF centro(lado / 2, lado / 2 + lado * 0.04);
    const double exterior = lado * 0.48, interior = exterior * 0.4;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, starting straight up. Even ones lie on the outer radius
        // and odd ones on the inner, which gives five points.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? exterior : interior;
        const QPointF q = centro + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? estrella.moveTo(q) : estrella.lineTo(q);
    }
    estrella.closeSubpath();
    ci.pintor().setPen(Qt::NoPen);
    ci.pintor().setBrush(kVerdeEstrella);
    ci.pintor().drawPath(estrella);
    return ci.terminar();
}

void prepararCache(double S, double G, int n) {
    const QString pulgar = QString::fromStdString(modelo::localizado(kClavePulgar.toStdString()));
    const double escala = ui::Dispositivo::actual().escala;
    const QString clave = QStringLiteral("%1|%2|%3|%4|%5").arg(S).arg(G).arg(n).arg(escala).arg(pulgar);
    CacheDiagrama& c = cache();
    // Same inputs as last time, so the pictures can be reused. Past this point all of them are
    // replaced, and layers already built hold their own QPixmap values and do not change.
    if (c.clave == clave)
        return;
    c.clave = clave;
    for (int v = 0; v < 2; ++v) {
        c.rejilla[v] = dibujarRejilla(S, n, 5 + v);
        c.fondo[v] = dibujarFondo(S, n, 5 + v);
    }
    {
        ContextoImagen ci(QSizeF(kLadoRejilla * S, kLadoRejilla * S), false);
        // The width counts the gaps between strings plus half a point for each string line. Six
        // strings with S 1 give 20 * 5 + 0.5 * 6 = 103.
        ci.pintor().fillRect(QRectF(S, S, 20 * S * (n - 1) + 0.5 * n, kAltoCejuela * S), kNegro);
        c.cejuela = ci.terminar();
    }
    {
        ContextoImagen ci(QSizeF(kLadoPunto * S, kLadoPunto * S));
        ci.pintor().setPen(Qt::NoPen);
        ci.pintor().setBrush(kNegro);
        ci.pintor().drawEllipse(QRectF(S, S, kDiametroPunto * S, kDiametroPunto * S));
        c.punto = ci.terminar();
    }
    {
        ContextoImagen ci(QSizeF(kLadoAnillo * S, kLadoAnillo * S));
        ci.pintor().setPen(QPen(kGris, S));
        ci.pintor().setBrush(Qt::NoBrush);
        ci.pintor().drawEllipse(QRectF(S, S, kDiametroAnillo * S, kDiametroAnillo * S));
        c.anillo = ci.terminar();
    }
    {
        ContextoImagen ci(QSizeF(kLadoCruz * S, kLadoCruz * S), false);
        ci.pintor().setPen(QPen(kGris, S));
        ci.pintor().drawLine(QPointF(S, S), QPointF(kBrazoCruz * S, kBrazoCruz * S));
        ci.pintor().drawLine(QPointF(kBrazoCruz * S, S), QPointF(S, kBrazoCruz * S));
        c.cruz = ci.terminar();
    }
    const QFont fuenteTraste = ui::Fuentes::fuente(kFuenteMedia, kTamanoNumeroTraste * G);
    const double ladoTraste = kLadoNumeroTraste * G;
    for (int i = 0; i < 26; ++i)
        c.numerosTraste[i] =
            dibujarTextoEn(QSizeF(ladoTraste, ladoTraste), QRectF(0, 0, ladoTraste, ladoTraste),
                           QString::number(i), fuenteTraste, kGris);
    const QSizeF ladoDedo(kLadoDedo * S, kLadoDedo * S);
    // Shifted by S to match the dot's circle. The circle spans S to 17 S and is centred at 9 S,
    // and so is this rectangle, so a digit placed at the dot's own point lands in its middle.
    const QRectF rectDedo(S, S, kLadoDedo * S, kLadoDedo * S);
    for (int i = 0; i < 5; ++i)
        c.dedos[i] = dibujarTextoEn(ladoDedo, rectDedo, QString::number(i),
                                    ui::Fuentes::fuente(kFuente, kTamanoDedo * S), kBlanco);
    c.dedos[5] = dibujarTextoEn(ladoDedo, rectDedo, pulgar,
                                ui::Fuentes::fuente(kFuenteMedia, kTamanoDedo * S), kBlanco);
    for (int i = 0; i < 7; ++i) {
        // The arc's right end, i columns of 20 S + 0.5 past its start at 0.25. With S 1 and i 5 it
        // is 100 + 3 - 0.25 = 102.75.
        const double b = 20 * S * i + 0.5 * (i + 1) - 0.25;
        ContextoImagen ci(QSizeF(kLadoRejilla * S, kLadoRejilla * S));
        QPainterPath arco(QPointF(0.25, kAltoArco * S));
        // The second control point coincides with the end point, so the curve is flatter than its
        // control height suggests. With S 1 it rises from y 15 to about 8.3 near the middle
        // instead of reaching 0.
        arco.cubicTo(QPointF(b / 2, 0), QPointF(b, kAltoArco * S), QPointF(b, kAltoArco * S));
        ci.pintor().setPen(QPen(kGris, S));
        ci.pintor().setBrush(Qt::NoBrush);
        ci.pintor().drawPath(arco);
        c.arcos[i] = ci.terminar();
    }
    c.estrella = dibujarEstrella(S);
}

// The note-name and interval images of one diagram, from its own chord type: always new pictures,
// so a diagram built earlier keeps its own spelling. Only the labels the chart shows are drawn.
class Etiquetas {
  public:
    Etiquetas() = default;
    // Copies the texts out of the chord type, so the object does not depend on it afterwards.
    // Names are indexed by note number and interval symbols by distance from the root, both 0 to
    // 11. The pictures are left null until asked for.
    Etiquetas(const modelo::InterfazTipoAcorde& tipo, double S) : S_(S) {
        const auto& nombres = tipo.arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
        const auto& simbolos = tipo.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
        const auto& intervalos = tipo.arraySimbolosIntervalosEnTipoDeAcorde();
        for (std::size_t i = 0; i < 12; ++i) {
            textosNotas[i] = QString::fromStdString(nombres[i] + simbolos[i]);
            textosIntervalos[i] = QString::fromStdString(intervalos[i]);
        }
        const double tamanoNota =
            (ui::Dispositivo::actual().idiomaPreferidoEsIngles() ? kTamanoNotaIngles : kTamanoNota) * S;
        fuenteNota_ = ui::Fuentes::fuente(kFuente, tamanoNota);
        fuenteIntervalo_ = ui::Fuentes::fuente(kFuente, kTamanoIntervalo * S);
    }
    // Draws the picture on first request and returns the kept one afterwards, so two strings
    // sounding the same note share it. The index is not checked here; the caller must keep it
    // within 0 to 11.
    const QPixmap& nota(int i) {
        auto& p = notas_[static_cast<std::size_t>(i)];
        if (p.isNull())
            p = dibujarTextoEn(QSizeF(kAnchoEtiqueta * S_, kAltoEtiqueta * S_),
                               QRectF(1, 1, kAnchoEtiqueta * S_, kAltoEtiqueta * S_),
                               textosNotas[static_cast<std::size_t>(i)], fuenteNota_, kNegro);
        return p;
    }
    const QPixmap& intervalo(int i) {
        auto& p = intervalos_[static_cast<std::size_t>(i)];
        if (p.isNull())
            p = dibujarTextoEn(QSizeF(kAnchoEtiqueta * S_, kAltoEtiqueta * S_),
                               QRectF(S_, S_, kAnchoEtiqueta * S_, kAltoEtiqueta * S_),
                               textosIntervalos[static_cast<std::size_t>(i)], fuenteIntervalo_, kNegro);
        return p;
    }
    std::array<QString, 12> textosNotas, textosIntervalos;

  private:
    double S_ = 1;
    QFont fuenteNota_, fuenteIntervalo_;
    std::array<QPixmap, 12> notas_, intervalos_;
};

// The row is counted from the record's starting fret, not from the chart's first row. Outside the
// 25 by 7 table the answer is -1, which the caller takes as no finger to draw.
int celdaDedo(const RegistroPosicionAcorde& r, int fretRelativo, int cuerda) {
    if (fretRelativo < 0 || fretRelativo >= 25 || cuerda < 0 || cuerda >= 7)
        return -1;
    return r.arrayDedosEnUsoPorTrasteCuerda[fretRelativo][cuerda];
}

bool cejillaCubre(const RegistroPosicionAcorde& r, int fretRelativo, int cuerda) {
    if (fretRelativo < 0 || fretRelativo >= 25 || cuerda < 0 || cuerda >= 7)
        return false;
    return r.arrayCejillaSeUsaEnTrastesCuerdas[fretRelativo][cuerda] != 0;
}

}  // namespace

DiagramaPosicionAcordeView::DiagramaPosicionAcordeView(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("diagramaPosicionAcorde"));
    setAttribute(Qt::WA_TranslucentBackground);
}

DiagramaPosicionAcordeView::~DiagramaPosicionAcordeView() = default;

// May be called again on the same widget: the old layers and the old clock are dropped before
// anything new is built. The record is kept as a plain pointer for posicionAcorde(), so a caller
// who uses that getter must still have the record alive.
DiagramaPosicionAcordeView* DiagramaPosicionAcordeView::initDiagramaPosicion(
    const RegistroPosicionAcorde* posicion, int numeroCuerdas, std::shared_ptr<Notas> tonica,
    const std::vector<std::shared_ptr<Notas>>& /*arrayNotas*/, int /*sostenidoOBemol*/, int modo,
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde, std::shared_ptr<Dudavura> dudavura,
    int posicionEnArrayPosicionesAcordes, bool modoZurdo, bool modoBasico) {
    // Comes first because the cache, the layers and sizeHint all work from these factors.
    factores_ = Geo::factores(ui::Dispositivo::actual().esTableta(), modoBasico);
    posicionAcorde_ = posicion;
    posicionEnArray_ = posicionEnArrayPosicionesAcordes;
    tipoAcorde_ = std::move(tipoAcorde);
    tonica_ = std::move(tonica);
    numeroCuerdas_ = numeroCuerdas;
    capas_.vaciar();
    delete parpadeo_;
    parpadeo_ = nullptr;

    if (posicion && numeroCuerdas >= 1 && numeroCuerdas <= Geo::kCuerdasMaximas) {
        prepararCache(factores_.S, factores_.G, numeroCuerdas);
        const int capo = dudavura ? dudavura->capoEnTraste() : 0;
        construirCapas(*posicion, capo, modo, modoZurdo);
    }
    if (capas_.hayParpadeo()) {
        // Repaints just the area of the blinking layers, clipped to the widget, instead of the
        // whole chart at each change of phase.
        parpadeo_ = new RelojParpadeo(
            kMilisegundosCicloParpadeo, [this] { update(capas_.marcoParpadeo() & rect()); }, this);
        parpadeo_->start();
        // A diagram on a hidden tab blinks for nobody.
        animacion::SoloVisible::vigilar(parpadeo_, this);
    }
    // The string count, the factors and the number of rows may all have changed, and sizeHint
    // depends on them, so the layout has to ask again.
    updateGeometry();
    update();
    return this;
}

// Works with two fret origins that must not be mixed. The record's finger and barre tables count
// from ti, while chart rows count from e. If ti were 5 and e 4, a note on fret 7 would be table
// row 2 but chart row 3.
void DiagramaPosicionAcordeView::construirCapas(const RegistroPosicionAcorde& r, int capo, int modo,
                                                bool zurdo) {
    const CacheDiagrama& c = cache();
    const double S = factores_.S;
    const int n = numeroCuerdas_;
    const int ti = r.trasteInicio;
    ventana_ = Geo::ventana(r, capo, n, S);
    const Geo::Tablas t = Geo::tablas(S, n, zurdo);
    const int variante = ventana_.filas == 6 ? 1 : 0;
    const int e = ventana_.primerTraste;
    const int abierto = Geo::trasteAbierto(capo);
    const int ultimaFila = ventana_.filas - 1;
    const auto filaValida = [&](int fila) { return fila >= 0 && fila < ventana_.filas; };

    // Added hidden, so a new chart starts unselected. conmutadorSeleccion later finds this layer
    // by its role name, so the two strings must stay equal.
    capas_
        .anadir(QStringLiteral("fondoSeleccionado"), c.fondo[variante], QPointF(kRejillaX * S, kRejillaY * S))
        .oculta = true;
    capas_.anadir(QStringLiteral("rejilla"), c.rejilla[variante], QPointF(kRejillaX * S, kRejillaY * S),
                  ventana_.filas);
    if (ventana_.cejuela)
        capas_.anadir(QStringLiteral("cejuela"), c.cejuela, QPointF(kRejillaX * S, kCejuelaY * S));
    // The limit matches the 26 number pictures, 0 to 25.
    if (ventana_.numeroInicio && e < 26)
        capas_.anadir(QStringLiteral("numeroTraste"), c.numerosTraste[e],
                      QPointF(5 * S * S, S * (10 * S + 20)), e);

    Etiquetas etiquetas;
    if (factores_.grande && tipoAcorde_)
        etiquetas = Etiquetas(*tipoAcorde_, S);
    // One height for the whole chart, taken from its last row, so the labels line up whichever
    // fret each string is played on.
    const double yEtiqueta = kBajadaEtiqueta * S + t.puntoY[ultimaFila] + kBajadaEtiquetaFija;
    // Adds the label of string j, or nothing in the small layout, without a chord type, or for a
    // note number outside 0 to 11. Mode 3 shows the interval from the record's root, and other
    // modes show the note's name.
    const auto anadirEtiqueta = [&](int j) {
        if (!factores_.grande || !tipoAcorde_)
            return;
        const int nota = r.arrayCuerdasNotas[j];
        if (nota < 0 || nota > 11)
            return;
        // A note the chord type does not spell has no label.
        if (modo == 3) {
            const int i = modelo::NotaNatural::intervalo(nota, r.tonica);
            if (etiquetas.textosIntervalos[i].isEmpty())
                return;
            capas_
                .anadir(QStringLiteral("intervalo"), etiquetas.intervalo(i),
                        QPointF(t.etiquetaX[j], yEtiqueta), j)
                .texto = etiquetas.textosIntervalos[i];
        } else if (!etiquetas.textosNotas[nota].isEmpty()) {
            capas_.anadir(QStringLiteral("nota"), etiquetas.nota(nota), QPointF(t.etiquetaX[j], yEtiqueta), j)
                .texto = etiquetas.textosNotas[nota];
        }
    };

    for (int j = 0; j < n; ++j) {
        const int v = r.arrayCuerdasTrastes[j];
        const QPointF marca(t.marcaX[j] - kAjusteColumna, t.marcaY - ventana_.elevacion);
        if (v < 0) {
            capas_.anadir(QStringLiteral("cruz"), c.cruz, marca, j);
            continue;
        }
        // Compared with the open fret for this capo rather than with 0, so strings left open
        // behind a capo get the ring too.
        if (v == abierto) {
            capas_.anadir(QStringLiteral("anillo"), c.anillo, marca, j);
            anadirEtiqueta(j);
            continue;
        }
        const int fila = v - e;
        // Leaving here also skips the finger and the label, so such a string shows nothing at all.
        if (!filaValida(fila))
            continue;  // a note outside the chart's rows is not drawn over its edge
        const QPointF punto(t.puntoX[j] - kAjusteColumna, t.puntoY[fila]);
        capas_.anadir(QStringLiteral("punto"), c.punto, punto, j);
        if (factores_.grande) {
            const int dedo = celdaDedo(r, v - ti, j);
            if (dedo >= 0 && dedo <= 5) {
                CapaImagen& capaDedo = capas_.anadir(QStringLiteral("dedo"), c.dedos[dedo], punto, dedo);
                capaDedo.texto = dedo == 5
                                     ? QString::fromStdString(modelo::localizado(kClavePulgar.toStdString()))
                                     : QString::number(dedo);
                // The highest string index is the one the thumb can take. When the barre also
                // covers it at this fret, two finger pictures share the dot and get opposite
                // phases, so one of them is visible at a time.
                if (j == n - 1 && r.usaDedoPulgarEnTraste == v && cejillaCubre(r, v - ti, j)) {
                    // Set before the next layer is added, because a reference into a growing list
                    // may not survive the addition.
                    capaDedo.parpadeo = Parpadeo::PrimerSegundo;
                    CapaImagen& uno = capas_.anadir(QStringLiteral("dedo"), c.dedos[1], punto, 1);
                    uno.parpadeo = Parpadeo::SegundoSegundo;
                    uno.texto = QStringLiteral("1");
                }
            }
        }
        anadirEtiqueta(j);
    }

    if (r.esBasico) {
        // Beside the rightmost column, whichever hand plays.
        const int derecha = static_cast<int>(kOrigenPuntoX * S + (n - 1) * Geo::paso(S));
        // The gap to the column grows with S: 15 points for S 1, and 0.9 * 14.5 = 13.05 for S 0.9.
        capas_.anadir(QStringLiteral("estrella"), c.estrella,
                      QRectF(derecha + S * (5 * S + 10), 20 * S, kLadoEstrella * S, kLadoEstrella * S));
    }

    // Barres: an arc over the strings the barre covers, placed at the column on the left.
    const auto anadirArco = [&](int relativo, int primera, int ultima) -> CapaImagen* {
        if (ultima < primera)
            return nullptr;
        const int izquierda = zurdo ? primera : ultima;
        double y;
        // ti + relativo is the real fret. Frets below 2 use a fixed height close to the nut;
        // further up, the height comes from the row where the last covered string is fretted.
        if (ti + relativo < 2) {
            y = kCejillaCercaCejuelaY * S;
        } else {
            const int fila = r.arrayCuerdasTrastes[ultima] - e;
            if (!filaValida(fila))
                return nullptr;
            y = t.cejillaY[fila] + kBajadaCejilla * S;
        }
        // Checked for both branches, since the fixed height near the nut says nothing about
        // whether the barre's own fret is on the chart.
        if (!filaValida(ti + relativo - e))
            return nullptr;
        return &capas_.anadir(QStringLiteral("cejilla"), c.arcos[ultima - primera],
                              QPointF(t.cejillaX[izquierda], y), ultima - primera);
    };
    for (int rel = 0; rel < Geo::kFilasMaximas; ++rel) {
        if (!r.arrayCejillaEsPosibleEnTrastes[rel])
            continue;
        int primera = -1, ultima = -1;
        // Keeps just the first and last covered strings, so one arc bridges any gap between them.
        // Strings 0, 1 and 4 give a span of 0 to 4 and picture 4.
        for (int j = 0; j < n; ++j)
            if (cejillaCubre(r, rel, j)) {
                primera = primera < 0 ? j : primera;
                ultima = j;
            }
        if (primera < 0)
            continue;
        CapaImagen* completo = anadirArco(rel, primera, ultima);
        if (!completo)
            continue;
        // The thumb holds the last string of this barre, so there are two ways to finger it. The
        // full arc takes the second half of the cycle, in step with the finger "1".
        if (r.usaDedoPulgarEnTraste == ti + rel && ultima == n - 1) {
            completo->parpadeo = Parpadeo::SegundoSegundo;
            if (r.arrayNumCuerdasPorTraste[rel] > 2) {
                int corta = -1;
                // Looks for the nearest covered string before the last one. With six strings all
                // covered, the full arc spans 0 to 5 and the short one 0 to 4, shown while the
                // thumb sign is visible.
                for (int j = n - 2; j >= primera && corta < 0; --j)
                    if (cejillaCubre(r, rel, j))
                        corta = j;
                if (corta >= 0)
                    if (CapaImagen* capaCorta = anadirArco(rel, primera, corta))
                        capaCorta->parpadeo = Parpadeo::PrimerSegundo;
            }
        }
    }
}

// An empty chart has no background layer, so the call changes nothing there and seleccionado()
// keeps answering false.
void DiagramaPosicionAcordeView::conmutadorSeleccion(bool seleccionado) {
    if (CapaImagen* f = capas_.buscar(QStringLiteral("fondoSeleccionado")))
        f->oculta = !seleccionado;
    update();
}

bool DiagramaPosicionAcordeView::seleccionado() const {
    const CapaImagen* f = capas_.buscar(QStringLiteral("fondoSeleccionado"));
    return f && !f->oculta;
}

// Without a clock the phase stays 0, which suits a chart where no layer blinks.
int DiagramaPosicionAcordeView::faseParpadeo() const {
    return parpadeo_ ? parpadeo_->fase() : 0;
}

QSize DiagramaPosicionAcordeView::sizeHint() const {
    // Before the first build, or after an unusable string count, the size is worked out for six
    // strings so that the grid cell still gets a sensible one.
    const int n = numeroCuerdas_ >= 1 && numeroCuerdas_ <= 7 ? numeroCuerdas_ : 6;
    return Geo::tamanoContenido(factores_.S, n, ventana_.filas).toSize();
}

void DiagramaPosicionAcordeView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    capas_.pintar(p, faseParpadeo());
}

}  // namespace vistas
