#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "lecciones/ServiciosLeccion.h"
#include "plataforma/documentos/AbridorDocumentosRegistro.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/web/SondaConexionRegistro.h"
#include "plataforma/web/VistaWebRegistro.h"
#include "secciones/ContratoSeccion.h"

namespace prueba {

// The lesson screens' outside world as fakes: a probe answered by hand, web views that record what
// they load, a PDF opener that records what it opens, and string tables of the test's own (a key
// they lack answers itself).
struct ServiciosFalsos {
    std::shared_ptr<web::SondaConexionRegistro> sonda = std::make_shared<web::SondaConexionRegistro>();
    std::shared_ptr<documentos::AbridorDocumentosRegistro> documentos =
        std::make_shared<documentos::AbridorDocumentosRegistro>();
    std::vector<web::VistaWebRegistro*> vistas;
    QHash<QString, QString> textos;

    lecciones::ServiciosLeccion servicios(
        QString reproductor = QStringLiteral("https://reproductor.example")) {
        lecciones::ServiciosLeccion s;
        s.sonda = sonda;
        s.documentos = documentos;
        s.direccionServicioVideo = QStringLiteral("https://servicio.example");
        s.direccionReproductorVideo = std::move(reproductor);
        s.crearVistaWeb = [this](QWidget* padre, const QUrl&,
                                 lecciones::ServiciosLeccion::AbrirFuera) -> std::unique_ptr<web::VistaWeb> {
            auto v = std::make_unique<web::VistaWebRegistro>(padre);
            vistas.push_back(v.get());
            return v;
        };
        s.textos = [this](const QString& clave) { return textos.value(clave, clave); };
        return s;
    }
};

// The shared device for one test, restored after it.
class DispositivoPrueba {
  public:
    explicit DispositivoPrueba(const ui::Dispositivo& d) : previo_(ui::Dispositivo::actual()) {
        ui::Dispositivo::establecer(d);
    }
    ~DispositivoPrueba() { ui::Dispositivo::establecer(previo_); }
    DispositivoPrueba(const DispositivoPrueba&) = delete;
    DispositivoPrueba& operator=(const DispositivoPrueba&) = delete;

  private:
    ui::Dispositivo previo_;
};

// A resource folder of the test's own (DQ_RECURSOS) for as long as the object lives.
class RecursosPrueba {
  public:
    RecursosPrueba() : previo_(qgetenv("DQ_RECURSOS")), habia_(qEnvironmentVariableIsSet("DQ_RECURSOS")) {
        qputenv("DQ_RECURSOS", QByteArray::fromStdString(carpeta_.ruta().string()));
    }
    ~RecursosPrueba() {
        if (habia_)
            qputenv("DQ_RECURSOS", previo_);
        else
            qunsetenv("DQ_RECURSOS");
    }
    RecursosPrueba(const RecursosPrueba&) = delete;
    RecursosPrueba& operator=(const RecursosPrueba&) = delete;

    std::filesystem::path ruta(const std::string& archivo) const { return carpeta_.ruta() / archivo; }

  private:
    comun::CarpetaTemporal carpeta_{"dq_lecciones_"};
    QByteArray previo_;
    bool habia_;
};

// Records what a section screen asks of the tab controller.
struct NavegadorFalso : secciones::NavegadorSecciones {
    void seleccionarSeccion(secciones::IndiceSeccion i) override { seleccionadas.push_back(i); }
    secciones::ContratoSeccion* seccion(secciones::IndiceSeccion) override { return nullptr; }
    secciones::ReceptorAcordesCompatibles* receptorAcordesCompatibles() override { return nullptr; }
    secciones::ReceptorEscalasCompatibles* receptorEscalasCompatibles() override { return nullptr; }
    void ocultarMoreNavigationController() override { ++ocultaciones; }

    std::vector<secciones::IndiceSeccion> seleccionadas;
    int ocultaciones = 0;
};

}  // namespace prueba
