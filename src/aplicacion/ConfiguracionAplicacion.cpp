#include "aplicacion/ConfiguracionAplicacion.h"
#include "aplicacion/AppDelegate.h"

#include <QCoreApplication>

#include "plataforma/idiomas/BundleLocalization.h"

namespace aplicacion {

QUrl urlCorreoComentarios() {
    QString asunto = QStringLiteral("Dudavu Quillfret");
    if (const QString edicion = QString::fromUtf8(configuracion::kEtiquetaEdicion); !edicion.isEmpty())
        asunto += QLatin1Char(' ') + edicion;
    asunto += QStringLiteral(" v") + QCoreApplication::applicationVersion() + QStringLiteral(" (Linux)");
    auto codificado = [](const QString& t) { return QString::fromLatin1(QUrl::toPercentEncoding(t)); };
    const QUrl url(QStringLiteral("mailto:") + QString::fromLatin1(configuracion::kCorreoComentarios) +
                   QStringLiteral("?subject=") + codificado(asunto) + QStringLiteral("&body=") +
                   codificado(textoLocalizado(QStringLiteral("Email Comentarios Body"))));
    return url;
}

}  // namespace aplicacion
