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
#ifndef DQ_PAGINA_CONTACTO
#define DQ_PAGINA_CONTACTO "https://dudavuquillfret.example/contacto"
#endif
#ifndef DQ_ETIQUETA_EDICION
#define DQ_ETIQUETA_EDICION ""
#endif

inline constexpr char kDireccionResena[] = DQ_DIRECCION_RESENA;
inline constexpr char kSitioWeb[] = DQ_SITIO_WEB;
inline constexpr char kCorreoComentarios[] = DQ_CORREO_COMENTARIOS;
inline constexpr char kEtiquetaEdicion[] = DQ_ETIQUETA_EDICION;
inline constexpr char kPaginaContacto[] = DQ_PAGINA_CONTACTO;

}  // namespace aplicacion::configuracion

namespace aplicacion {

// "Feedback for Dudavu Quillfret <edition> 🎸 [<device>] (v<version>)": the device names this
// platform and the layout it runs in.
QString asuntoCorreoComentarios(const QString& etiquetaEdicion, bool tableta, const QString& version);
// mailto:<recipient>?subject=...&body=..., each part percent-encoded on its own, so no character of
// the texts can end a part or add another header.
QUrl urlCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo);
// The feedback mail of this build, with the body text of the interface language.
QUrl urlCorreoComentarios();

}  // namespace aplicacion
