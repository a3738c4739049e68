// The chords screen walked at random through what a user does, with its state checked after every step.
#include <algorithm>
#include <set>

#include "acordes/SeccionAcordesViewController.h"
#include "comun/NombresVozMastil.h"
#include "comun/PaseoPantallaSeccion.h"
#include "comun/PaseoVerdad.h"
#include "modelo/Escalas.h"
#include "modelo/NotaNatural.h"
#include "modelo/Notas.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/ModoMastil.h"

namespace {

using acordes::SeccionAcordesViewController;

// Random walk over the chords screen: preparar registers the actions a step may take, comprobar
// returns a text listing every mismatch found after a step, and an empty text means the state
// holds. estado condenses the screen into one line so that two walks can be compared. The actions
// and the checks share the fretboard's global array of taps, the instrument and the record of the
// last scale sent to the compatible filter.
class PaseoAcordes : public comun::FixturaPaseo<SeccionAcordesViewController> {
  protected:
    // The default device keeps the class default constructible, which TEST_F needs; the tablet
    // fixture passes its own.
    explicit PaseoAcordes(ui::Dispositivo d = ui::Dispositivo::telefono()) : FixturaPaseo(d) {}

    const char* nombreCerrar() const override { return comun::kNombresAcorde.cerrar; }
    const char* nombreResultados() const override { return comun::kNombresAcorde.resultados; }
    const char* nombreCategorias() const override { return comun::kNombresAcorde.categorias; }

    // A tap on the fretboard in search mode, as the fretboard takes it: one fret per string, the
    // same fret again lifts it, nothing below the capo.
    void tocarTraste(int cuerda, int traste) {
        if (mastil()->modoMastil() != vistas::modoMastilBusquedaAcorde)
            return;
        // With the capo on 3, taps on 0, 1 and 2 are dropped and 3 is accepted. Without a capo the
        // first condition fails and open strings get through.
        if (guitarra->capoEnTraste() >= 1 && traste < guitarra->capoEnTraste())
            return;
        // This is the fretboard's own array, not a copy. It is changed first and then handed to
        // the screen, as comprobar requires both to hold the same taps.
        auto& t = vistas::trastesBusquedaAcorde;
        t[static_cast<std::size_t>(cuerda)] = t[static_cast<std::size_t>(cuerda)] == traste ? -1 : traste;
        p().buscarTiposDeAcordeParaPosibles(&t);
    }

    // Draws any stored scale, so the store must hold at least one. The object is shared with the
    // data context, and spelling it on a tonic changes it for everyone who holds it.
    std::shared_ptr<modelo::Escalas> escalaAlAzar(std::mt19937& r) {
        auto todas = comun::BasePantallaSeccion::instancia().contexto()->objetosEntidad("Escalas");
        auto e = std::dynamic_pointer_cast<modelo::Escalas>(
            todas[static_cast<std::size_t>(comun::azar(r, static_cast<int>(todas.size())))]);
        return e;
    }

    void preparar(comun::Paseo& paseo) override {
        accionesComunes(paseo);
        paseo.anadir("traste", 14, [this](std::mt19937& r) {
            // The draw stops short of its limit, so this covers the open string and frets 1 to 12.
            tocarTraste(comun::azar(r, guitarra->numeroCuerdas()), comun::azar(r, 13));
        });
        paseo.anadir("dedos", 1, [this](std::mt19937&) { pulsar("botonMastilMano"); });
        paseo.anadir("notaMasBaja", 2, [this](std::mt19937& r) {
            pulsar(qPrintable(QStringLiteral("botonNotaMasBajaOAguda%1").arg(comun::azar(r, 6))));
        });
        paseo.anadir("masBajaOAguda", 1, [this](std::mt19937&) { pulsar("botonNotasMasBajas"); });
        paseo.anadir("posicion", 2, [this](std::mt19937& r) {
            // A chord may have no voicings, and then there is no index to draw.
            if (p().motor().contadorPosicionesAcordes > 0)
                p().celdaDeGridPulsadaEnIndice(comun::azar(r, p().motor().contadorPosicionesAcordes));
        });
        paseo.anadir("compatiblesEntrada", 2, [this](std::mt19937& r) {
            // The scales screen spells its scale on its tonic and calls across.
            auto e = escalaAlAzar(r);
            const int tonica = comun::azar(r, 12);
            // The scale must be spelled on its tonic before the call, since the screen receives
            // the scale object and the tonic together.
            e->obtenerNotasEscala(tonica, modelo::NotaNatural::listaDeNotas(p().arrayNotas()), 1);
            p().mostrarAcordesCompatiblesConEscala(e, tonica, true);
            enviada_ = e;
            // Taken right after the call, while the scale still has the spelling that was sent;
            // the shared object may be spelled otherwise by a later step.
            enviado_ = comun::Enviado::escala(*e, tonica);
        });
        // Changes the sent object behind the chords screen's back. enviado_ is left alone on
        // purpose, so the closing check still gets the scale as it was when sent. Before the first
        // compatible entry there is nothing to spell.
        paseo.anadir("escalaOtraTonica", 1, [this](std::mt19937& r) {
            // The scales screen, on a tonic of its own, spells again the scale it sent.
            if (enviada_)
                enviada_->obtenerNotasEscala(comun::azar(r, 12),
                                             modelo::NotaNatural::listaDeNotas(p().arrayNotas()), 1);
        });
        paseo.anadir("escalasCompatibles", 1,
                     [this](std::mt19937&) { pulsar("botonSeccionEscalasCompatibles"); });
        paseo.anadir("ajustesPropios", 3, [this](std::mt19937& r) {
            // The settings opened from this screen: it re-tunes the instrument and writes the defaults.
            const auto d = ajustesAlAzar(r);
            // The fixture's own record of the note language has to follow the settings drawn; a
            // dictionary that leaves the language out counts as 0.
            idiomaNotas_ = d.idiomaNotas.value_or(false) ? 1 : 0;
            p().ActualizarConfiguracion(d);
        });
    }

