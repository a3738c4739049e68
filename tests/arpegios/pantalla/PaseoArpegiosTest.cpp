// The arpeggios screen walked at random through what a user does, with its state checked after every step.
#include <algorithm>
#include <set>

#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "comun/PaseoPantallaSeccion.h"
#include "comun/PaseoVerdad.h"
#include "modelo/InterfazTipoAcorde.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"
#include "vistas/mastil/ModoMastil.h"

namespace {

using arpegios::pantalla::SeccionArpegiosViewController;

// Adds to the shared walk the steps and checks that belong to arpeggios. The base class finds the
// close button, results and categories through the names returned here, which are those of the
// chord screens.
class PaseoArpegios : public comun::FixturaPaseo<SeccionArpegiosViewController> {
  protected:
    // The default argument lets TEST_F build the fixture with no arguments, on a phone.
    explicit PaseoArpegios(ui::Dispositivo d = ui::Dispositivo::telefono()) : FixturaPaseo(d) {}

    const char* nombreCerrar() const override { return comun::kNombresAcorde.cerrar; }
    const char* nombreResultados() const override { return comun::kNombresAcorde.resultados; }
    const char* nombreCategorias() const override { return comun::kNombresAcorde.categorias; }

    // A tap on the fretboard in search mode, as the fretboard takes it: the pitch class of the fret
    // is chosen, or no longer chosen.
    void tocarTraste(int cuerda, int traste) {
        // The walk can draw this step in any mode, so outside search mode it must leave the notes
        // untouched.
        if (mastil()->modoMastil() != vistas::modoMastilBusquedaArpegio)
            return;
        // This is the fretboard's own array, changed in place before the screen is told to search
        // with it. Notes are kept by pitch class, not by cell: in standard tuning open strings 0
        // and 5 are both 4, so tapping one and then the other clears the note.
        auto& n = vistas::notasBusquedaArpegio;
        const auto pc = static_cast<std::size_t>(guitarra->obtenerNotaEnTraste(traste, cuerda));
        n[pc] = n[pc] == 1 ? 0 : 1;
        p().buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(&n);
    }

    void preparar(comun::Paseo& paseo) override {
        accionesComunes(paseo);
        paseo.anadir("traste", 14, [this](std::mt19937& r) {
            tocarTraste(comun::azar(r, guitarra->numeroCuerdas()), comun::azar(r, 13));
        });
        paseo.anadir("play", 1, [this](std::mt19937&) { pulsar("botonMastilPlay"); });
        // The bound is n + 1, one more than the number of positions; with no positions the step
        // does nothing.
        paseo.anadir("posicion", 2, [this](std::mt19937& r) {
            const int n = static_cast<int>(p().posiciones().posiciones.size());
            if (n > 0)
                p().celdaDeGridPulsadaEnIndice(comun::azar(r, n + 1));
        });
        paseo.anadir("escalasCompatibles", 1,
                     [this](std::mt19937&) { pulsar("botonSeccionEscalasCompatibles"); });
    }

    // Each disagreement appends its own text, so one step can report several at once, and a
    // consistent state adds none from the checks written here.
    std::string comprobar() override {
        auto& s = p();
        std::ostringstream f;
        const auto& b = s.busqueda();
        const auto& lista = b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
        f << comprobarResultadosAcorde(b, s.estadoConmutadorModoBusqueda(), s.filaBusquedaSeleccionada());
        // The chosen notes live both in the fretboard's array and in the screen, and the two must
        // hold the same values after any step.
        if (vistas::notasBusquedaArpegio != s.notasBusqueda())
            f << "the fretboard's chosen notes differ from the screen's; ";
        std::set<int> elegidas;
        for (int n = 0; n < 12; ++n)
            if (s.notasBusqueda()[static_cast<std::size_t>(n)] == 1)
                elegidas.insert(n);
        // Results exist exactly when notes are chosen: {0, 4, 7} with an empty list is a fault,
        // and so is a filled list with nothing chosen. This holds in either mode.
        if (elegidas.empty() != lista.empty())
            f << elegidas.size() << " notes chosen but " << lista.size() << " results; ";
        // With no reading selected there is nothing to compare, so a null one is passed over.
        if (s.estadoConmutadorModoBusqueda() && !elegidas.empty() && b.tipoAcordeSeleccionadoEnModoBusqueda) {
            if (!nombraLasNotas(*b.tipoAcordeSeleccionadoEnModoBusqueda, elegidas))
                f << "the chosen reading does not name the " << elegidas.size() << " chosen notes; ";
        }
        // Outside search the tonic leads: with tonic 2, the first note in chord order must be 2.
        // The note count is tested first because an empty chord has no first note to read.
        if (!s.estadoConmutadorModoBusqueda()) {
            f << comprobarTonica(s.tonicaSeleccionadaInt(), false) << comprobarFueraDeBusqueda();
            // The arpeggio on view is spelled on the screen's own tonic.
            if (const auto& t = s.tipoAcordeSeleccionado();
                t && t->numeroNotas() > 0 && t->getArrayNotasEnOrdenAcorde()[0] != s.tonicaSeleccionadaInt())
                f << "the arpeggio on view is placed on " << t->getArrayNotasEnOrdenAcorde()[0]
                  << ", the tonic is " << s.tonicaSeleccionadaInt() << "; ";
        }
        // The filter can stay on after search mode is left, and the banner is what shows it then;
        // during search its absence is no fault.
        if (s.modoFiltroBusqueda() && !s.estadoConmutadorModoBusqueda() &&
            !visible(hijo("panelFiltroBusqueda")))
            f << "search filter on without its banner; ";
        f << comun::verdadPatrones(s, *guitarra, {});
        return f.str();
    }
};

// TEST_F builds its fixture without arguments, so the tablet needs a class of its own to pass the
// device on.
class PaseoArpegiosTableta : public PaseoArpegios {
  protected:
    PaseoArpegiosTableta() : PaseoArpegios(ui::Dispositivo::tableta()) {}
};

TEST_F(PaseoArpegios, Telefono) {
    andar(27, 1500);
}

TEST_F(PaseoArpegiosTableta, Tableta) {
    andar(72, 1000);
}

// The shortest walk that found advanced mode turned from home leaving the chosen type's row below
// the types table's foot (the table came back at its top).
TEST_F(PaseoArpegios, FilaElegidaTrasElModoAvanzadoDesdeHome) {
    // These steps are not among those preparar adds by itself but come from accionesComunes, so a
    // step renamed there has to be renamed here too. Their order is part of the case: the type is
    // chosen before the mode changes.
    andarLista({"categoria:4180325598", "tipo:186707348", "lupa:2597406328", "lupa:2664184273",
                "ajustesHome:3339022113"});
}

}  // namespace
