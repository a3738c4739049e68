/*
 * Gives the preference keys as compile-time character arrays, so a misspelt constant fails to
 * compile where a misspelt literal would just read as a missing key. Being inline, each is a
 * single object shared by the sources that include the header. The text, not the constant's name,
 * identifies a stored value: changing it leaves what was saved under the old text unread.
 */
#pragma once

// The user-defaults keys, spelled once. Settings begin with "config", one-time hints with
// "indicador"; a missing key reads as NO or 0.
namespace preferencias::claves {

inline constexpr char configIdioma[] = "configIdioma";
inline constexpr char configIdiomaNombresAcordesEscalas[] = "configIdiomaNombresAcordesEscalas";
inline constexpr char configIdiomaNotas[] = "configIdiomaNotas";
inline constexpr char configIdAfinacion[] = "configIdAfinacion";
// Also the beginning of configModoAvanzado, configModoZurdo and configModoNotasPorCuerda, so keys
// must be compared whole, not by prefix.
inline constexpr char configModo[] = "configModo";
inline constexpr char configModoAvanzado[] = "configModoAvanzado";
inline constexpr char configCapo[] = "configCapo";
inline constexpr char configModoZurdo[] = "configModoZurdo";
inline constexpr char configSeccion[] = "configSeccion";
inline constexpr char configIndiceSonidoMetronomo[] = "configIndiceSonidoMetronomo";
inline constexpr char configModoNotasPorCuerda[] = "configModoNotasPorCuerda";
inline constexpr char configMostrarSimbolosDobles[] = "configMostrarSimbolosDobles";

inline constexpr char configPosicionAperturaManoExtendida[] = "configPosicionAperturaManoExtendida";
inline constexpr char configPosicionCuerdasEnMedioSinUsar[] = "configPosicionCuerdasEnMedioSinUsar";
inline constexpr char configPosicionNumeroTrastesExtendido[] = "configPosicionNumeroTrastesExtendido";
inline constexpr char configPosicionSonoridadConNotasOmitidasORepetidas[] =
    "configPosicionSonoridadConNotasOmitidasORepetidas";
inline constexpr char configPosicionSonoridadDisonante[] = "configPosicionSonoridadDisonante";
inline constexpr char configPosicionUsoPulgar[] = "configPosicionUsoPulgar";

inline constexpr char indicadorAyudaMostrado[] = "indicadorAyudaMostrado";
inline constexpr char indicadorBuscadorAcordesMostrado[] = "indicadorBuscadorAcordesMostrado";
inline constexpr char indicadorModoMostrado[] = "indicadorModoMostrado";
inline constexpr char indicadorLeccionesMostrado[] = "indicadorLeccionesMostrado";
// Starts with neither "config" nor "indicador", so a search by those prefixes would miss it.
inline constexpr char tutorialInicialMostrado[] = "tutorialInicialMostrado";

}  // namespace preferencias::claves
