#pragma once

// Keys of the settings dictionary that the settings screen hands to whoever presented it and that
// home and the chords screen pass on to the other section screens. Spelled as the system spells them
// ("exntendida", "entendido").
namespace secciones::claves {

inline constexpr char afinacion[] = "afinacion";
inline constexpr char trasteCapo[] = "traste capo";
inline constexpr char modoZurdo[] = "modo zurdo";
inline constexpr char mostrarSimbolosDobles[] = "mostrar simbolos dobles";
inline constexpr char modoAvanzado[] = "modo avanzado";
inline constexpr char modo[] = "modo";
inline constexpr char afinacionUsuarioSeleccionadaModificada[] = "afinacion usuario seleccionada modificada";
inline constexpr char idiomaNotas[] = "idioma notas";
inline constexpr char aperturaManoExtendida[] = "apertura mano exntendida";
inline constexpr char cuerdasEnMedioSinUsar[] = "cuerdas en medio sin usar";
inline constexpr char sonoridadNotasRepetidasUOmitidas[] = "sonoridad notas repetidas u omitidas";
inline constexpr char numeroTrastesExtendido[] = "numero trastes entendido";
inline constexpr char sonoridadDisonante[] = "sonoridad disonante";
inline constexpr char usoPulgar[] = "uso pulgar";

}  // namespace secciones::claves
