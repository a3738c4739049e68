// The fretboard in its modes, hands, string counts and device sizes.

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>

#include "Galeria.h"
#include "comun/FixturaMastil.h"
#include "comun/NotasIngles.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/mastil/MastilDudavuraView.h"

using guitarra::Dudavura;
using guitarra::PatronCuerdasTrastes;
using guitarra::RegistroPosicionAcorde;
using vistas::MastilDudavuraView;
using enum vistas::ModoDedosNotasOIntervalos;
using enum vistas::ModoMastil;

namespace {

// Draws the fretboard view in a table of situations and saves one PNG for each. A table entry
// pairs plain settings (size, mode, hand, strings, capo, fret ratio) with a function that puts
// content on the view. The loop picks the device, builds a guitar and a fresh view, applies the
// settings, initialises the neck, runs the content function, moves the virtual clock on and saves.
// The number of failed saves goes back to the gallery.
struct Variante {
    const char* nombre;
    QSize tamano;
    int modo;
    bool zurdo;
    int cuerdas;
    int capo;
    double ratio;
    std::function<void(MastilDudavuraView&, Dudavura&)> contenido;
};

int pintarMastiles(const QString& carpeta) {
    // Lives from before the first view until the function returns, so the pictures depend on the
    // time given by avanzar below and not on how fast the machine is.
    animacion::ConductorAnimacionVirtual reloj;
    const auto notas = comun::notasIngles();

    // These samples are static because the content functions hand the view their addresses, which
    // must stay valid after the call that passes them.
    static RegistroPosicionAcorde doMayor = comun::doMayorAbierto();
    static RegistroPosicionAcorde faMayor = comun::faMayorCejilla();
    // The same barre shape as faMayor, asked for with 5 and shown below with tonic 9. Counting
    // semitones from C as 0, F is 5 and A is 9.
    static RegistroPosicionAcorde laMayor = comun::faMayorCejilla(5);
    static std::array<int, 7> afinadas{1, 0, 1, 0, 0, 1, 0};

    // Makes a content function for one scale position. The major scale's semitone offsets from
    // root 0 give two patterns: one without limits and one held to lo..hi, for example 7 to 10.
    auto escala = [&](int modoEtiquetas, int lo, int hi) {
        // Captured by copy: the label mode, lo and hi are parameters that are gone by the time the
        // loop calls the returned function.
        return [=](MastilDudavuraView& v, Dudavura& d) {
            auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(d, {0, 2, 4, 5, 7, 9, 11}, 0));
            auto pos =
                std::make_shared<PatronCuerdasTrastes>(comun::patron(d, {0, 2, 4, 5, 7, 9, 11}, 0, lo, hi));
            v.mostrarPosicionEscala(todas, pos, modoEtiquetas, comun::escalaMayor(0), notas, 0, false, false,
                                    false);
        };
    };
    auto acorde = [&](const RegistroPosicionAcorde* r, int modoEtiquetas, int tonica) {
        return [=](MastilDudavuraView& v, Dudavura&) {
            v.mostrarPosicionAcorde(r, modoEtiquetas, comun::acordeMayor(tonica), nullptr, notas, false,
                                    false, false);
        };
    };
    // Needs no parameters, so it is itself the content function. Capturing by reference is enough
    // because the table is used up before this call returns.
    auto arpegio = [&](MastilDudavuraView& v, Dudavura& d) {
        auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(d, {0, 4, 7}, 0));
        auto pos = std::make_shared<PatronCuerdasTrastes>(comun::patron(d, {0, 4, 7}, 0, 7, 10));
        v.mostrarPosicionArpegio(todas, pos, modoNotas, comun::acordeMayor(0), nullptr, notas, 0, false,
                                 false, false);
    };
    // Gives the chord in the fourth argument and null in the third, the reverse of what acorde
    // does for a plain chord position.
    auto busquedaAcorde = [&](MastilDudavuraView& v, Dudavura&) {
        static RegistroPosicionAcorde elegidos = comun::doMayorAbierto();
        v.mostrarPosicionAcorde(&elegidos, modoNotas, nullptr, comun::acordeMayor(0), notas, false, false,
                                false);
    };
    // Passes the chosen notes as the first pattern and null for the position. The root number 2
    // has to agree in the pattern, the scale and the later argument.
    auto busquedaEscala = [&](MastilDudavuraView& v, Dudavura& d) {
        auto notasElegidas = std::make_shared<PatronCuerdasTrastes>(comun::patron(d, {0, 4, 7, 11}, 2));
        v.mostrarPosicionEscala(notasElegidas, nullptr, modoIntervalos, comun::escalaMayor(2), notas, 2,
                                false, false, false);
    };
    // One maker for two modes: with afinador true the view also gets the flags in afinadas,
    // otherwise just the tuning. The string count must match the cuerdas of the table entry, as 7
    // does in the last one.
    auto afinacion = [&](bool afinador, int cuerdas) {
        return [=](MastilDudavuraView& v, Dudavura&) {
            auto a = comun::afinacionEstandar(cuerdas);
            if (afinador)
                v.mostrarAfinacionEnAfinador(*a, 2, notas, &afinadas);
            else
                v.mostrarAfinacion(*a, 0, notas);
        };
    };

    // The name becomes the PNG's file name, so a repeated one would overwrite an earlier picture.
    // The mode and the content function are chosen separately and must suit each other.
    const std::vector<Variante> variantes = {
        {"acorde_notas_telefono",
         {667, 220},
         modoMastilPosicionAcorde,
         false,
         6,
         0,
         2.2,
         acorde(&doMayor, modoNotas, 0)},
        {"acorde_dedos_cejilla_telefono",
         {667, 220},
         modoMastilPosicionAcorde,
         false,
         6,
         0,
         2.2,
         acorde(&faMayor, modoDedos, 5)},
        {"acorde_intervalos_zurdo_telefono",
         {667, 220},
         modoMastilPosicionAcorde,
         true,
         6,
         0,
         2.2,
         acorde(&laMayor, modoIntervalos, 9)},
        {"acorde_dedos_zurdo_tableta",
         {1024, 300},
         modoMastilPosicionAcorde,
         true,
         6,
         0,
         2.45,
         acorde(&laMayor, modoDedos, 9)},
        {"escala_intervalos_capo2_tableta",
         {1024, 300},
         modoMastilPosicionEscala,
         false,
         6,
         2,
         2.45,
         escala(modoIntervalos, 7, 10)},
        {"escala_notas_7cuerdas_tableta",
         {1024, 300},
         modoMastilPosicionEscala,
         false,
         7,
         0,
         2.45,
         escala(modoNotas, 0, 3)},
        {"escala_notas_7cuerdas_zurdo_telefono",
         {667, 220},
         modoMastilPosicionEscala,
         true,
         7,
         0,
         2.0,
         escala(modoNotas, 12, 15)},
        {"arpegio_notas_telefono", {667, 220}, modoMastilPosicionArpegio, false, 6, 0, 2.2, arpegio},
        {"busqueda_acorde_telefono", {667, 220}, modoMastilBusquedaAcorde, false, 6, 0, 2.2, busquedaAcorde},
        {"busqueda_escala_zurdo_tableta",
         {1024, 300},
         modoMastilBusquedaEscala,
         true,
         6,
         0,
         2.45,
         busquedaEscala},
        {"afinador_telefono", {340, 640}, modoMastilAfinador, false, 6, 0, 2.25, afinacion(true, 6)},
        {"afinador_zurdo_telefono", {340, 640}, modoMastilAfinador, true, 6, 0, 2.25, afinacion(true, 6)},
        {"edicion_afinacion_7cuerdas_zurdo_tableta",
         {420, 900},
         modoMastilEdicionAfinacion,
         true,
         7,
         0,
         3.25,
         afinacion(false, 7)},
    };
    int fallos = 0;
    for (const Variante& var : variantes) {
        // Either side can make it a tablet: 1024 x 300 qualifies by width and 420 x 900 by height,
        // while 667 x 220 and 340 x 640 stay phones.
        ui::Dispositivo d = var.tamano.width() >= 1024 || var.tamano.height() >= 900
                                ? ui::Dispositivo::tableta()
                                : ui::Dispositivo::telefono();
        ui::Dispositivo::establecer(d);
        auto guitarra = comun::crearDudavura(var.cuerdas, var.capo);
        MastilDudavuraView vista;
        vista.resize(var.tamano);
        vista.show();
        vista.setModoMastil(var.modo);
        vista.setDudavura(guitarra);
        vista.setModoZurdo(var.zurdo);
        // The two tuning modes stand the neck upright, which is why their sizes are taller than
        // they are wide.
        vista.setOrientacionVertical(var.modo == modoMastilAfinador ||
                                     var.modo == modoMastilEdicionAfinacion);
        vista.setRatioTrastes(var.ratio);
        vista.initMastil();
        var.contenido(vista, *guitarra);
        // One second of virtual time in steps of 16, so that animations started by the content
        // move on before the picture is taken.
        reloj.avanzar(1000, 16);
        if (!galeria::guardar(
                vista, carpeta + QLatin1Char('/') + QLatin1String(var.nombre) + QStringLiteral(".png")))
            fallos++;
    }
    return fallos;
}

// Constructed at program start, which is what makes these pictures available under the name
// "mastil".
const galeria::Registro registro("mastil", pintarMastiles);

}  // namespace