    // Gathers every mismatch instead of stopping at the first, so one failing step reports all
    // that broke together. It also clears enviado_ once the compatible filter is off, so it is not
    // a pure read.
    std::string comprobar() override {
        auto& s = p();
        std::ostringstream f;
        const auto& b = s.busqueda();
        const auto& lista = b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
        f << comprobarResultadosAcorde(b, s.estadoConmutadorModoBusqueda(), s.filaBusquedaSeleccionada());
        // The fretboard and the screen hold the same taps.
        if (vistas::trastesBusquedaAcorde != s.trastesBusqueda())
            f << "the fretboard's taps differ from the screen's; ";
        // Pitch classes, so octaves and doubled notes collapse. In standard tuning the frets 0, 1,
        // 0, 2, 3 from the highest string sound E, C, G, E, C, which leaves the set {0, 4, 7}.
        std::set<int> suenan;
        for (int c = 0; c < guitarra->numeroCuerdas(); ++c)
            if (const int t = s.trastesBusqueda()[static_cast<std::size_t>(c)]; t >= 0)
                suenan.insert(guitarra->obtenerNotaEnTraste(t, c));
        // Both must be empty or both filled: even a single tapped note has to give at least one
        // result, and clearing the taps must clear the list.
        if (suenan.empty() != lista.empty())
            f << suenan.size() << " notes tapped but " << lista.size() << " results; ";
        // The chosen reading names exactly what the tapped frets sound now, as the fretboard labels it.
        if (s.estadoConmutadorModoBusqueda() && !suenan.empty() && b.tipoAcordeSeleccionadoEnModoBusqueda) {
            const auto& r = *b.tipoAcordeSeleccionadoEnModoBusqueda;
            // The row is raised to 0 for the message, because no row may be selected and a
            // negative index names no row.
            if (!nombraLasNotas(r, suenan))
                f << "the reading "
                  << s.textosFilaBusqueda(std::max(0, s.filaBusquedaSeleccionada()))[0].toStdString()
                  << " does not name the " << suenan.size() << " notes the frets sound; ";
            // Value 2 is the mode in which the labels carry note names; in the other modes they
            // would not match the reading's names.
            if (s.mostrarDedosNotasOIntervalos() == 2)
                for (int c = 0; c < guitarra->numeroCuerdas(); ++c) {
                    const int t = s.trastesBusqueda()[static_cast<std::size_t>(c)];
                    auto* texto = mastil()->textoAcorde(c);
                    // Strings that are not tapped, and those without a visible label, have no text
                    // to compare.
                    if (t < 0 || !texto || !texto->isVisible())
                        continue;
                    // The reading's names and signs are indexed by pitch class, so the fret is
                    // turned into its note first. Name and sign are stored apart and joined here,
                    // as in F followed by ♯.
                    const auto pc = static_cast<std::size_t>(guitarra->obtenerNotaEnTraste(t, c));
                    const QString nombre =
                        QString::fromStdString(r.arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[pc] +
                                               r.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[pc]);
                    if (texto->texto() != nombre)
                        f << "string " << c << " reads " << texto->texto().toStdString() << ", the reading "
                          << nombre.toStdString() << "; ";
                }
        }
        if (!s.estadoConmutadorModoBusqueda()) {
            f << comprobarTonica(s.tonicaSeleccionadaInt(), false);
            // The compatible filter leaves out the notes outside its scale.
            std::array<bool, 12> fuera{};
            // The filter is part of the loop condition: with it off, no entry is set and no note
            // is expected to be left out. With C major on C, the entries set are 1, 3, 6, 8 and
            // 10.
            for (int n = 0; n < 12 && s.modoFiltroCompatibles(); ++n)
                fuera[static_cast<std::size_t>(n)] =
                    s.notasEscalaCompatible()[static_cast<std::size_t>(n)] == 0;
            f << comprobarFueraDeBusqueda(fuera);
            // The chord on view is spelled on the screen's own tonic, and the fretboard names its notes so.
            if (const auto& t = s.tipoAcordeSeleccionado(); t && t->numeroNotas() > 0) {
                // The first note in chord order is the root, so a chord still spelled on an
                // earlier tonic shows up here.
                if (t->getArrayNotasEnOrdenAcorde()[0] != s.tonicaSeleccionadaInt())
                    f << "the chord on view is placed on " << t->getArrayNotasEnOrdenAcorde()[0]
                      << ", the tonic is " << s.tonicaSeleccionadaInt() << "; ";
                const auto* pos = s.posicionAcordeSeleccionado();
                if (pos && s.mostrarDedosNotasOIntervalos() == 2)
                    f << comun::nombresVozEnMastil(*mastil(), *pos, *t, guitarra->numeroCuerdas());
            }
            // Only checked when there are voicings, since a chord without them leaves nothing to
            // place on the neck. The engine keeps a tonic of its own, which must follow the
            // screen's.
            if (s.motor().contadorPosicionesAcordes > 0 && s.tipoAcordeSeleccionado()) {
                if (s.motor().tonicaSeleccionadaInt != s.tonicaSeleccionadaInt())
                    f << "the voicings are on " << s.motor().tonicaSeleccionadaInt << ", the tonic is "
                      << s.tonicaSeleccionadaInt() << "; ";
                if (mastil()->posicionAcordeMostrandose() != s.posicionAcordeSeleccionado())
                    f << "the fretboard does not show the selected voicing; ";
            }
        }
        // Checked in one direction only: a filter that is on must show its banner.
        if (s.modoFiltroBusqueda() && !visible(hijo("panelFiltroBusqueda")))
            f << "search filter on without its banner; ";
        if (s.modoFiltroCompatibles() && !visible(hijo("panelFiltro")))
            f << "compatible filter on without its banner; ";
        // Once the filter is left, the sent scale no longer says anything about the list. It must
        // be forgotten before the call below, which takes it as the expected scale; enviada_
        // stays, so the scale can still be spelled again.
        if (!s.modoFiltroCompatibles())
            enviado_ = {};
        f << comun::verdadAcordes(s, *guitarra, {}, enviado_);
        return f.str();
    }
    // The scale the last compatible entry sent, as the scales screen keeps it, and what it held then.
    std::shared_ptr<modelo::Escalas> enviada_;
    comun::Enviado enviado_;

