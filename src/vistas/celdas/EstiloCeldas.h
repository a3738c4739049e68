#pragma once

#include <QColor>

namespace vistas::estiloCeldas {

// Filter banners.
inline const QColor kFondoPanel{85, 85, 90};
inline const QColor kTextoPista{185, 185, 190};
inline const char* const kFuentePista = "HelveticaNeue";
constexpr double kTamanoPista = 10;
constexpr double kTamanoMinimoPista = 5;
constexpr double kMargenTexto = 15;
constexpr double kMargenPista = 10;
constexpr double kAltoPista = 20;
constexpr double kDesdeAbajoPista = 22;

// The note selector's panel: a notch 16 wide and 6 high under the selected element.
constexpr double kMedioAnchoMuesca = 8;
constexpr double kAltoMuesca = 6;

// Rows: the background of a category row, and each row class's look selected and not.
inline const QColor kFondoCategoria{220, 220, 225};

struct AspectoFila {
    QColor fila;
    QColor textoPrincipal;
    QColor textoSecundario;
    QColor fondoEtiqueta;  // transparent: the label shows the row through
    bool separador;
    bool sombra;
};

inline const QColor kTransparente{Qt::transparent};
inline const AspectoFila kBusquedaSeleccionada{{130, 130, 135}, {250, 250, 255}, {240, 240, 245},
                                               kTransparente,   false,           true};
inline const AspectoFila kBusquedaNormal{{252, 252, 255}, {40, 40, 45}, {100, 100, 105},
                                         kTransparente,   true,         false};
inline const AspectoFila kTipoSeleccionada{{130, 130, 135}, {240, 240, 245}, {240, 240, 245},
                                           kTransparente,   false,           false};
inline const AspectoFila kTipoNormal{{220, 220, 225}, {40, 40, 45}, {40, 40, 45},
                                     kTransparente,   false,        false};
inline const AspectoFila kAfinacionSeleccionada{{130, 130, 135}, Qt::white, Qt::white,
                                                {130, 130, 135}, false,     true};
inline const AspectoFila kAfinacionNormal{{220, 220, 225}, {40, 40, 45}, {40, 40, 45},
                                          {220, 220, 225}, true,         false};
inline const AspectoFila kCategoriaSeleccionada{{70, 70, 75},  {240, 240, 245}, {240, 240, 245},
                                                kTransparente, false,           true};
inline const AspectoFila kCategoriaNormal{{220, 220, 225}, {40, 40, 45}, {40, 40, 45},
                                          kTransparente,   true,         false};

// The rows' separator line, and the height of the shadow along a selected row's top.
inline const QColor kLineaSeparadora{200, 200, 205};
constexpr double kAltoSombraCelda = 6;

}  // namespace vistas::estiloCeldas
