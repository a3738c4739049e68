#pragma once

// What the user chose on the application walk, kept by the walk as it chose it (never read back from
// the settings), and how a started application is read against it: the instrument, the three
// languages, the settings screen opened from home, the tab it opens on and the stars of the tuning
// list; the scales screen's pattern and the tuner's reference once those screens load.
#include <QApplication>

#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "AppEnUso.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/ListaAfinaciones.h"
#include "escalas/ModoPatron.h"
#include "secciones/DiccionarioConfiguracion.h"

namespace prueba {

// Each choice is unset until the walk first makes it: what a new user finds is not a choice.
struct Elegido {
    using I = secciones::IndiceSeccion;

    std::optional<std::string> afinacion;
    std::optional<int> capo;
    std::optional<bool> zurdo, basico, avanzado, notasIngles, simbolosDobles, interfazIngles, nombresIngles;
    std::array<std::optional<bool>, 6> opciones;  // in the settings' order of the chord-position options
    std::optional<escalas::ModoPatron> patron;
    std::map<std::string, bool> favoritas;  // by tuning id, as the star was left
    // The last of home and the three sections on view: the one a start opens on.
    I pantalla = I::Home;

    static constexpr std::optional<bool> secciones::DiccionarioConfiguracion::*kOpciones[6] = {
        &secciones::DiccionarioConfiguracion::aperturaManoExtendida,
        &secciones::DiccionarioConfiguracion::cuerdasEnMedioSinUsar,
        &secciones::DiccionarioConfiguracion::sonoridadConNotasOmitidasORepetidas,
        &secciones::DiccionarioConfiguracion::numeroTrastesExtendido,
        &secciones::DiccionarioConfiguracion::sonoridadDisonante,
        &secciones::DiccionarioConfiguracion::usoPulgar};

    // The interface language chosen: English, or back to the system's. English takes English note and
    // chord names with it; the system's takes its own note names back, and its own chord names unless
    // that system's names are English by default.
    void idioma(bool ingles, const std::string& sistema) {
        interfazIngles = ingles;
        notasIngles = ingles;
        const bool nombresEnIngles =
            sistema == "ja" || sistema == "ko" || sistema == "zh-Hans" || sistema == "zh-Hant";
        if (ingles || !nombresEnIngles)
            nombresIngles = ingles;
    }
};

namespace elegido {

template <class T>
void comparar(std::ostringstream& f, const char* donde, const char* que, const std::optional<T>& elegido,
              const T& visto) {
    if (elegido && *elegido != visto)
        f << donde << " " << que << " is " << visto << ", the user chose " << *elegido << "; ";
}

// The instrument and the languages as the application holds them now.
inline std::string enUso(const Elegido& e, AppEnUso& app, const char* donde) {
    std::ostringstream f;
    const auto& g = app.guitarra();
    comparar(f, donde, "the instrument's tuning", e.afinacion,
             g.afinacion() ? g.afinacion()->id_afinacion() : std::string("none"));
    comparar(f, donde, "the instrument's capo", e.capo, g.capoEnTraste());
    comparar(f, donde, "the instrument's left hand", e.zurdo, g.modoZurdo());
    auto* d = app.e.delegado.get();
    comparar(f, donde, "the interface in English", e.interfazIngles,
             app.e.bundle.language() == QLatin1String("en"));
    comparar(f, donde, "chord and scale names in English", e.nombresIngles,
             d->idiomaNombresAcordesEscalasSeleccionado() == "en");
    comparar(f, donde, "note names in English", e.notasIngles,
             d->idiomaNotas() == aplicacion::AppDelegate::idiomaNotasIngles);
    return f.str();
}

// A started application read against the choices: besides the instrument and languages, the tab it
// opened on, the settings screen as home opens it (then closed again, and the tab given back) and the
// tuning list's stars.
inline std::string trasArrancar(const Elegido& e, AppEnUso& app) {
    std::ostringstream f;
    const char* donde = "after a restart,";
    f << enUso(e, app, donde);
    const auto abierta = static_cast<secciones::IndiceSeccion>(app.tabs->selectedIndex());
    if (abierta != e.pantalla)
        f << donde << " the application opens on tab " << static_cast<int>(abierta) << ", the user left tab "
          << static_cast<int>(e.pantalla) << "; ";
    app.ir(secciones::IndiceSeccion::Home);
    AppEnPantalla::pulsar(app.home, "botonSeccionConfiguracion");
    if (auto* vc = qobject_cast<aplicacion::ConfiguracionViewController*>(app.home->presentado())) {
        const auto d = vc->diccionarioConfiguracion();
        const char* ajustes = "after a restart, the settings'";
        comparar(f, ajustes, "tuning", e.afinacion,
                 d.afinacion ? d.afinacion->id_afinacion() : std::string("none"));
        comparar(f, ajustes, "capo", e.capo, d.capo());
        comparar(f, ajustes, "left hand", e.zurdo, d.modoZurdo.value_or(false));
        comparar(f, ajustes, "basic mode", e.basico, d.modo.value_or(false));
        comparar(f, ajustes, "advanced chords", e.avanzado, d.modoAvanzado.value_or(false));
        comparar(f, ajustes, "English note names", e.notasIngles, d.idiomaNotas.value_or(false));
        comparar(f, ajustes, "double signs", e.simbolosDobles, d.mostrarSimbolosDobles.value_or(false));
        for (std::size_t i = 0; i < e.opciones.size(); ++i)
            comparar(f, ajustes, ("chord-position option " + std::to_string(i)).c_str(), e.opciones[i],
                     (d.*Elegido::kOpciones[i]).value_or(false));
        QApplication::processEvents();
        if (vc->presentado())
            vc->cerrarPresentado(false);
        app.home->cerrarPresentado(false);
        QApplication::processEvents();
    } else {
        f << donde << " home's settings button opens no settings screen; ";
    }
    app.ir(abierta);
    auto* d = app.e.delegado.get();
    aplicacion::ListaAfinaciones lista(d->managedObjectContext(), [d] { return d->guardarContexto(); });
    lista.cargar(false);
    for (const auto& [id, marcada] : e.favoritas)
        if (auto t = app.afinacion(id.c_str()); t && lista.esFavorita(*t) != marcada)
            f << donde << " tuning " << id << (marcada ? " lost its star" : " has a star the user took away")
              << "; ";
    return f.str();
}

}  // namespace elegido
}  // namespace prueba
