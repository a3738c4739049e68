#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

#include "lecciones/ServiciosLeccion.h"
#include "plataforma/ui/ViewController.h"

class QLabel;
class QScrollArea;

namespace ui {
class PopoverView;
}
namespace vistas {
class BotonVectorColorView;
}

namespace lecciones {

struct FilaLeccion;

// The page of one lesson: its category in the banner, its title, the video in the web view, the
// description with the subtitles hint (scrolling when it is longer than its frame), and for lessons
// with a document a button that previews the PDF. While the page opens, the video service is probed
// without blocking: the video's frame says "connecting" at once, then holds the video, or the
// connection error with no category and no PDF button. Leaving the page cancels a probe still
// running. A build with no video service shows the lesson's picture in the video's frame with a
// line under it saying there are no videos, and the rest of the lesson, which is local.
class LeccionViewController : public ui::ViewController {
    Q_OBJECT
  public:
    explicit LeccionViewController(ServiciosLeccion servicios, QWidget* parent = nullptr);
    ~LeccionViewController() override;

    void setLeccionId(const QString& id) { leccionId_ = id; }
    const QString& leccionId() const { return leccionId_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animado) override;
    void viewDidAppear(bool animado) override;
    void viewWillDisappear(bool animado) override;
    void viewDidDisappear(bool animado) override;
    void viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) override;

    void ajustarInterfaz();
    // The back button: dismisses the page.
    void cancelar();
    // The PDF button: previews the lesson's document; the layout is redone when it closes. A
    // document that is missing or cannot be read as a PDF is said to be so, in a popover at the
    // button ("avisoDocumento").
    void abrirDocumento();

    bool existeDocumento() const { return existeDocumento_; }
    const QString& documento() const { return documento_; }
    const std::optional<QString>& tipoVideo() const { return tipoVideo_; }
    web::VistaWeb* vistaWeb() const { return vista_.get(); }

  signals:
    // The page has left the screen.
    void cerrada();

  protected:
    void cargarVista() override;

  private:
    void inicializar();
    void conexionComprobada(bool alcanzable);
    void mostrarDatosLeccion();
    // Both of the video service's addresses are set: the build has a service to show videos from.
    bool servicioConfigurado() const;
    void tomarDatosFila(const FilaLeccion& fila);
    void colocarDescripcion();
    void ajustarTitulo();
    void avisarDocumentoIlegible();
    // Without a video service: the lesson's picture in the video's frame, the line under it.
    void colocarImagenSinVideo(const QRectF& marco);

    ServiciosLeccion servicios_;
    QString leccionId_;
    bool existeDocumento_ = false;
    QString documento_;
    std::optional<QString> tipoVideo_;
    bool inicializada_ = false;
    bool probando_ = false;
    bool sinServicio_ = false;
    QPixmap imagen_;
    QRectF marcoVistaWeb_;

    std::unique_ptr<web::VistaWeb> vista_;
    QWidget* fondoArribaView_ = nullptr;
    QWidget* marcoVideo_ = nullptr;
    vistas::BotonVectorColorView* botonAtras_ = nullptr;
    vistas::BotonVectorColorView* botonPdf_ = nullptr;
    QLabel* leccionesLabel_ = nullptr;
    QLabel* tituloLabel_ = nullptr;
    QScrollArea* desplazamientoDescripcion_ = nullptr;
    QLabel* descripcionLabel_ = nullptr;
    QLabel* errorConexion_ = nullptr;
    QLabel* imagenLeccion_ = nullptr;
    QPointer<ui::PopoverView> avisoDocumento_;
};

}  // namespace lecciones
