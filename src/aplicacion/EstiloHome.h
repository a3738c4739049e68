#pragma once

#include <QColor>

#include <array>

// Home's look: the tiles' colours, symbols and caption keys in grid order, and its type.
namespace aplicacion::estilo_home {

struct Mosaico {
    const char* nombre;  // objectName of the tile; its caption is "label" + the same suffix
    const char* imagen;
    const char* clave;
    QColor color;
};

inline const std::array<Mosaico, 9> kMosaicos{{
    {"botonSeccionAcordes", "homeacordes", "Acordes", {251, 153, 2}},
    {"botonSeccionEscalas", "homeescalas", "Escalas", {250, 188, 2}},
    {"botonSeccionArpegios", "homearpegios", "Arpegios", {254, 254, 51}},
    {"botonSeccionLecciones", "homelecciones", "lecciones", {208, 234, 43}},
    {"botonSeccionAfinador", "homeafinador", "Afinador", {102, 176, 50}},
    {"botonSeccionMetronomo", "homemetronomo", "Metronomo", {3, 146, 206}},
    {"botonSeccionConfiguracion", "homeconfig", "Configuración", {50, 120, 254}},
    {"botonSeccionFeedback", "homefeedback", "Comentarios", {161, 71, 246}},
    {"botonSeccionRateUs", "homerateus", "Reseña", {194, 61, 235}},
}};
// The tiles that open an address, by their place in kMosaicos.
inline constexpr std::size_t kMosaicoFeedback = 7;
inline constexpr std::size_t kMosaicoRateUs = 8;

inline const QColor kFondoCabecera{149, 29, 29};
inline const QColor kFondo{53, 53, 58};
inline const QColor kTitulo{Qt::white};
inline constexpr char kFuenteTitulo[] = "Futura-Medium";
inline constexpr char kFuenteEtiqueta[] = "HelveticaNeue-Light";
inline constexpr char kFuenteIndicador[] = "HelveticaNeue";
inline constexpr double kTamanoIndicador = 16;
// A tile this build cannot serve (its address is not set) is drawn at this opacity.
inline constexpr double kAlfaMosaicoApagado = 0.35;
inline constexpr double kAnchoIndicador = 300;
// Above and below the basic-mode hint's text, besides the bubble's own margins.
inline constexpr int kAireIndicador = 20;

// The product's name where a text names it through "%@".
inline constexpr char kNombreProducto[] = "Dudavu Quillfret";

}  // namespace aplicacion::estilo_home
