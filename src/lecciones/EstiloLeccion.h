#pragma once

#include <QColor>

// The lesson page's look.
namespace lecciones::estilo_leccion {

inline const QColor kBanner{149, 29, 29};
inline const QColor kFondo{53, 53, 58};
inline const QColor kBlanco{Qt::white};
inline const QColor kTintaPdf{200, 200, 200};
inline const QColor kTitulo{250, 172, 68};
inline const QColor kFondoError{Qt::black};
inline const QColor kBordeVideo{Qt::black};
inline constexpr double kAnchoBordeVideo = 1;
inline constexpr double kLadoPdf = 50;

inline constexpr char kFuenteTitulo[] = "HelveticaNeue-Medium";
inline constexpr double kTamanoTitulo = 21;
inline constexpr int kTamanoMinimoTitulo = 10;
inline constexpr char kFuenteCategoria[] = "HelveticaNeue-Medium";
inline constexpr double kTamanoCategoria = 19;
inline constexpr char kFuenteError[] = "HelveticaNeue-Light";
inline constexpr double kTamanoError = 16;
inline constexpr char kFuenteDescripcion[] = "HelveticaNeue-Light";
inline constexpr double kTamanoDescripcion = 16;
// A description shrinks to this size at most before it scrolls.
inline constexpr int kTamanoMinimoDescripcion = 13;
// The connection text's insets: none above and below, 20 at either side.
inline constexpr int kMargenLateralError = 20;
// Between the lesson's picture and the line under it when there is no video service.
inline constexpr double kSeparacionLineaSinVideo = 6;
// The notice of a document that cannot be opened: a help-coloured popover at the PDF button.
inline const QColor kFondoAvisoDocumento{46, 104, 143};
inline constexpr double kAnchoAvisoDocumento = 280;
inline constexpr double kAltoAvisoDocumento = 90;
inline constexpr double kMargenAvisoDocumento = 12;
inline constexpr char kFuenteAvisoDocumento[] = "HelveticaNeue-Light";
inline constexpr double kTamanoAvisoDocumento = 15;

}  // namespace lecciones::estilo_leccion
