// The fretboard's content: the chord, arpeggio and scale notes shown on it, and the modes.
#include <QFontMetricsF>
#include <QGraphicsItem>

#include <algorithm>
#include <cmath>
#include <optional>

#include "guitarra/Dudavura.h"
#include "modelo/Escalas.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Rango.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoCuerda.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/internal/AjusteEtiquetas.h"
#include "vistas/mastil/internal/PiezasMastil.h"

using guitarra::PatronCuerdasTrastes;
using guitarra::RegistroPosicionAcorde;

namespace vistas {

using namespace estiloMastil;
using namespace piezasMastil;
using modelo::enRango;

namespace {

// Frame of a label of size s around the note's centre c: a square three sizes wide, moved down by
// floor(12s/14). For s = 14 it is 42 by 42, with its left edge at c.x - 21 and its top at c.y - 21
// + 12 = c.y - 9. colocarCejillas recovers s as a third of the height, so the factor 3 must match
// there.
QRectF marcoEtiqueta(QPointF c, int s) {
    return {c.x() - 1.5 * s, c.y() - 1.5 * s + std::floor(12.0 * s / 14.0), 3.0 * s, 3.0 * s};
}

// Any count below 7 takes the standard radius, and any count of 8 or more the eight-string one.
double radioPorCuerdas(int n) {
    return n >= 8 ? kRadioNota8Cuerdas : n == 7 ? kRadioNota7Cuerdas : kRadioNota;
}

// The label of the note on string s: its interval or its name from the chord type (none without
// one), or the finger of a valid fingering, the thumb by its symbol except on a barre.
QString etiquetaNotaAcorde(const RegistroPosicionAcorde& p, int s, int etiquetas,
                           const modelo::InterfazTipoAcorde* tipo) {
    // The note is a pitch class, an index into tables of twelve; the range test below keeps a
    // string without a note from reading outside them.
    const int nota = p.arrayCuerdasNotas[s];
    if (etiquetas == modoIntervalos || etiquetas == modoNotas) {
        if (!tipo || !enRango(nota, 12))
            return {};
        if (etiquetas == modoIntervalos)
            return texto(
                tipo->arraySimbolosIntervalosEnTipoDeAcorde()[MastilDudavuraView::obtenerIntervaloDeNota(
                    nota, p.tonica)]);
        return texto(tipo->arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[nota]) +
               texto(tipo->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[nota]);
    }
    // The finger and barre tables are indexed by fret relative to the shape's first fret: with
    // trasteInicio 5, fret 7 reads row 2. An open string in that shape gives -5, which has no row,
    // and so gets no finger label.
    const int rel = p.arrayCuerdasTrastes[s] - p.trasteInicio;
    const int d = enRango(rel, 25) ? p.arrayDedosEnUsoPorTrasteCuerda[rel][s] : -1;
    const bool cejilla = enRango(rel, 25) && p.arrayCejillaSeUsaEnTrastesCuerdas[rel][s] != 0;
    // Finger 5 is the thumb and returns here in both cases, so the digit 5 is never printed.
    if (d == 5)
        return (!cejilla && p.esValida) ? idiomas::localizado(QStringLiteral("SimboloPulgar")) : QString();
    if (d != -1 && p.esValida)
        return QString::number(d);
    return {};
}

}  // namespace

// Semitones from the root up to the note, in 0 to 11. The % of C++ keeps the sign, so 12 is added
// before the second one: note 2 over root 9 gives -7, then 5. Callers use the result directly as
// an index into the interval symbols.
int MastilDudavuraView::obtenerIntervaloDeNota(int nota, int tonica) {
    return ((nota - tonica) % 12 + 12) % 12;
}

int MastilDudavuraView::tamanoEtiquetaAcorde(double radio, bool ingles) {
    return static_cast<int>(std::lround((ingles ? kFactorEtiquetaIngles : kFactorEtiqueta) * radio / 12.0));
}

int MastilDudavuraView::tamanoEtiquetaArpegioOEscala(double radio, bool ingles) {
    return static_cast<int>((ingles ? kFactorEtiquetaIngles : kFactorEtiqueta) * radio / 12.0);
}

// Centre of a note in bounds coordinates. It reads radius_, so a show must set the radius before
// it places anything.
QPointF MastilDudavuraView::puntoNota(int cuerda, int traste) const {
    const int capo = guitarra_ ? guitarra_->capoEnTraste() : 0;
    double x = geo_.centroTraste(traste);
    // A note on the capo's own fret would lie under the bar, so it moves to smaller x until its
    // edge clears the capo by the gap. This needs the capo item to exist; otherwise the note stays
    // at the fret's centre.
    if (capo >= 1 && traste == capo && capo_)
        x = capo_->pos().x() - radius_ - kSeparacionCapoTraste;
    return {x, obtenerCoordenadaCentroCuerda(cuerda)};
}

// Builds the chord pieces on first need. The first circle stands for the whole family, since all
// are made together. All seven slots are filled whatever the instrument has, so later loops over
// seven need no null test.
void MastilDudavuraView::crearFamiliaAcorde() {
    if (circulosAcorde_[0])
        return;
    for (int s = 0; s < 7; ++s) {
        // Siblings of equal z paint in the order they were added, so circle, ring and label must
        // be created in this order for the text to end on top. The parent item owns them.
        circulosAcorde_[s] = new ElementoCirculo(aspectoNota(), raiz_);
        tonicasAcorde_[s] = new ElementoCirculo(aspectoAnillo(), raiz_);
        textosAcorde_[s] = new ElementoTexto(raiz_);
        for (QGraphicsItem* it :
             {static_cast<QGraphicsItem*>(circulosAcorde_[s]), static_cast<QGraphicsItem*>(tonicasAcorde_[s]),
              static_cast<QGraphicsItem*>(textosAcorde_[s])})
            it->setOpacity(0);
    }
}

// Same scheme as the chord family, with a piece of each kind for every string and fret: 7 x 25 =
// 175 of each, 525 items in all. They are reused by every later arpeggio or scale, so a show only
// changes their look and place.
void MastilDudavuraView::crearFamiliaArpegioOEscala() {
    if (circulosEscala_[0][0])
        return;
    for (int s = 0; s < 7; ++s)
        for (int f = 0; f < 25; ++f) {
            circulosEscala_[s][f] = new ElementoCirculo(aspectoNota(), raiz_);
            tonicasEscala_[s][f] = new ElementoCirculo(aspectoAnillo(), raiz_);
            textosEscala_[s][f] = new ElementoTexto(raiz_);
            circulosEscala_[s][f]->setOpacity(0);
            tonicasEscala_[s][f]->setOpacity(0);
            textosEscala_[s][f]->setOpacity(0);
        }
}

// Unlike the other two families, these pieces are not hidden at creation; mostrarTuning calls this
// just before it sets the opacity of each slot.
void MastilDudavuraView::crearFamiliaAfinacion() {
    if (circulosAfinacion_[0])
        return;
    for (int s = 0; s < 7; ++s) {
        circulosAfinacion_[s] = new ElementoCirculo(aspectoNota(), raiz_);
        anillosAfinacion_[s] = new ElementoCirculo(aspectoAnillo(), raiz_);
        textosAfinacion_[s] = new ElementoTexto(raiz_);
    }
}

// Whether a show may scroll the neck to its notes. The explicit ban wins over everything, the
// three position modes scroll on each show, and the remaining modes only after a rotation. A
// search result thus leaves the neck where the player is tapping.
bool MastilDudavuraView::desplazaTrasMostrar(bool despuesRotacion, bool forzarNoDesplazamiento) const {
    if (forzarNoDesplazamiento)
        return false;
    return despuesRotacion || modoMastil_ == modoMastilPosicionAcorde ||
           modoMastil_ == modoMastilPosicionArpegio || modoMastil_ == modoMastilPosicionEscala;
}

// Shows one chord position, or clears the chord when posicion is null. The geometry is brought up
// to date first, then the radius is set, the scroll decided, the pieces placed, the barres laid
// over them and the markers covered. Each step reads what the earlier ones left.
void MastilDudavuraView::mostrarPosicionAcorde(const RegistroPosicionAcorde* posicion, int etiquetas,
                                               std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde,
                                               std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeBusqueda,
                                               const modelo::ListaNombresNotas& arrayNotas, bool conAnimacion,
                                               bool despuesRotacion, bool forzarNoDesplazamiento) {
    actualizarGeometriaAlTamano();
    detenerInercia();
    mostrarDedosNotasOIntervalos_ = etiquetas;
    arrayNotasEnUso_ = arrayNotas;
    // Only the state of the current mode is stored, so a search does not overwrite the chord that
    // SeleccionarModo shows again later. The position is kept as a plain pointer without
    // ownership: the record must stay alive while it is stored here.
    if (modoMastil_ == modoMastilPosicionAcorde) {
        posicionAcordeMostrandose_ = posicion;
        tipoAcordeSeleccionadoMostrandose_ = tipoAcorde;
    } else if (modoMastil_ == modoMastilBusquedaAcorde) {
        tipoAcordeSeleccionadoBusquedaMostrandose_ = tipoAcordeBusqueda;
    }
    const int n = geo_.numeroCuerdas;
    // Without a position the pieces are hidden, not destroyed. They may not exist yet if no chord
    // has been shown, hence the null test.
    if (!posicion) {
        for (int s = 0; s < n; ++s)
            for (QGraphicsItem* it : {static_cast<QGraphicsItem*>(circulosAcorde_[s]),
                                      static_cast<QGraphicsItem*>(tonicasAcorde_[s]),
                                      static_cast<QGraphicsItem*>(textosAcorde_[s])})
                if (it)
                    it->setOpacity(0);
    } else {
        const RegistroPosicionAcorde& p = *posicion;
        radius_ = radioPorCuerdas(n);
        const double r = radius_;
        if (desplazaTrasMostrar(despuesRotacion, forzarNoDesplazamiento)) {
            // The view is described from where a running scroll will end, not from where it is
            // now, so a second show during the motion decides from the right place.
            const GeometriaMastil::Vista v{origenFinal().x(), tamanoBounds().width(), contentSize_.width(),
                                           r};
            // An empty result means that no scroll is called for, and the neck stays where it is.
            if (auto t = geo_.desplazamientoAcordeOArpegio(p.trasteInicio, p.trasteMasAltoUsado,
                                                           p.tieneNotaEnTrasteCero != 0, v))
                setContentOffset({*t, 0}, conAnimacion);
        }
        crearFamiliaAcorde();
        // Labels read from the chord type shown in chord mode, from the search result otherwise; a
        // missing one gives empty labels.
        const modelo::InterfazTipoAcorde* tipo =
            modoMastil_ == modoMastilPosicionAcorde ? tipoAcorde.get() : tipoAcordeBusqueda.get();
        const int tamano = tamanoEtiquetaAcorde(r, ui::Dispositivo::actual().idiomaPreferidoEsIngles());
        // The common font is made once; only a label that had to shrink asks for another.
        const QFont fuente = ui::Fuentes::fuente(kFuenteEtiquetas, tamano);
        const int tonica = p.tonica;
        for (int s = 0; s < 7; ++s) {
            const int f = p.arrayCuerdasTrastes[s];
            ElementoCirculo* circulo = circulosAcorde_[s];
            ElementoCirculo* anillo = tonicasAcorde_[s];
            ElementoTexto* etiqueta = textosAcorde_[s];
            // An unplayed string, whose fret is outside 0 to 24, is dimmed and loses its note.
            // Slots beyond the instrument's strings also hide their pieces, but their string item
            // is left alone.
            if (f < 0 || f > 24 || s >= n) {
                if (cuerdas_[s] && s < n)
                    cuerdas_[s]->setOpacity(kOpacidadAtenuada);
                circulo->setOpacity(0);
                anillo->setOpacity(0);
                etiqueta->setOpacity(0);
                continue;
            }
            // Undoes the dimming left by an earlier chord that did not use this string.
            if (cuerdas_[s])
                cuerdas_[s]->setOpacity(1);
            circulo->setOpacity(1);
            // By note the root is ringed and its label red; by finger no note stands out.
            const bool tonicaResaltada =
                (etiquetas == modoNotas || etiquetas == modoIntervalos) && p.arrayCuerdasNotas[s] == tonica;
            anillo->setOpacity(tonicaResaltada ? 1 : 0);
            etiqueta->setOpacity(1);
            // A wide name (ファ♯, Sol♯) is drawn smaller to stay inside its circle.
            const QString textoEtiqueta = etiquetaNotaAcorde(p, s, etiquetas, tipo);
            const int ajustado = ajusteEtiquetas::tamanoNota(textoEtiqueta, kFuenteEtiquetas, tamano, r);
            etiqueta->fijarTexto(
                textoEtiqueta, ajustado == tamano ? fuente : ui::Fuentes::fuente(kFuenteEtiquetas, ajustado),
                tonicaResaltada ? kRojoNota : kBlanco);
            const QPointF c = puntoNota(s, f);
            circulo->fijarMarco(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r);
            anillo->fijarMarco(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * (r - 1), 2 * (r - 1)), r - 1);
            // The frame is built from the fitted size, not the common one, so a shrunken label
            // stays centred and the barre code can read its size back.
            etiqueta->fijarMarco(marcoEtiqueta(c, ajustado));
        }
        // Must follow the loop: it stretches or hides pieces that the loop has just placed, and
        // the loop of the next show puts them back to plain circles.
        colocarCejillas(p, etiquetas);
    }
    // Runs for a cleared chord too, so the labels follow a change of hand even while hidden.
    for (ElementoTexto* t : textosAcorde_)
        if (t)
            t->fijarTransformacionCentro(GeometriaMastil::transformacionEtiquetaNota(modoZurdo_));
    cubrirMarcas();
}

