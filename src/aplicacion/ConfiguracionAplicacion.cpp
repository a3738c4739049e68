/*
 * Builds the feedback mail from addresses and an edition label fixed at build time.
 * urlCorreoComentarios joins the localized heading and body with the device layout and version,
 * and urlCorreo encodes the result as a mailto URL.
 */
#include "aplicacion/ConfiguracionAplicacion.h"
#include "aplicacion/AppDelegate.h"

#include <aplicacion/ConfiguracionAplicacionGenerada.h>

#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Dispositivo.h"

namespace aplicacion {

// The values follow the field order of the struct. All five are QString, so a swapped pair would
// still compile.
DireccionesAplicacion DireccionesAplicacion::deLaConstruccion() {
    return {QString::fromUtf8(DQ_DIRECCION_RESENA), QString::fromUtf8(DQ_SITIO_WEB),
            QString::fromUtf8(DQ_CORREO_COMENTARIOS), QString::fromUtf8(DQ_PAGINA_CONTACTO),
            QString::fromUtf8(DQ_ETIQUETA_EDICION)};
}

QString asuntoCorreoComentarios(const QString& encabezado, const QString& etiquetaEdicion, bool tableta,
                                const QString& version) {
    // Without an edition the name stands alone: no blank is left where the label would be.
    QString producto = QStringLiteral("Dudavu Quillfret");
    // simplified() also empties a label made of blanks. Edition "Uno", phone and version 2.1 give
    // "Feedback for Dudavu Quillfret Uno 🎸 [Linux phone] (v2.1)".
    if (const QString etiqueta = etiquetaEdicion.simplified(); !etiqueta.isEmpty())
        producto += QLatin1Char(' ') + etiqueta;
    QString inicio = encabezado.simplified();
    // A heading without the placeholder is dropped whole, so the subject still names the product.
    if (!inicio.contains(QStringLiteral("%@")))
        inicio = QStringLiteral("%@");
    inicio.replace(QStringLiteral("%@"), producto);
    return inicio +
           QStringLiteral(" \U0001F3B8 [%1] (v%2)")
               .arg(tableta ? QStringLiteral("Linux tablet") : QStringLiteral("Linux phone"), version);
}

QUrl urlCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo) {
    // Reserved characters are encoded too: "&" becomes "%26".
    auto codificado = [](const QString& t) { return QString::fromLatin1(QUrl::toPercentEncoding(t)); };
    return QUrl(QStringLiteral("mailto:") + codificado(destinatario) + QStringLiteral("?subject=") +
                    codificado(asunto) + QStringLiteral("&body=") + codificado(cuerpo),
                QUrl::StrictMode);
}

QUrl urlCorreoComentarios(const DireccionesAplicacion& direcciones) {
    if (direcciones.correoComentarios.isEmpty())
        return {};
    return urlCorreo(direcciones.correoComentarios,
                     asuntoCorreoComentarios(
                         textoLocalizado(QStringLiteral("Asunto comentarios")), direcciones.etiquetaEdicion,
                         ui::Dispositivo::actual().esTableta(), AppDelegate::versionAplicacion()),
                     textoLocalizado(QStringLiteral("Email Comentarios Body")));
}

}  // namespace aplicacion
