/*
 * Holds the colours, row heights, type sizes and opacities of the settings screen as constants.
 * FilasAfinaciones reads the table ones to build its section headers and tuning rows.
 */
#pragma once

#include <QColor>

// The settings screen's look.
namespace aplicacion::estilo_configuracion {

inline const QColor kFondo{53, 53, 58};
// Same value as kTinteSegmentos but a separate constant, so recolouring one leaves the other as it
// was.
inline const QColor kBarra{149, 29, 29};
inline const QColor kFondoOpciones{73, 73, 80};
inline const QColor kBordeOpciones{200, 200, 205};
inline constexpr double kRadioOpciones = 4;
inline const QColor kBotonesTienda{200, 40, 40};
inline constexpr double kRadioBotonesTienda = 6;
inline const QColor kPulgarCapo{49, 221, 94};
inline const QColor kFondoBusqueda{245, 245, 250};
inline const QColor kTinteSegmentos{149, 29, 29};
inline const QColor kFondoAyuda{46, 104, 143};
inline const QColor kFondoTabla{70, 70, 75};
inline const QColor kBordeTabla{130, 130, 135};
inline const QColor kSeparadorTabla{200, 200, 205};
// Paints both a section header and the strip over its top edge, which must match for the strip to
// hide the separator there.
inline const QColor kCabeceraTabla{70, 70, 75};
// On a phone the notes go under the name, from 25 down to 46, which would not fit in the tablet's
// 44; a tablet puts both on one line.
inline constexpr double kAltoFilaTelefono = 50;
inline constexpr double kAltoFilaTableta = 44;

inline constexpr char kFuente[] = "HelveticaNeue";
inline constexpr char kFuenteLigera[] = "HelveticaNeue-Light";
inline constexpr char kFuenteFlecha[] = "EuphemiaUCAS";
inline constexpr double kTamanoTitulo = 15;
inline constexpr double kTamanoEtiqueta = 15;
inline constexpr double kTamanoOpcion = 13;
// A label too long for its frame shrinks down to these sizes, then wraps at its words.
inline constexpr double kTamanoMinimoEtiqueta = 11;
inline constexpr double kTamanoMinimoOpcion = 10;
inline constexpr double kTamanoBotonesTienda = 14;
inline constexpr double kTamanoTraste = 13;
inline constexpr double kTamanoFlecha = 19;
// The back title's word sits this far above the arrow's baseline.
inline constexpr double kSubidaTextoVolver = 2;
// Tuning rows.
inline constexpr double kAnchoNombreFila = 220;
inline constexpr double kTamanoNombreFila = 15;
// Converted to int when the row is built, so a fraction would be lost.
inline constexpr double kTamanoMinimoNombreFila = 11;
inline constexpr double kTamanoNotasFila = 12;
inline constexpr double kTamanoOctavaFila = 8;
// Measured at full size: EtiquetaNotasAfinacion multiplies it by the run's scale, so at 0.5 the
// octave drops by 1.
inline constexpr double kBajadaOctavaFila = 2;
inline constexpr double kTamanoAyuda = 16;

inline constexpr double kAlfaAyuda = 0.7;
inline constexpr double kAlfaLupa = 0.2;
inline constexpr double kAlfaNuevaAfinacion = 0.9;

}  // namespace aplicacion::estilo_configuracion