// Barres: one capsule over the barred strings from the first barred string's note, its finger
// number in the middle; the notes under the capsule are hidden.
void MastilDudavuraView::colocarCejillas(const RegistroPosicionAcorde& p, int etiquetas) {
    const int n = geo_.numeroCuerdas;
    const double r = radius_;
    // j counts frets from the start of the shape, the same row index that etiquetaNotaAcorde uses,
    // not frets of the neck.
    for (int j = 0; j < 6; ++j) {
        if (!p.arrayCejillaEsPosibleEnTrastes[j])
            continue;
        int primera = -1, ultima = -1;
        // Finds the outermost barred strings. Strings between them need not be flagged: with flags
        // on 0, 4 and 5 the capsule spans 0 to 5.
        for (int s = 0; s < n; ++s)
            if (p.arrayCejillaSeUsaEnTrastesCuerdas[j][s]) {
                if (primera < 0)
                    primera = s;
                ultima = s;
            }
        if (primera < 0)
            continue;
        // Only flagged strings lose their circle, so a note fretted above the barre on a string in
        // between stays visible. Names and intervals differ by string and are kept; a finger
        // number would just repeat, so it goes.
        for (int s = primera + 1; s <= ultima; ++s)
            if (p.arrayCejillaSeUsaEnTrastesCuerdas[j][s]) {
                circulosAcorde_[s]->setOpacity(0);
                if (etiquetas == modoDedos)
                    textosAcorde_[s]->setOpacity(0);
            }
        // The fret on the neck comes from the first barred string; without a valid one there is
        // nowhere to put the capsule.
        const int f = p.arrayCuerdasTrastes[primera];
        if (!enRango(f, 25))
            continue;
        const QPointF c = puntoNota(primera, f);
        const double y1 = obtenerCoordenadaCentroCuerda(primera), y2 = obtenerCoordenadaCentroCuerda(ultima);
        // The first string's circle is stretched rather than a new piece made. With centres at 20
        // and 120 and r = 10, it runs from 10 to 130, and the radius r keeps its ends round.
        circulosAcorde_[primera]->fijarMarco(QRectF(c.x() - r, y1 - r, 2 * r, y2 - y1 + 2 * r), r);
        if (etiquetas == modoDedos) {
            QRectF m = textosAcorde_[primera]->marco();
            const double t = m.height() / 3.0;  // the label's own size, its frame three sizes tall
            // Centres the label between the two strings, with the same downward shift as
            // marcoEtiqueta. For t = 12 and centres 20 and 120 the top is 20 + (100 - 36) / 2 + 10
            // = 62.
            m.moveTop(y1 + (y2 - y1 - 3.0 * t) * 0.5 + std::floor(12.0 * t / 14.0));
            textosAcorde_[primera]->fijarMarco(m);
        }
    }
}

