// The whole application walked at random as a user moves through it, every loaded screen checked
// after every step.
#include "PaseoAplicacion.h"

namespace {

// Every check is on. One that trips over a fault still being mended elsewhere may be turned off here
// by name (see ComprobacionesPaseo), with a line saying what it waits for.
prueba::ComprobacionesPaseo comprobaciones() {
    prueba::ComprobacionesPaseo c;
    return c;
}

}  // namespace

// The phone's system speaks Spanish and the tablet's Japanese: a language step that picks the
// system's changes the language, and both come up.
TEST(PaseoAplicacion, Telefono) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::telefono(), comprobaciones(), QStringLiteral("es"));
    paseo.andar(20261224, 1000);
}

TEST(PaseoAplicacion, Tableta) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::tableta(), comprobaciones(), QStringLiteral("ja"));
    paseo.andar(20261225, 1000);
}

// The shortest walk that left a phone's chosen scale position, wider than the neck's view, at the
// nut after a settings change.
TEST(PaseoAplicacion, PosicionDeEscalaEnteraTrasUnAjuste) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::telefono(), {}, QStringLiteral("es"));
    paseo.andarLista({"pestana:145227271", "patron:557341007", "ajustesHome:3062283220"});
}

// The shortest walk that left a phone's chosen voicing past the neck's view after a settings change.
TEST(PaseoAplicacion, PosicionDeAcordeEnteraTrasUnAjuste) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::telefono(), {}, QStringLiteral("es"));
    paseo.andarLista({"pestana:320941037", "tonica:2288697170", "compatibles:1759103629",
                      "opcionesPosicion:4054519885", "ajustesEngranaje:1107095049", "ajustesHome:1284217104",
                      "ventana:2163173947", "pestana:1488644784"});
}

// The shortest walk that showed a chord taken over from the search with blank names on the neck once
// the search was opened again and a tonic tapped, when the screen kept the search's row itself.
TEST(PaseoAplicacion, AcordeTomadoDeLaBusquedaConSusNombres) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::telefono(), {}, QStringLiteral("es"));
    paseo.andarLista({"ajustesHome:3437700067", "idioma:1054726988", "pestana:1682394194",
                      "buscarYTomar:4131025818", "lupa:2288087338", "tonica:2199506059"});
}

// The shortest walk that plucks a sharp before the tuner's microphone (the F♯ of a C♯ standard
// tuning, on a Japanese tablet): the note it hears reads with the sharp sign, as every name does.
TEST(PaseoAplicacion, ElAfinadorOyeUnSostenido) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::tableta(), {}, QStringLiteral("ja"));
    paseo.andarLista({"ajustesHome:638123769", "ajustesHome:1774210253", "pestana:894644089",
                      "cuerdaAlMicrofono:2749822459"});
}

// The shortest walk that lost the capo over a restart: capo 5 chosen in home's settings, then the
// application quit and started again on the same folders. The seeds reach it only hundreds of steps
// in, wherever their draws happen to put a capo change before a restart.
TEST(PaseoAplicacion, ElCapoElegidoSigueTrasReiniciar) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::telefono(), {}, QStringLiteral("es"));
    paseo.andarLista({"ajustesHome:1178333580", "reiniciar:3136011338"});
}

// The shortest walk that showed a left-handed neck drawing its notes on the mirrored strings: the
// chords screen on view, then the left hand chosen in home's settings.
TEST(PaseoAplicacion, ZurdoCadaNotaEnSuCuerda) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::telefono(), {}, QStringLiteral("es"));
    paseo.andarLista({"pestana:4014417951", "ajustesHome:4242123243"});
}

// The shortest walk that left a phone's scales neck showing an earlier scale while none was chosen:
// a compatible filter from the chords screen, a tonic it finds no scale on, then the search opened and
// closed, which brought the last scale back onto the neck (and a later drag of the window left its
// notes between the frets).
TEST(PaseoAplicacion, SinEscalaElegidaElMastilQuedaVacio) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::telefono(), {}, QStringLiteral("es"));
    paseo.andarLista({"ajustesHome:3865590309", "pestana:472454756", "tonica:2007757872",
                      "compatibles:1586566455", "tonica:2397229639", "lupa:3198919637", "cerrar:1879274590"});
}
