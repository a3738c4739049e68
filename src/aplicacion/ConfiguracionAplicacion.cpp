#include "aplicacion/ConfiguracionAplicacion.h"
#include "aplicacion/AppDelegate.h"

#include <aplicacion/ConfiguracionAplicacionGenerada.h>

#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Dispositivo.h"

namespace aplicacion {

DireccionesAplicacion DireccionesAplicacion::deLaConstruccion() {
    return {QString::fromUtf8(DQ_DIRECCION_RESENA), QString::fromUtf8(DQ_SITIO_WEB),
            QString::fromUtf8(DQ_CORREO_COMENTARIOS), QString::fromUtf8(DQ_PAGINA_CONTACTO),
            QString::fromUtf8(DQ_ETIQUETA_EDICION)};
}

QString asuntoCorreoComentarios(const QString& etiquetaEdicion, bool tableta, const QString& version) {
    return QStringLiteral("Feedback for Dudavu Quillfret %1 \U0001F3B8 [%2] (v%3)")
        .arg(etiquetaEdicion, tableta ? QStringLiteral("Linux tablet") : QStringLiteral("Linux phone"),
             version);
}

QUrl urlCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo) {
    auto codificado = [](const QString& t) { return QString::fromLatin1(QUrl::toPercentEncoding(t)); };
    return QUrl(QStringLiteral("mailto:") + codificado(destinatario) + QStringLiteral("?subject=") +
                    codificado(asunto) + QStringLiteral("&body=") + codificado(cuerpo),
                QUrl::StrictMode);
}

QUrl urlCorreoComentarios(const DireccionesAplicacion& direcciones) {
    if (direcciones.correoComentarios.isEmpty())
        return {};
    return urlCorreo(
        direcciones.correoComentarios,
        asuntoCorreoComentarios(direcciones.etiquetaEdicion, ui::Dispositivo::actual().esTableta(),
                                AppDelegate::versionAplicacion()),
        textoLocalizado(QStringLiteral("Email Comentarios Body")));
}

}  // namespace aplicacion