// Stores the arpeggio under the current mode and hands the drawing to mostrarArpegioOEscala. In
// search mode the position is dropped and the search's chord type gives the labels, so every note
// found shows in full.
void MastilDudavuraView::mostrarPosicionArpegio(
    std::shared_ptr<const PatronCuerdasTrastes> arpegio, std::shared_ptr<const PatronCuerdasTrastes> posicion,
    int etiquetas, std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde,
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeBusqueda,
    const modelo::ListaNombresNotas& arrayNotas, int tonica, bool conAnimacion, bool despuesRotacion,
    bool forzarNoDesplazamiento) {
    detenerInercia();
    mostrarDedosNotasOIntervalos_ = etiquetas;
    arrayNotasEnUso_ = arrayNotas;
    const bool busqueda = modoMastil_ == modoMastilBusquedaArpegio;
    // Kept so that SeleccionarModo can draw the same arpeggio again when the mode comes back; the
    // shared pointers keep the patterns alive until then.
    if (modoMastil_ == modoMastilPosicionArpegio) {
        arpegioMostrandose_ = arpegio;
        posicionArpegioMostrandose_ = posicion;
        tipoAcordeSeleccionadoMostrandose_ = tipoAcorde;
        tonicaArpegioSeleccionada_ = tonica;
    } else if (busqueda) {
        // Holds the search result for arpegioEnBusqueda(), until ocultarContenidoMastil drops it.
        arpegioEnBusqueda_ = arpegio;
        tipoAcordeSeleccionadoBusquedaMostrandose_ = tipoAcordeBusqueda;
    }
    mostrarArpegioOEscala(arpegio.get(), busqueda ? nullptr : posicion.get(), etiquetas,
                          busqueda ? tipoAcordeBusqueda.get() : tipoAcorde.get(), nullptr, tonica, !busqueda,
                          false, conAnimacion, despuesRotacion, forzarNoDesplazamiento);
}

