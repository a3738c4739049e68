// The settings reader on any file at the settings path: a file it keeps never holds a value that
// Qt's reader rebuilds from a binary stream (whatever its line breaks, quotes or escapes, such a
// file is set aside unread); every key reads as a bool, an integer and a text; then a setting is
// changed and written out, and when the write succeeds a fresh reader of the same file finds the
// new values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QSettings>
#include <QVariantList>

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

// The kinds of value Qt's INI reader builds from plain text; anything else came from "@Variant(" or
// "@DateTime(", which only a stream rebuilds.
bool deTextoPlano(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::QString:
        case QMetaType::QStringList:
        case QMetaType::QByteArray:
        case QMetaType::QRect:
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return true;
        case QMetaType::QVariantList:
            for (const QVariant& v : valor.toList())
                if (!deTextoPlano(v))
                    return false;
            return true;
        default:
            return false;
    }
}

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
        if (p.archivoApartado().isEmpty()) {
            // Kept: Qt's own reader of the same file must find only plain values in it.
            QSettings qt(archivo, QSettings::IniFormat);
            for (const QString& clave : qt.allKeys())
                if (!deTextoPlano(qt.value(clave)))
                    std::abort();
        }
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