    // One line per state for comparing walks. The bars keep neighbouring numbers apart, so 1 and
    // 12 do not read like 11 and 2; the last two flags need none, being one digit each.
    std::string estado() {
        auto& s = p();
        std::ostringstream e;
        e << s.tonicaSeleccionadaInt() << '|'
          << (s.tipoAcordeSeleccionado() ? s.tipoAcordeSeleccionado()->nombreAcorde() : "") << '|'
          << s.motor().contadorPosicionesAcordes << '|' << s.estadoConmutadorModoBusqueda() << '|'
          << s.busqueda().arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.size() << '|'
          << s.filaBusquedaSeleccionada() << '|' << s.modoFiltroCompatibles() << s.modoFiltroBusqueda();
        return e.str();
    }
};

// Runs the same actions and checks on the tablet's layout.
class PaseoAcordesTableta : public PaseoAcordes {
  protected:
    PaseoAcordesTableta() : PaseoAcordes(ui::Dispositivo::tableta()) {}
};

TEST_F(PaseoAcordes, Telefono) {
    andar(27, 1500);
}

TEST_F(PaseoAcordesTableta, Tableta) {
    andar(72, 1000);
}

// One seed, one walk: two screens walked from the same seed pass through the same states.
TEST_F(PaseoAcordes, LaMismaSemillaDaLosMismosEstados) {
    // Each run loads the screen and builds a new walk, so no action or random state carries over.
    // The check returns an empty text because only the sequence of states matters here.
    auto recorrer = [this] {
        cargar();
        comun::Paseo paseo;
        preparar(paseo);
        return paseo.andar(
            5, 150, pantalla.get(), [] { return std::string(); }, [this] { return estado(); });
    };
    // The device is noted before the teardown and set again after it, so the second screen is
    // built for the same one.
    const ui::Dispositivo dispositivo = ui::Dispositivo::actual();
    const auto primera = recorrer();
    TearDown();
    ui::Dispositivo::establecer(dispositivo);
    // The first walk writes settings and changes the note language, so the preferences and both
    // languages go back to fixed values before SetUp builds the second screen. Set later, they
    // would leave it starting from another state.
    prefs = preferencias::PreferenciasMemoria();
    idioma_ = "en";
    idiomaNotas_ = 1;
    SetUp();
    EXPECT_EQ(recorrer(), primera);
}

}  // namespace