// The scale counterpart of mostrarPosicionArpegio. Here the position is passed on in search mode
// as well, so a search given one fades the notes outside it.
void MastilDudavuraView::mostrarPosicionEscala(std::shared_ptr<const PatronCuerdasTrastes> escala,
                                               std::shared_ptr<const PatronCuerdasTrastes> posicion,
                                               int etiquetas, std::shared_ptr<modelo::Escalas> tipoEscala,
                                               const modelo::ListaNombresNotas& arrayNotas, int tonica,
                                               bool conAnimacion, bool despuesRotacion,
                                               bool forzarNoDesplazamiento) {
    detenerInercia();
    mostrarDedosNotasOIntervalos_ = etiquetas;
    arrayNotasEnUso_ = arrayNotas;
    if (modoMastil_ == modoMastilPosicionEscala) {
        escalaMostrandose_ = escala;
        posicionEscalaMostrandose_ = posicion;
        tipoEscalaSeleccionadaMostrandose_ = tipoEscala;
        tonicaEscalaSeleccionada_ = tonica;
    } else if (modoMastil_ == modoMastilBusquedaEscala) {
        escalaEnBusqueda_ = escala;
        tipoEscalaSeleccionadaBusquedaMostrandose_ = tipoEscala;
    }
    mostrarArpegioOEscala(escala.get(), posicion.get(), etiquetas, nullptr, tipoEscala.get(), tonica, true,
                          true, conAnimacion, despuesRotacion, forzarNoDesplazamiento);
}

