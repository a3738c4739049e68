#pragma once

#include <QUrl>

// Addresses and names the build sets. None is a secret; the defaults are placeholders.
namespace aplicacion::configuracion {

#ifndef DQ_DIRECCION_RESENA
#define DQ_DIRECCION_RESENA "https://dudavuquillfret.example/resena"
#endif
#ifndef DQ_SITIO_WEB
#define DQ_SITIO_WEB "https://dudavuquillfret.example"
#endif
#ifndef DQ_CORREO_COMENTARIOS
#define DQ_CORREO_COMENTARIOS "comentarios@dudavuquillfret.example"
#endif
#ifndef DQ_ETIQUETA_EDICION
#define DQ_ETIQUETA_EDICION ""
#endif

inline constexpr char kDireccionResena[] = DQ_DIRECCION_RESENA;
inline constexpr char kSitioWeb[] = DQ_SITIO_WEB;
inline constexpr char kCorreoComentarios[] = DQ_CORREO_COMENTARIOS;
inline constexpr char kEtiquetaEdicion[] = DQ_ETIQUETA_EDICION;

}  // namespace aplicacion::configuracion

namespace aplicacion {

// The feedback mail as a mailto: address: the recipient, a subject naming the product, its edition
// and version, and the body text of the interface language.
QUrl urlCorreoComentarios();

}  // namespace aplicacion
