/*
 * Connects a lesson page to the real web view, probe, PDF preview and browser, and resolves its
 * texts through the textos function when one is set.
 */
#include "lecciones/ServiciosLeccion.h"

#include <QDesktopServices>

#include "lecciones/ConfiguracionVideo.h"
#include "plataforma/documentos/VisorPdf.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/web/SondaConexionRed.h"
#include "plataforma/web/VistaWebMotor.h"

namespace lecciones {

QString ServiciosLeccion::texto(const QString& clave) const {
    return textos ? textos(clave) : idiomas::localizado(clave);
}

ServiciosLeccion ServiciosLeccion::predeterminados() {
    ServiciosLeccion s;
    s.abrirFuera = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // The factory captures nothing from the local struct, so it stays valid in every copy. The
    // link handler arrives as an argument and is moved into the view.
    s.crearVistaWeb = [](QWidget* padre, const QUrl& reproductor,
                         AbrirFuera abrirFuera) -> std::unique_ptr<web::VistaWeb> {
        return std::make_unique<web::VistaWebMotor>(padre, reproductor, std::move(abrirFuera));
    };
    s.sonda = std::make_shared<web::SondaConexionRed>(configuracion::tiempoLimiteConexion());
    s.documentos = std::make_shared<documentos::VisorPdf>();
    s.direccionServicioVideo = configuracion::direccionServicioVideo();
    s.direccionReproductorVideo = configuracion::direccionReproductorVideo();
    return s;
}

}  // namespace lecciones