// Common drawing for arpeggios and scales. todas holds the notes of the whole neck, and posicion,
// which may be null, the ones to stand out. Each of the 175 slots is set on every show, visible or
// not, so nothing of the previous pattern remains.
void MastilDudavuraView::mostrarArpegioOEscala(const PatronCuerdasTrastes* todas,
                                               const PatronCuerdasTrastes* posicion, int etiquetas,
                                               const modelo::InterfazTipoAcorde* tipoAcorde,
                                               const modelo::Escalas* tipoEscala, int tonica,
                                               bool posicionResalta, bool esEscala, bool conAnimacion,
                                               bool despuesRotacion, bool forzarNoDesplazamiento) {
    actualizarGeometriaAlTamano();
    // Start values beyond both ends, so the first note found replaces them. A position on frets 5
    // to 8 gives lo = 5, hi = 8 and abierto false; a note on fret 0 sets abierto.
    int lo = 25, hi = 0;
    bool abierto = false;
    if (posicion) {
        for (int s = 0; s < 7; ++s)
            for (int f = 0; f < PatronCuerdasTrastes::kTrastes; ++f)
                if (posicion->nota(s, f) != -1) {
                    lo = std::min(lo, f);
                    hi = std::max(hi, f);
                    abierto = abierto || f == 0;
                }
    }
    // With no pattern the pieces are only hidden, if they were ever made; radius and scroll stay
    // as they were.
    if (!todas) {
        if (circulosEscala_[0][0])
            for (int s = 0; s < 7; ++s)
                for (int f = 0; f < 25; ++f) {
                    circulosEscala_[s][f]->setOpacity(0);
                    tonicasEscala_[s][f]->setOpacity(0);
                    textosEscala_[s][f]->setOpacity(0);
                }
    } else {
        radius_ = radioPorCuerdas(geo_.numeroCuerdas);
        const double r = radius_;
        if (desplazaTrasMostrar(despuesRotacion, forzarNoDesplazamiento)) {
            const GeometriaMastil::Vista v{origenFinal().x(), tamanoBounds().width(), contentSize_.width(),
                                           r};
            std::optional<double> t;
            // Without a position there is no span to bring into view, so the neck goes back to its
            // start.
            if (!posicion)
                t = 0.0;
            else if (esEscala)
                t = geo_.desplazamientoEscala(lo, hi, abierto, v);
            else
                t = geo_.desplazamientoAcordeOArpegio(lo, hi, abierto, v);
            if (t)
                setContentOffset({*t, 0}, conAnimacion);
        }
        crearFamiliaArpegioOEscala();
        // With no instrument the capo counts as fret 0, which leaves every fret playable.
        const int capo = guitarra_ ? guitarra_->capoEnTraste() : 0;
        const int tamano =
            tamanoEtiquetaArpegioOEscala(r, ui::Dispositivo::actual().idiomaPreferidoEsIngles());
        const QFont fuente = ui::Fuentes::fuente(kFuenteEtiquetas, tamano);
        const bool conPosicion = posicion && posicionResalta;
        for (int s = 0; s < 7; ++s) {
            const double y = obtenerCoordenadaCentroCuerda(s);
            for (int f = 0; f < 25; ++f) {
                ElementoCirculo* circulo = circulosEscala_[s][f];
                ElementoCirculo* anillo = tonicasEscala_[s][f];
                ElementoTexto* etiqueta = textosEscala_[s][f];
                // The pattern gives -1 where it has no note. Such a slot keeps an empty label and
                // ends with opacity 0.
                const int nota = todas->nota(s, f);
                const bool esTonica = nota != -1 && nota == tonica;
                QString textoEtiqueta;
                if (nota != -1) {
                    // The scale type is asked first, then the chord type; with neither, or when
                    // fingers are chosen, the label stays empty and the note is a plain circle.
                    if (etiquetas == modoIntervalos) {
                        const int i = obtenerIntervaloDeNota(nota, tonica);
                        if (tipoEscala)
                            textoEtiqueta = texto(tipoEscala->arraySimbolosIntervalosEnTipoDeEscala()[i]);
                        else if (tipoAcorde)
                            textoEtiqueta = texto(tipoAcorde->arraySimbolosIntervalosEnTipoDeAcorde()[i]);
                    } else if (etiquetas == modoNotas) {
                        if (tipoEscala)
                            textoEtiqueta =
                                texto(tipoEscala->arrayNombresNotasEnTipoDeEscalaSegunSeleccion()[nota]) +
                                texto(tipoEscala->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[nota]);
                        else if (tipoAcorde)
                            textoEtiqueta =
                                texto(tipoAcorde->arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[nota]) +
                                texto(tipoAcorde->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[nota]);
                    }
                }
                // A wide label (ファ♯, Sol♯♯, "♭13") is drawn smaller to stay inside its circle.
                const int tamanoEtiqueta =
                    ajusteEtiquetas::tamanoNota(textoEtiqueta, kFuenteEtiquetas, tamano, r);
                const QFont fuenteEtiqueta =
                    tamanoEtiqueta == tamano ? fuente : ui::Fuentes::fuente(kFuenteEtiquetas, tamanoEtiqueta);
                // puntoNota is used for its x, which leaves the fret's centre only at the capo; y
                // is the string's, worked out once per row.
                const QPointF c(puntoNota(s, f).x(), y);
                circulo->fijarMarco(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r);
                anillo->fijarMarco(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * (r - 1), 2 * (r - 1)), r - 1);
                etiqueta->fijarMarco(marcoEtiqueta(c, tamanoEtiqueta));
                // Notes behind the capo cannot sound and are hidden: with the capo on fret 3,
                // frets 0 to 2 show nothing.
                const bool tocable = f >= capo && s < geo_.numeroCuerdas;
                // Shown in full, faded (a note of the scale outside the position) or not at all.
                const bool enPosicion = conPosicion && posicion->nota(s, f) != -1 && tocable;
                // With a position, its notes are full and the others of the pattern faded; without
                // one, all are full. An unplayable note is neither, so it disappears.
                const bool atenuada = conPosicion && !enPosicion && nota != -1 && tocable;
                const bool llena = enPosicion || (!conPosicion && nota != -1 && tocable);
                const double op = llena || atenuada ? 1 : 0;
                // Fading is a change of colours, not of opacity. The look is set again each time
                // because the same piece may have been faded in the last show.
                circulo->fijarAspecto(atenuada ? aspectoNotaAtenuada() : aspectoNota());
                anillo->fijarAspecto(atenuada ? aspectoAnilloAtenuado() : aspectoAnillo());
                // The root's label stays red even when the note is faded; its ring takes the faded
                // look.
                etiqueta->fijarTexto(textoEtiqueta, fuenteEtiqueta,
                                     esTonica ? kRojoNota : (atenuada ? kBlancoAtenuado : kBlanco));
                circulo->setOpacity(op);
                etiqueta->setOpacity(op);
                anillo->setOpacity(esTonica ? op : 0);
            }
        }
    }
    // The pieces exist here if this show or an earlier one made them, so a null pattern on a fresh
    // neck skips the loop.
    if (circulosEscala_[0][0])
        for (auto& fila : textosEscala_)
            for (ElementoTexto* t : fila)
                t->fijarTransformacionCentro(GeometriaMastil::transformacionEtiquetaNota(modoZurdo_));
    cubrirMarcas();
}

