// The fretboard's input: taps and pans on the strings, the strum, the search modes' selections.
#include <QEvent>

#include <algorithm>
#include <cmath>

#include "guitarra/Dudavura.h"
#include "modelo/Rango.h"
#include "plataforma/animacion/AnimacionDecaimiento.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/ui/GestoPan.h"
#include "plataforma/ui/GestoToque.h"
#include "vistas/mastil/ElementoCuerda.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/internal/PiezasMastil.h"

namespace vistas {

using namespace estiloMastil;
using namespace piezasMastil;
using modelo::enRango;

// Turns touches into notes, selections and scrolling. A tap is resolved to a string and, outside
// the chord position mode, a fret; the mode then decides which search array changes, what sounds
// through tocarCuerda and sonar, and which delegate hears of it. A pan either strums the strings
// it crosses or drags the neck, and its end hands the remaining speed to a decay. This variable,
// shared by taps and pans, remembers the view and string last sounded, so that a finger resting on
// a string does not repeat it.
UltimoRasgueo piezasMastil::botonCuerdaUltimoRasgueo;

// The lowest-numbered string whose band holds the point wins; -1 means no string there, or no
// strings at all.
int MastilDudavuraView::cuerdaEnPunto(QPointF p) const {
    if (!geo_.tieneCuerdas())
        return -1;
    for (int s = 0; s < geo_.numeroCuerdas; ++s)
        if (cuerdas_[s] && cuerdas_[s]->banda().contains(p))
            return s;
    return -1;
}

void MastilDudavuraView::sonar(int traste, int cuerda) {
    // The instrument ignores frets outside 0-24 and strings above 6; so does the sink.
    if (!enRango(traste, 25) || !enRango(cuerda, 7) || !reproductor_)
        return;
    reproductor_(traste, cuerda);
}

// Only the default branch plays `f`; the others take the fret from the tuning, the shown chord or
// the search, or notify the tuner's delegate instead. Callers without a fret pass -1, which sonar
// drops, so a strum in the default modes is silent.
void MastilDudavuraView::tocarCuerda(int s, int f) {
    switch (modoMastil_) {
        case modoMastilEdicionAfinacion:
            sonar(0, s);
            break;
        case modoMastilPosicionAcorde:
            if (!posicionAcordeMostrandose_)
                sonar(0, s);
            else if (enRango(s, 7) && posicionAcordeMostrandose_->arrayCuerdasTrastes[s] != -1)
                sonar(posicionAcordeMostrandose_->arrayCuerdasTrastes[s], s);
            break;
        case modoMastilBusquedaAcorde:
            if (enRango(s, 7) && trastesBusquedaAcorde[s] != -1)
                sonar(trastesBusquedaAcorde[s], s);
            break;
        case modoMastilAfinador:
            if (mastilDudavuraAfinadorDelegate_) {
                mastilDudavuraAfinadorDelegate_->cuerdaTocadaEnMastil(s);
                mastilDudavuraAfinadorDelegate_->seleccionarCuerda(s);
            }
            break;
        default:
            sonar(f, s);
            break;
    }
}

void MastilDudavuraView::handleTapGesture(ui::GestoToque& gesto) {
    const QPointF p = gesto.ubicacionEn(this);
    const int s = cuerdaEnPunto(p);
    if (s < 0)
        return;
    if (modoMastil_ == modoMastilPosicionAcorde) {
        tocarCuerda(s, -1);
        // Recorded so that a pan starting on this same string does not sound it a second time.
        botonCuerdaUltimoRasgueo = {this, s};
        return;
    }
    const int n = trasteEnPunto(p);
    const int capo = guitarra_ ? guitarra_->capoEnTraste() : 0;
    switch (modoMastil_) {
        case modoMastilBusquedaAcorde: {
            // Frets behind the capo cannot be chosen; a capo of 0 means there is none.
            if (capo >= 1 && n < capo)
                return;
            // One fret per string: with 5 stored, tapping 5 clears the string to -1 and it stays
            // silent, while tapping 7 replaces the 5 and sounds fret 7.
            if (trastesBusquedaAcorde[s] == n) {
                trastesBusquedaAcorde[s] = -1;
            } else {
                trastesBusquedaAcorde[s] = n;
                const GeometriaMastil::Vista v{origen_.x(), tamanoBounds().width(), contentSize_.width(),
                                               radius_};
                // The geometry returns an offset only when the view has to move for this fret;
                // otherwise the neck stays put.
                if (auto t = geo_.desplazamientoBusqueda(n, v))
                    setContentOffset({*t, 0}, true);
            }
            tocarCuerda(s, -1);
            if (busquedaTiposAcordeDelegate_)
                busquedaTiposAcordeDelegate_->buscarTiposDeAcordeParaPosibles(&trastesBusquedaAcorde);
            break;
        }
        case modoMastilBusquedaArpegio:
        case modoMastilBusquedaEscala: {
            const int pc = guitarra_ ? guitarra_->obtenerNotaEnTraste(n, s) : -1;
            auto& notas =
                modoMastil_ == modoMastilBusquedaArpegio ? notasBusquedaArpegio : notasBusquedaEscala;
            // The selection is kept per note, 0 to 11, not per position: tapping the same note on
            // another string or fret switches it off again. Without a guitar the note is -1 and
            // nothing is toggled.
            if (enRango(pc, 12))
                notas[pc] = notas[pc] == 1 ? 0 : 1;
            // The tapped fret sounds whether its note was just switched on or off.
            tocarCuerda(s, n);
            if (modoMastil_ == modoMastilBusquedaArpegio) {
                if (busquedaTiposAcordeDelegate_)
                    busquedaTiposAcordeDelegate_->buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(
                        &notas);
            } else if (busquedaTiposEscalaDelegate_) {
                busquedaTiposEscalaDelegate_->buscarTiposDeEscalaParaNotasSeleccionadas(&notas);
            }
            break;
        }
        default:
            tocarCuerda(s, n);
            if (edicionAfinacionDelegate_)
                edicionAfinacionDelegate_->seleccionarCuerda(s);
            break;
    }
}

void MastilDudavuraView::procesarPanGesture(ui::GestoPan& gesto) {
    handlePanGesture(gesto);
}

void MastilDudavuraView::handlePanGesture(ui::GestoPan& gesto) {
    const ui::EstadoGesto e = gesto.estado();
    // A change that arrives with no pan under way is treated as a start. The translation so far
    // becomes the base, so the neck doesn't jump: taken over at 30, a translation of 50 moves it
    // by 20.
    const bool tomada = e == ui::EstadoGesto::Cambiado && !panEnCurso_;
    if (e == ui::EstadoGesto::Comenzado || tomada) {
        detenerAnimaciones();
        startBounds_ = bounds();
        traslacionBase_ = tomada ? gesto.traslacionEn(this) : QPointF();
        panEnCurso_ = true;
    }
    if (e == ui::EstadoGesto::Comenzado || e == ui::EstadoGesto::Cambiado) {
        const QPointF v = gesto.velocidadEn(this);
        // On a large neck every pan strums; elsewhere the faster axis decides, afresh at each
        // update.
        const bool rasgueo = esCuelloGrande() || std::abs(v.y()) > std::abs(v.x());
        if (rasgueo) {
            // Stays off until the pan ends, so a strum that drifts sideways neither drags the neck
            // along nor leaves it horizontal momentum.
            scrollHorizontal_ = false;
            const QPointF p = gesto.ubicacionEn(this);
            for (int s = 0; s < geo_.numeroCuerdas && geo_.tieneCuerdas(); ++s) {
                if (!cuerdas_[s] || !cuerdas_[s]->banda().contains(p))
                    continue;
                // Moving from string 2 to 3 and back sounds 2 again, but staying within one band
                // sounds it once.
                if (botonCuerdaUltimoRasgueo.vista == this && botonCuerdaUltimoRasgueo.cuerda == s)
                    continue;
                tocarCuerda(s, -1);
                botonCuerdaUltimoRasgueo = {this, s};
            }
        } else {
            const QPointF t = gesto.traslacionEn(this) - traslacionBase_;
            const QPointF lim = limiteOrigen();
            // Measured from the bounds at the start of the pan, not the last update, so the edge
            // resistance does not accumulate.
            const double x1 = scrollHorizontal_ ? startBounds_.x() - t.x() : startBounds_.x();
            const double x2 = std::clamp(x1, 0.0, lim.x());
            const double y1 = scrollVertical_ ? startBounds_.y() - t.y() : startBounds_.y();
            const double y2 = std::clamp(y1, 0.0, lim.y());
            // Past an edge only a share of the excess is applied: with a limit of 800 and x1 at
            // 840, the origin is 800 plus 40 times kResistenciaBorde.
            setBounds(QRectF(QPointF(x2 + (x1 - x2) * kResistenciaBorde, y2 + (y1 - y2) * kResistenciaBorde),
                             startBounds_.size()));
        }
    } else if (e == ui::EstadoGesto::Terminado || e == ui::EstadoGesto::Cancelado) {
        const QPointF v = gesto.velocidadEn(this);
        // The origin moves against the finger, hence the signs. This must precede the reset of
        // scrollHorizontal_ below, or a strum would fling the neck sideways.
        const QPointF vel(scrollHorizontal_ ? -v.x() : 0, scrollVertical_ ? -v.y() : 0);
        // A cancelled pan ends like a lifted finger: the strum is over and the neck settles.
        botonCuerdaUltimoRasgueo = {};
        panEnCurso_ = false;
        // If the decay writes an origin outside the limits, setBounds turns it into a spring.
        animacion::Animador::anadir(this, kDecelerate,
                                    new animacion::AnimacionDecaimiento(this, boundsOriginProperty(), vel));
        scrollHorizontal_ = true;
    }
}

// Empty is -1 for frets, since 0 is the open string, and 0 for notes. Other modes return early,
// without scrolling.
void MastilDudavuraView::reinicilizarModoBusqueda(int modo) {
    if (modo == modoMastilBusquedaAcorde)
        trastesBusquedaAcorde.fill(-1);
    else if (modo == modoMastilBusquedaArpegio)
        notasBusquedaArpegio.fill(0);
    else if (modo == modoMastilBusquedaEscala)
        notasBusquedaEscala.fill(0);
    else
        return;
    setContentOffset({0, 0}, true);
}

// The event still goes on to the base class, so stopping or settling the neck does not consume the
// press or release.
bool MastilDudavuraView::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == viewport()) {
        // A finger that lands on a moving neck stops it where it is.
        if (evento->type() == QEvent::MouseButtonPress)
            detenerAnimaciones();
        else if (evento->type() == QEvent::MouseButtonRelease)
            volverALimitesSiHaceFalta();
    }
    return QGraphicsView::eventFilter(objeto, evento);
}

}  // namespace vistas
