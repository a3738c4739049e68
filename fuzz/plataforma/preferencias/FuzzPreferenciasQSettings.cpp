// The settings reader on any file at the settings path: every key reads as a bool, an integer and
// a text; then a setting is changed and written out, and when the write succeeds a fresh reader of
// the same file finds the new values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/internal/PreferenciasQSettings.h"
#include "soporte/CarpetaFuzz.h"

namespace {

namespace c = preferencias::claves;

const char* const kClaves[] = {c::configIdioma,
                               c::configIdiomaNombresAcordesEscalas,
                               c::configIdiomaNotas,
                               c::configIdAfinacion,
                               c::configModo,
                               c::configModoAvanzado,
                               c::configCapo,
                               c::configModoZurdo,
                               c::configSeccion,
                               c::configIndiceSonidoMetronomo,
                               c::configModoNotasPorCuerda,
                               c::configMostrarSimbolosDobles,
                               c::configPosicionAperturaManoExtendida,
                               c::configPosicionCuerdasEnMedioSinUsar,
                               c::configPosicionNumeroTrastesExtendido,
                               c::configPosicionSonoridadConNotasOmitidasORepetidas,
                               c::configPosicionSonoridadDisonante,
                               c::configPosicionUsoPulgar,
                               c::indicadorAyudaMostrado,
                               c::tutorialInicialMostrado,
                               "General/configCapo",
                               "%General"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    // Each input gets a file name of its own: the settings layer caches files by name and would
    // otherwise answer from what an earlier input left.
    static unsigned long numero = 0;
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    carpeta.vaciar();
    const auto ruta = carpeta.escribir("ajustes-" + std::to_string(++numero) + ".ini", datos, tamano);
    const QString archivo = QString::fromStdString(ruta.string());

    // The text written back is the input's last line, whatever its bytes.
    const std::string entrada(reinterpret_cast<const char*>(datos), tamano);
    const QString texto = QString::fromUtf8(entrada.substr(entrada.rfind('\n') + 1));
    {
        preferencias::PreferenciasQSettings p(archivo);
        for (const char* clave : kClaves) {
            (void)p.contiene(clave);
            (void)p.boolParaClave(clave);
            (void)p.enteroParaClave(clave);
            (void)p.textoParaClave(clave);
        }
        p.escribirEntero(c::configCapo, 7);
        p.escribirBool(c::configModoZurdo, true);
        p.escribirTexto(c::configIdioma, texto);
        p.eliminar(c::configSeccion);
        if (!p.sincronizar())
            return 0;
    }
    preferencias::PreferenciasQSettings leidas(archivo);
    if (leidas.enteroParaClave(c::configCapo) != 7 || !leidas.boolParaClave(c::configModoZurdo) ||
        leidas.textoParaClave(c::configIdioma) != texto || leidas.contiene(c::configSeccion))
        std::abort();
    return 0;
}
