#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace documentos {
class AbridorDocumentos;
}
namespace web {
class SondaConexion;
class VistaWeb;
}  // namespace web

namespace lecciones {

// What a lesson page takes from outside: its web view, the connection probe, the PDF preview, the
// video service's addresses, where links followed out of the player go, and the string tables. One page is up
// at a time, so the pages of a list share the probe and the preview.
struct ServiciosLeccion {
    using AbrirFuera = std::function<void(const QUrl&)>;
    std::function<std::unique_ptr<web::VistaWeb>(QWidget* padre, const QUrl& reproductor,
                                                 AbrirFuera abrirFuera)>
        crearVistaWeb;
    std::shared_ptr<web::SondaConexion> sonda;
    std::shared_ptr<documentos::AbridorDocumentos> documentos;
    QString direccionServicioVideo;
    QString direccionReproductorVideo;
    AbrirFuera abrirFuera;
    // The interface language's text for a key (a missing key answers itself); none: the shared bundle.
    std::function<QString(const QString& clave)> textos;

    QString texto(const QString& clave) const;

    // The application's: the web engine's view, the network probe with the build's time-out, Qt
    // PDF's preview, the build's addresses and the desktop's browser.
    static ServiciosLeccion predeterminados();
};

}  // namespace lecciones
