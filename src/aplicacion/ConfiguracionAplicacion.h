#pragma once

#include <QString>
#include <QUrl>

namespace aplicacion {

// The product's addresses and edition label as the build sets them (none is a secret). Each is
// empty unless the build names it, and what would open an empty one is disabled.
struct DireccionesAplicacion {
    QString resena;             // the store's write-review page of the application
    QString sitioWeb;           // the product's web site
    QString correoComentarios;  // the address that receives feedback
    QString paginaContacto;     // opened when no mail program takes the feedback mail
    QString etiquetaEdicion;    // placed in the feedback subject; may be empty

    static DireccionesAplicacion deLaConstruccion();
    // Feedback can go somewhere: to the mail address or, failing that, to the contact page.
    bool hayComentarios() const { return !correoComentarios.isEmpty() || !paginaContacto.isEmpty(); }
};

// "<encabezado> 🎸 [<device>] (v<version>)", single-spaced, where the interface language's
// `encabezado` ("Feedback for %@") names "Dudavu Quillfret <edition>"; the device names this platform
// and the layout it runs in.
QString asuntoCorreoComentarios(const QString& encabezado, const QString& etiquetaEdicion, bool tableta,
                                const QString& version);
// mailto:<recipient>?subject=...&body=..., each part percent-encoded on its own, so no character of
// the texts can end a part or add another header.
QUrl urlCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo);
// The feedback mail to `direcciones`' recipient, with the body text of the interface language;
// empty without a recipient.
QUrl urlCorreoComentarios(const DireccionesAplicacion& direcciones);

}  // namespace aplicacion
