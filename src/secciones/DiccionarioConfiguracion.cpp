/*
 * Converts the settings between the struct and a map with text keys, and decides when a tuning
 * counts as changed. One table pairs each flag's key with its field and drives both directions, so
 * a flag is written and read under the same key. Reading goes by the stored type: a value of the
 * wrong kind leaves its entry missing and the rest of the map is still read.
 */
#include "secciones/DiccionarioConfiguracion.h"

#include <array>

#include "secciones/ClavesConfiguracion.h"

namespace secciones {

namespace {

using CampoBool = std::optional<bool> DiccionarioConfiguracion::*;

// The field is a pointer to member, applied to a given dictionary with .* or ->*; a flag without a
// row in the table is neither written nor read.
struct EntradaBool {
    const char* clave;
    CampoBool campo;
};

// In the order the settings screen writes them.
constexpr std::array<EntradaBool, 12> kEntradasBool{{
    {claves::modoZurdo, &DiccionarioConfiguracion::modoZurdo},
    {claves::mostrarSimbolosDobles, &DiccionarioConfiguracion::mostrarSimbolosDobles},
    {claves::modoAvanzado, &DiccionarioConfiguracion::modoAvanzado},
    {claves::modo, &DiccionarioConfiguracion::modo},
    {claves::afinacionUsuarioSeleccionadaModificada,
     &DiccionarioConfiguracion::afinacionUsuarioSeleccionadaModificada},
    {claves::idiomaNotas, &DiccionarioConfiguracion::idiomaNotas},
    {claves::aperturaManoExtendida, &DiccionarioConfiguracion::aperturaManoExtendida},
    {claves::cuerdasEnMedioSinUsar, &DiccionarioConfiguracion::cuerdasEnMedioSinUsar},
    {claves::sonoridadNotasRepetidasUOmitidas,
     &DiccionarioConfiguracion::sonoridadConNotasOmitidasORepetidas},
    {claves::numeroTrastesExtendido, &DiccionarioConfiguracion::numeroTrastesExtendido},
    {claves::sonoridadDisonante, &DiccionarioConfiguracion::sonoridadDisonante},
    {claves::usoPulgar, &DiccionarioConfiguracion::usoPulgar},
}};

constexpr int kTrasteCapoMaximo = 24;

// Flags arrive as bool or as a number (0 = NO); texts and the like are not flags.
std::optional<bool> leerBool(const QVariant& v) {
    // The type is checked first because QVariant::toBool would convert texts too, turning a word
    // such as "hello" into true.
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return v.toLongLong() != 0;
        default:
            return std::nullopt;
    }
}

std::optional<int> leerCapo(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong: {
            // Read as 64 bits and range-checked before narrowing, so 4294967297 is refused instead
            // of possibly wrapping to 1. A capo of 25 is dropped, not lowered to 24.
            const qlonglong t = v.toLongLong();
            if (t >= 0 && t <= kTrasteCapoMaximo)
                return static_cast<int>(t);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

bool DiccionarioConfiguracion::afinacionCambiada(const modelo::Afinaciones* actual) const {
    if (!afinacion)
        return false;
    if (!actual)
        return true;
    // An edited user tuning can keep its id, so the id alone would miss the edit; the flag reports
    // it.
    return afinacion->id_afinacion() != actual->id_afinacion() || si(afinacionUsuarioSeleccionadaModificada);
}

QVariantMap DiccionarioConfiguracion::aMapa() const {
    QVariantMap mapa;
    // The map holds a shared pointer to the same tuning, not a copy of it.
    if (afinacion)
        mapa.insert(claves::afinacion, QVariant::fromValue(afinacion));
    if (trasteCapo)
        mapa.insert(claves::trasteCapo, *trasteCapo);
    // Tests whether the flag is present, so a false one is still inserted.
    for (const auto& e : kEntradasBool)
        if (const auto& v = this->*e.campo)
            mapa.insert(e.clave, *v);
    return mapa;
}

DiccionarioConfiguracion DiccionarioConfiguracion::desdeMapa(const QVariantMap& mapa) {
    DiccionarioConfiguracion d;
    if (auto it = mapa.find(claves::afinacion); it != mapa.end()) {
        // The type must match exactly; otherwise the tuning stays null, which means none was
        // given.
        if (it->metaType() == QMetaType::fromType<std::shared_ptr<modelo::Afinaciones>>())
            d.afinacion = it->value<std::shared_ptr<modelo::Afinaciones>>();
    }
    if (auto it = mapa.find(claves::trasteCapo); it != mapa.end())
        d.trasteCapo = leerCapo(*it);
    for (const auto& e : kEntradasBool)
        if (auto it = mapa.find(e.clave); it != mapa.end())
            d.*e.campo = leerBool(*it);
    return d;
}

}  // namespace secciones
