#pragma once

// What the application walk checks on each loaded section screen after every step, besides what the
// screens name (comun/PaseoVerdad.h): the stored chord-position options, a type placed on the screen's
// own tonic, the staff's and the fretboard's names, the choice, the selected rows and the tonic in view.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AppEnUso.h"
#include "afinador/pantalla/EtiquetaNotaView.h"
#include "comun/NombresVozMastil.h"
#include "comun/PaseoDeletreo.h"
#include "comun/PaseoVerdad.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/PentagramaView.h"

namespace prueba::comprobacionSeccion {

using I = secciones::IndiceSeccion;

// The six chord-position options as the defaults hold them.
inline bool opcionesGuardadas(const AppEnUso& app, const motorAcordes::OpcionesPosicionesAcorde& o) {
    namespace pc = preferencias::claves;
    const auto& p = app.e.preferencias;
    return o.configPosicionAperturaManoExtendida ==
               p.boolParaClave(pc::configPosicionAperturaManoExtendida) &&
           o.configPosicionCuerdasEnMedioSinUsar ==
               p.boolParaClave(pc::configPosicionCuerdasEnMedioSinUsar) &&
           o.configPosicionSonoridadConNotasOmitidasORepetidas ==
               p.boolParaClave(pc::configPosicionSonoridadConNotasOmitidasORepetidas) &&
           o.configPosicionNumeroTrastesExtendido ==
               p.boolParaClave(pc::configPosicionNumeroTrastesExtendido) &&
           o.configPosicionSonoridadDisonante == p.boolParaClave(pc::configPosicionSonoridadDisonante) &&
           o.configPosicionUsoPulgar == p.boolParaClave(pc::configPosicionUsoPulgar);
}

// The chord type or scale a section screen holds, placed on another root than the screen's tonic.
inline std::string deletreoAjeno(const AppEnUso& app, I i, secciones::PantallaSeccion* s, const char* quien) {
    const int t = s->tonicaSeleccionadaInt();
    int raiz = -1;
    if (i == I::Escalas) {
        if (const auto& e = app.escalas()->tipoEscalaSeleccionada())
            raiz = e->getArrayNotasEnOrdenEscala()[0];
    } else {
        const auto& a = i == I::Acordes ? app.acordes()->tipoAcordeSeleccionado()
                                        : app.arpegios()->tipoAcordeSeleccionado();
        if (a)
            raiz = a->getArrayNotasEnOrdenAcorde()[0];
    }
    if (raiz >= 0 && raiz != t)
        return std::string(quien) + " shows its type placed on " + std::to_string(raiz) + ", its tonic is " +
               std::to_string(t) + "; ";
    return {};
}
// What names a section screen's type draws it from the screen's own object: the staff shows that
// very object, and on the chords screen each note the fretboard labels with its name reads as that
// chord spells it.
inline std::string nombresAjenos(const AppEnUso& app, I i, secciones::PantallaSeccion* s, const char* quien) {
    std::ostringstream f;
    if (i == I::Escalas) {
        const auto& e = app.escalas()->tipoEscalaSeleccionada();
        auto* p = s->findChild<vistas::PentagramaEscalaView*>("pentagramaView");
        if (e && p && p->escala() != e)
            f << quien << " staff shows another scale object than the one on view; ";
        return f.str();
    }
    const auto& t =
        i == I::Acordes ? app.acordes()->tipoAcordeSeleccionado() : app.arpegios()->tipoAcordeSeleccionado();
    auto* p = s->findChild<vistas::PentagramaView*>("pentagramaView");
    if (t && p && p->acorde() != t)
        f << quien << " staff shows another chord object than the one on view; ";
    auto* a = i == I::Acordes ? app.acordes() : nullptr;
    const auto* pos = a && t ? a->posicionAcordeSeleccionado() : nullptr;
    auto* m = s->findChild<vistas::MastilDudavuraView*>("mastilDudavura");
    if (!pos || !m || a->mostrarDedosNotasOIntervalos() != 2 || m->posicionAcordeMostrandose() != pos)
        return f.str();
    if (const std::string n = comun::nombresVozEnMastil(*m, *pos, *t, 7); !n.empty())
        f << quien << " fretboard: " << n;
    return f.str();
}
// Not one fret of what the screen chose lies within the frets its neck shows (a neck left at the
// nut when the choice is up the neck).
inline std::string elegidoEnteroFuera(const AppEnUso& app, I i, secciones::PantallaSeccion* s,
                                      const char* quien) {
    auto* m = s->findChild<vistas::MastilDudavuraView*>("mastilDudavura");
    const std::vector<int> trastes = app.trastesElegidos(i);
    if (!m || s->estadoConmutadorModoBusqueda() || trastes.empty())
        return {};
    const QRectF b = m->bounds();
    for (int traste : trastes) {
        const double x = m->obtenerCoordenadaCentroTraste(traste);
        if (x >= b.left() - 0.5 && x <= b.right() + 0.5)
            return {};
    }
    return std::string(quien) + " shows none of the frets of its choice; ";
}
inline std::string filaFueraDeVista(secciones::PantallaSeccion* s, const char* nombre, const char* quien) {
    auto* t = s->findChild<ui::TablaView*>(QString::fromLatin1(nombre));
    if (!t || !t->isVisibleTo(s) || !t->filaSeleccionada().valida())
        return {};
    const QRectF fila = t->rectanguloFila(t->filaSeleccionada());
    const double arriba = t->offsetContenido().y();
    if (fila.top() < arriba - 0.5 || fila.bottom() > arriba + t->height() + 0.5)
        return std::string(quien) + " " + nombre + " selected row out of view; ";
    return {};
}
// The tonic button on a phone's row shows, unless the user dragged the row and the tonic is unchanged.
inline std::string tonicaFueraDeVista(std::map<const secciones::PantallaSeccion*, int>& tonicaArrastrada,
                                      secciones::PantallaSeccion* s, const char* quien) {
    auto arrastrada = tonicaArrastrada.find(s);
    if (arrastrada != tonicaArrastrada.end()) {
        if (arrastrada->second == s->tonicaSeleccionadaInt())
            return {};
        tonicaArrastrada.erase(arrastrada);
    }
    auto* scroll = s->findChild<ui::ScrollView*>("selectorNotasScroll");
    if (!scroll || !scroll->isVisibleTo(s))
        return {};
    auto* b = s->findChild<QWidget*>(QStringLiteral("botonNota%1").arg(s->tonicaSeleccionadaInt()));
    if (!b || !scroll->isAncestorOf(b))
        return {};
    const QRect g = b->geometry();
    const double x = scroll->offsetContenido().x();
    if (g.left() < x - 0.5 || g.right() + 1 > x + scroll->width() + 0.5)
        return std::string(quien) + " tonic button out of view; ";
    return {};
}

// A section screen that holds no type (a compatible filter that leaves none for the tonic) shows no
// note on its neck outside search mode: nothing is chosen, so nothing of an earlier choice may stay.
inline std::string notasSinTipo(const AppEnUso& app, I i, secciones::PantallaSeccion* s, const char* quien) {
    const bool tipo = i == I::Escalas   ? app.escalas()->tipoEscalaSeleccionada() != nullptr
                      : i == I::Acordes ? app.acordes()->tipoAcordeSeleccionado() != nullptr
                                        : app.arpegios()->tipoAcordeSeleccionado() != nullptr;
    auto* m = s->findChild<vistas::MastilDudavuraView*>("mastilDudavura");
    if (tipo || !m || s->estadoConmutadorModoBusqueda())
        return {};
    int vistas = 0;
    for (int c = 0; c < 7; ++c) {
        vistas += comun::verdad::seVe(m->circuloAcorde(c)) ? 1 : 0;
        for (int t = 0; t < 25; ++t)
            vistas += comun::verdad::seVe(m->circuloArpegioOEscala(c, t)) ? 1 : 0;
    }
    if (vistas > 0)
        return std::string(quien) + " holds no type but its neck shows " + std::to_string(vistas) +
               " notes; ";
    return {};
}

// A note the tuner heard: its pitch class and octave, -1 before any.
struct NotaOida {
    int nota = -1;
    int octava = -1;
};

// The tuner's neck names each string of the instrument's tuning as the tuning stores it: the letter
// its pitch class takes with the string's own sign (its flat's letter when the sign is a flat, its
// sharp's otherwise, a black key stored without a sign taking the sharp), in the names chosen now (the
// interface language's own or English letters), then the sign and, unless the name had to drop it to fit, the
// octave; a string the tuning or the instrument lacks shows nothing, and every name reads upright on either
// hand's turned neck. Its note read-out, when it shows a note, names the last one heard in the interface
// language's own names, whatever the note naming: the five black keys as C♯, E♭, F♯, A♭ and B♭, then the
// octave.
inline std::string nombresAfinador(const AppEnUso& app, NotaOida oida) {
    auto* a = app.afinador();
    if (!a || !a->vistaCargada() || !a->mastil())
        return {};
    std::ostringstream f;
    const auto& m = *a->mastil();
    const auto& g = app.guitarra();
    const auto& t = *g.afinacion();
    const auto& sel = modelo::seleccionIdiomas();
    const bool inglesas = sel.idiomaNotas == 1;
    for (int s = 0; s < 7; ++s) {
        const auto* e = m.textoAfinacion(s);
        const int pc = s < g.numeroCuerdas() ? t.arrayCuerdasNotas()[static_cast<std::size_t>(s)] : -1;
        if (pc < 0 || pc > 11) {
            if (!comun::verdad::leido(e).empty())
                f << "tuner neck names string " << s << " \"" << comun::verdad::leido(e)
                  << "\", which the tuning lacks; ";
            continue;
        }
        // A black key stored without its sign is still written as the sharp it is.
        const std::string signo = t.simboloCuerda(s).empty() && !comun::deletreo::natural(pc)
                                      ? std::string("♯")
                                      : t.simboloCuerda(s);
        namespace dl = comun::deletreo;
        const int letra = dl::natural(pc) ? dl::letraNatural(pc)
                          : signo == "♭"  ? dl::letraSuperior(pc)
                                          : dl::letraInferior(pc);
        const std::string debe = comun::nombreLetra(letra, sel.idiomaSeleccionado, inglesas) + signo;
        const std::string octava = std::to_string(t.octavaCuerda(s));
        if (!comun::verdad::seVe(e)) {
            f << "tuner neck shows no name on string " << s << ", tuned to " << debe << octava << "; ";
            continue;
        }
        const auto& tramos = e->tramos();
        const std::string nombre = tramos.empty() ? std::string() : tramos[0].texto.toStdString();
        if (nombre != debe || (tramos.size() > 1 && tramos[1].texto.toStdString() != octava) ||
            tramos.size() > 2)
            f << "tuner neck names string " << s << " \"" << e->texto().toStdString() << "\", tuned to "
              << debe << " " << octava << " (" << sel.idiomaSeleccionado
              << (inglesas ? ", English letters" : "") << "); ";
        if (!comun::verdad::leeDerecho(e, m))
            f << "tuner neck's name of string " << s << " reads mirrored or turned; ";
    }
    auto* lectura = a->findChild<afinador::pantalla::EtiquetaNotaView*>("labelNota");
    const std::string leido = lectura && lectura->isVisibleTo(a) ? lectura->texto().toStdString() : "";
    const auto espacio = leido.rfind(' ');
    const bool esNota = espacio != std::string::npos && espacio + 1 < leido.size() &&
                        leido.find_first_not_of("0123456789", espacio + 1) == std::string::npos;
    if (esNota) {
        static constexpr int kLetra[12] = {0, 0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};
        static constexpr int kSigno[12] = {0, 1, 0, -1, 0, 0, 1, 0, -1, 0, -1, 0};
        const std::string debe = oida.nota < 0 ? std::string("nothing")
                                               : comun::escribir({kLetra[oida.nota], kSigno[oida.nota]},
                                                                 sel.idiomaSeleccionado, false) +
                                                     " " + std::to_string(oida.octava);
        if (leido != debe)
            f << "tuner reads \"" << leido << "\", it heard " << debe << " (in " << sel.idiomaSeleccionado
              << "); ";
    }
    return f.str();
}

}  // namespace prueba::comprobacionSeccion