// Hides what the current mode shows and forgets its search result or its chord. The arpeggio and
// scale of the position modes stay stored, so they can be shown again.
void MastilDudavuraView::ocultarContenidoMastil() {
    const int n = geo_.numeroCuerdas;
    switch (modoMastil_) {
        case modoMastilEdicionAfinacion:
        case modoMastilPosicionAcorde:
        case modoMastilBusquedaAcorde:
        case modoMastilAfinador:
            for (int s = 0; s < n; ++s) {
                if (cuerdas_[s])
                    cuerdas_[s]->setOpacity(kOpacidadAtenuada);
                // One test covers the three pieces, since crearFamiliaAcorde makes them together.
                if (circulosAcorde_[s]) {
                    circulosAcorde_[s]->setOpacity(0);
                    tonicasAcorde_[s]->setOpacity(0);
                    textosAcorde_[s]->setOpacity(0);
                }
            }
            // From here on a return to the chord mode finds no position and shows none until one
            // is given.
            posicionAcordeMostrandose_ = nullptr;
            break;
        case modoMastilPosicionArpegio:
        case modoMastilBusquedaArpegio:
        case modoMastilPosicionEscala:
        case modoMastilBusquedaEscala:
            if (circulosEscala_[0][0])
                for (int s = 0; s < n; ++s)
                    for (int f = 0; f < 25; ++f) {
                        circulosEscala_[s][f]->setOpacity(0);
                        tonicasEscala_[s][f]->setOpacity(0);
                        textosEscala_[s][f]->setOpacity(0);
                    }
            // Relies on the order of the mode numbers: of the four modes in this branch, the
            // arpeggio ones must not exceed modoMastilBusquedaArpegio and the scale ones must.
            if (modoMastil_ <= modoMastilBusquedaArpegio)
                arpegioEnBusqueda_.reset();
            else
                escalaEnBusqueda_.reset();
            break;
        default:
            break;
    }
    cubrirMarcas();
}

