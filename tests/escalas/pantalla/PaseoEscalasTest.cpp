// The scales screen walked at random through what a user does, with its state checked after every step.
#include <set>

#include "comun/PaseoPantallaSeccion.h"
#include "comun/PaseoVerdad.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "modelo/NotaNatural.h"
#include "vistas/mastil/ModoMastil.h"

namespace {

using escalas::pantalla::SeccionEscalasViewController;

// Gives the shared random walk the scales screen's own actions and checks. preparar registers the
// actions; comprobar compares the screen with the fretboard's shared note array, the results table
// and the chord last sent across.
class PaseoEscalas : public comun::FixturaPaseo<SeccionEscalasViewController> {
  protected:
    // The default argument keeps the fixture default-constructible, which TEST_F needs, while the
    // tablet walk passes its own device.
    explicit PaseoEscalas(ui::Dispositivo d = ui::Dispositivo::telefono()) : FixturaPaseo(d) {}

    const char* nombreCerrar() const override { return comun::kNombresEscala.cerrar; }
    const char* nombreResultados() const override { return comun::kNombresEscala.resultados; }
    const char* nombreCategorias() const override { return comun::kNombresEscala.categorias; }

    // A tap on the fretboard in search mode, as the fretboard takes it.
    void tocarTraste(int cuerda, int traste) {
        // Outside the scale search mode a tap must not touch the search notes, so it is dropped
        // here.
        if (mastil()->modoMastil() != vistas::modoMastilBusquedaEscala)
            return;
        // A reference, not a copy: the toggle below changes the fretboard's own array, and the
        // screen is handed that same array. comprobar relies on the two staying equal.
        auto& n = vistas::notasBusquedaEscala;
        const auto pc = static_cast<std::size_t>(guitarra->obtenerNotaEnTraste(traste, cuerda));
        // Toggles by pitch class, so the same note on another string or octave undoes it: C at
        // fret 1 of the B string and C at fret 8 of the low E share one entry.
        n[pc] = n[pc] == 1 ? 0 : 1;
        p().buscarTiposDeEscalaParaNotasSeleccionadas(&n);
    }

    std::shared_ptr<modelo::Acordes> acordeAlAzar(std::mt19937& r) {
        auto todos = comun::BasePantallaSeccion::instancia().contexto()->objetosEntidad("Acordes");
        return std::dynamic_pointer_cast<modelo::Acordes>(
            todos[static_cast<std::size_t>(comun::azar(r, static_cast<int>(todos.size())))]);
    }

    void preparar(comun::Paseo& paseo) override {
        accionesComunes(paseo);
        paseo.anadir("traste", 14, [this](std::mt19937& r) {
            tocarTraste(comun::azar(r, guitarra->numeroCuerdas()), comun::azar(r, 13));
        });
        paseo.anadir("patron", 2, [this](std::mt19937& r) {
            p().conmutarModoPatronesEscala(static_cast<escalas::ModoPatron>(1 + comun::azar(r, 3)));
        });
        // Cell 0 is the whole scale and the positions follow from 1, hence n + 1 choices: 13
        // positions make cells 0 to 13. With no positions the step does nothing.
        paseo.anadir("posicion", 2, [this](std::mt19937& r) {
            const int n = static_cast<int>(p().posiciones().posiciones.size());
            if (n > 0)
                p().celdaDeGridPulsadaEnIndice(comun::azar(r, n + 1));
        });
        paseo.anadir("compatiblesEntrada", 2, [this](std::mt19937& r) {
            // The chords screen spells its chord on its tonic and calls across.
            auto a = acordeAlAzar(r);
            // The chord is spelled on this tonic before the call, and enviado_ records it straight
            // after, before a later step can spell the shared object differently.
            const int tonica = comun::azar(r, 12);
            a->obtenerNotasAcorde(tonica, modelo::NotaNatural::listaDeNotas({}), 1);
            p().mostrarEscalasCompatiblesConAcorde(a, tonica, true);
            enviado_ = comun::Enviado::acorde(*a, tonica);
            enviadoTipo_ = a;
        });
        // Respells the very object the screen was given and leaves enviado_ alone, so the final
        // check still works from the chord as sent. Before the first compatible entry there is no
        // chord and the step does nothing.
        paseo.anadir("acordeOtraTonica", 1, [this](std::mt19937& r) {
            // The chords screen, on a tonic of its own, spells again the chord it sent.
            if (enviadoTipo_)
                enviadoTipo_->obtenerNotasAcorde(comun::azar(r, 12), modelo::NotaNatural::listaDeNotas({}),
                                                 1);
        });
        paseo.anadir("acordesCompatibles", 1,
                     [this](std::mt19937&) { pulsar("botonSeccionAcordesCompatibles"); });
    }

    // Gathers the faults of all the checks into one text instead of stopping at the first; a check
    // that finds nothing adds nothing.
    std::string comprobar() override {
        auto& s = p();
        std::ostringstream f;
        const auto& res = s.resultadoBusqueda().resultados;
        const int fila = s.filaBusquedaSeleccionada();
        // The selected row can be -1 or past the end of the results, so the row's result is passed
        // only when the index is in range, and null otherwise.
        f << comprobarTablaResultados(static_cast<int>(res.size()), fila,
                                      fila >= 0 && fila < static_cast<int>(res.size())
                                          ? &res[static_cast<std::size_t>(fila)]
                                          : nullptr);
        f << comprobarVueltaABusqueda(s.estadoConmutadorModoBusqueda(), res.empty() ? nullptr : res.data(),
                                      static_cast<int>(res.size()), fila);
        if (vistas::notasBusquedaEscala != s.notasBusqueda())
            f << "the fretboard's chosen notes differ from the screen's; ";
        const bool ninguna = std::count(s.notasBusqueda().begin(), s.notasBusqueda().end(), 1) == 0;
        if (ninguna && !res.empty())
            f << res.size() << " results with no note chosen; ";
        if (!s.estadoConmutadorModoBusqueda()) {
            f << comprobarTonica(s.tonicaSeleccionadaInt(), false) << comprobarFueraDeBusqueda();
            // The scale on view is spelled on the screen's own tonic.
            if (const auto& e = s.tipoEscalaSeleccionada();
                e && e->numeroNotas() > 0 && e->getArrayNotasEnOrdenEscala()[0] != s.tonicaSeleccionadaInt())
                f << "the scale on view is placed on " << e->getArrayNotasEnOrdenEscala()[0]
                  << ", the tonic is " << s.tonicaSeleccionadaInt() << "; ";
            if (s.modoFiltroCompatibles() && !visible(hijo("panelFiltro")))
                f << "compatible filter on without its banner; ";
        }
        // Must come before the check below: once the filter is off, the chord from an earlier
        // entry no longer limits what the screen should show.
        if (!s.modoFiltroCompatibles())
            enviado_ = {};
        f << comun::verdadPatrones(s, *guitarra, {}, enviado_);
        return f.str();
    }
    // The chord the last compatible entry sent, as the chords screen keeps it, and what it held then.
    std::shared_ptr<modelo::Acordes> enviadoTipo_;
    comun::Enviado enviado_;
};

// Same actions and checks as the phone walk; only the device differs.
class PaseoEscalasTableta : public PaseoEscalas {
  protected:
    PaseoEscalasTableta() : PaseoEscalas(ui::Dispositivo::tableta()) {}
};

TEST_F(PaseoEscalas, Telefono) {
    andar(27, 1500);
}

TEST_F(PaseoEscalasTableta, Tableta) {
    andar(72, 1000);
}

}  // namespace
