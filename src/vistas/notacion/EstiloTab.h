#pragma once

#include <QColor>
#include <QString>

// The position tablatures' look: colours (0-255 components), fonts, picture sizes and the fixed
// metrics, in points (times the device factor H where the name says so).
namespace estiloTab {

inline const QColor kColorLinea{90, 90, 95};
inline const QColor kFondoSeleccionado{230, 230, 235};
inline const QColor kColorTexto{0, 0, 0};
inline const QString kFuente = QStringLiteral("HelveticaNeue");

inline constexpr double kHTelefono = 0.75, kHTableta = 1.0;
inline constexpr double kDTelefono = -3, kDTableta = 0;

inline constexpr double kPasoCuerdas = 15;    // times H
inline constexpr double kAltoImagen = 150;    // times H
inline constexpr double kBajada = 10;         // Z, times H
inline constexpr double kHolguraNumeros = 4;  // below that, above the top string's numbers
inline constexpr double kGrosorLinea = 0.5;
inline constexpr double kAnchoBarra = 4;                          // times H
inline constexpr double kBajadaEtiqueta = 10, kBajadaNumero = 8;  // times H
inline constexpr double kPasoMaximo = 32;
inline constexpr double kHuecoEntreNotas = 3;  // at least, between neighbouring numbers and labels
inline constexpr double kMargenTableta = 15, kMargenTelefono = 10;
inline constexpr double kRestaLinea = 15, kRestaDosLineas = 10, kRestaArpegio = 10;
inline constexpr double kMargenArpegio = 15;

inline constexpr double kAnchoNumero = 30, kAltoNumero = 20, kTamanoNumero = 11;
inline constexpr double kAnchoNombre = 25, kAnchoIntervalo = 30, kAltoEtiqueta = 20, kTamanoEtiqueta = 10;
inline constexpr double kRetrocesoNumero = 15;

}  // namespace estiloTab