// Hides the old content before the mode changes, because ocultarContenidoMastil chooses what to
// hide by modoMastil_. With the order reversed, the old mode's notes would stay on the neck.
void MastilDudavuraView::SeleccionarModo(int modo) {
    ocultarContenidoMastil();
    modoMastil_ = modo;
    // The three position modes are drawn again from their stored state, with an animated scroll.
    // Their search type is null because it is not read in these modes. Any other mode starts empty
    // and waits for its caller to show something.
    if (modo == modoMastilPosicionAcorde)
        mostrarPosicionAcorde(posicionAcordeMostrandose_, mostrarDedosNotasOIntervalos_,
                              tipoAcordeSeleccionadoMostrandose_, nullptr, arrayNotasEnUso_, true, false,
                              false);
    else if (modo == modoMastilPosicionArpegio)
        mostrarPosicionArpegio(arpegioMostrandose_, posicionArpegioMostrandose_,
                               mostrarDedosNotasOIntervalos_, tipoAcordeSeleccionadoMostrandose_, nullptr,
                               arrayNotasEnUso_, tonicaArpegioSeleccionada_, true, false, false);
    else if (modo == modoMastilPosicionEscala)
        mostrarPosicionEscala(escalaMostrandose_, posicionEscalaMostrandose_, mostrarDedosNotasOIntervalos_,
                              tipoEscalaSeleccionadaMostrandose_, arrayNotasEnUso_, tonicaEscalaSeleccionada_,
                              true, false, false);
}

}  // namespace vistas
