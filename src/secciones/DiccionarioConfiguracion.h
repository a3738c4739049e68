#pragma once

#include <QMetaType>
#include <QVariantMap>

#include <memory>
#include <optional>

#include "modelo/Afinaciones.h"

namespace secciones {

// The settings as one value: what a presenter hands to the settings screen and what the settings
// screen sends back to it, and what the one path for settings (CaminoConfiguracion) hands to every
// screen that shows a setting.
// Every entry may be missing. A receiver reads a missing flag as NO and a missing capo as 0; a
// missing tuning means "keep the tuning you have" (replacing it with some default would silently
// throw away the user's choice).
struct DiccionarioConfiguracion {
    std::shared_ptr<modelo::Afinaciones> afinacion;
    std::optional<int> trasteCapo;
    std::optional<bool> modoZurdo;
    std::optional<bool> mostrarSimbolosDobles;  // carried along; no receiver reads it
    std::optional<bool> modoAvanzado;           // every chord type, not only the basic ones
    std::optional<bool> modo;                   // YES = basic mode
    std::optional<bool> afinacionUsuarioSeleccionadaModificada;
    std::optional<bool> idiomaNotas;  // 0 original note names, 1 English
    // The six chord-position options.
    std::optional<bool> aperturaManoExtendida;
    std::optional<bool> cuerdasEnMedioSinUsar;
    std::optional<bool> sonoridadConNotasOmitidasORepetidas;
    std::optional<bool> numeroTrastesExtendido;
    std::optional<bool> sonoridadDisonante;
    std::optional<bool> usoPulgar;

    // Readers with the missing-entry rule.
    int capo() const { return trasteCapo.value_or(0); }
    static bool si(const std::optional<bool>& v) { return v.value_or(false); }
    // True when the tuning counts as changed against `actual`: another id, no current tuning, or the
    // selected user tuning was just edited. Without a tuning in the dictionary: never.
    bool afinacionCambiada(const modelo::Afinaciones* actual) const;

    // The dictionary under the literal keys (ClavesConfiguracion.h): flags as bool, the capo as int,
    // the tuning as a std::shared_ptr<modelo::Afinaciones>. Missing entries are left out.
    QVariantMap aMapa() const;
    // The reverse. A value of the wrong kind (a text for a flag, a capo outside 0..24, anything but a
    // tuning under "afinacion") reads as a missing entry; unknown keys are ignored.
    static DiccionarioConfiguracion desdeMapa(const QVariantMap& mapa);

    bool operator==(const DiccionarioConfiguracion&) const = default;
};

}  // namespace secciones

Q_DECLARE_METATYPE(std::shared_ptr<modelo::Afinaciones>)
