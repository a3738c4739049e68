#include "aplicacion/FilasAfinaciones.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "aplicacion/EstiloConfiguracion.h"
#include "aplicacion/internal/PinturaConfiguracion.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/EtiquetaElidida.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/BotonEditarView.h"
#include "vistas/botones/BotonFavoritoView.h"
#include "vistas/celdas/CeldaAfinacionView.h"

namespace aplicacion {

namespace ec = estilo_configuracion;
using internal::fondo;
using internal::fuente;

namespace {

// The 2-point strip in a section header's colour that runs across the table at the header's top,
// from 1 point above it, over the separator line of the row above. It lies beside the header, in
// the table's content, and follows the header wherever the table places it.
class FranjaCabecera : public QWidget {
  public:
    explicit FranjaCabecera(QWidget* cabecera) : cabecera_(cabecera) {
        setObjectName(QStringLiteral("franjaCabecera"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        fondo(this, ec::kCabeceraTabla);
        cabecera->installEventFilter(this);
        connect(cabecera, &QObject::destroyed, this, &QObject::deleteLater);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == cabecera_) {
            switch (e->type()) {
                case QEvent::ParentChange:
                    setParent(cabecera_->parentWidget());
                    seguir();
                    break;
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::ZOrderChange:
                    seguir();
                    break;
                default:
                    break;
            }
        }
        return QWidget::eventFilter(o, e);
    }

  private:
    void seguir() {
        if (!cabecera_ || !parentWidget())
            return;
        const QRect c = cabecera_->geometry();
        setGeometry(c.x(), c.y() - 1, c.width(), 2);
        setVisible(cabecera_->isVisible());
        raise();
    }

    QPointer<QWidget> cabecera_;
};

}  // namespace

int FilasAfinaciones::numberOfSectionsInTableView(ui::TablaView&) {
    return lista_ ? lista_->numeroSecciones() : 0;
}

int FilasAfinaciones::tableViewNumberOfRowsInSection(ui::TablaView&, int seccion) {
    return lista_ ? lista_->numeroFilas(seccion) : 0;
}

double FilasAfinaciones::alturaCabecera(int seccion) const {
    return lista_ ? lista_->alturaCabecera(seccion) : 0;
}

QWidget* FilasAfinaciones::vistaCabecera(ui::TablaView& tabla, int seccion) const {
    if (!lista_ || lista_->alturaCabecera(seccion) <= 0)
        return nullptr;
    auto* cabecera = new QWidget;
    cabecera->setObjectName(QStringLiteral("cabeceraSeccion%1").arg(seccion));
    fondo(cabecera, ec::kCabeceraTabla);
    cabecera->resize(tabla.width(), 20);
    auto* l = new QLabel(cabecera);
    l->setObjectName(QStringLiteral("textoCabecera"));
    l->setTextFormat(Qt::PlainText);
    l->setText(lista_->textoCabecera(seccion));
    l->setFont(fuente(ec::kFuente, 14));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    l->setGeometry(5, 5, tabla.width(), 20);
    new FranjaCabecera(cabecera);
    return cabecera;
}

std::vector<EtiquetaNotasAfinacion::Cuerda> FilasAfinaciones::cuerdasFila(
    const modelo::Afinaciones& a) const {
    static const std::vector<std::shared_ptr<modelo::Notas>> ninguna;
    const auto& notas = notas_ ? *notas_ : ninguna;
    std::vector<EtiquetaNotasAfinacion::Cuerda> r;
    const int cuerdas = a.numero_cuerdas().value_or(0);
    for (int cuerda = cuerdas - 1; cuerda >= 0; --cuerda)
        r.push_back({QString::fromStdString(a.nombreNotaAfinacionUsuarioEnCuerda(cuerda, notas)),
                     a.octavaCuerda(cuerda)});
    return r;
}

ui::CeldaTabla* FilasAfinaciones::tableViewCellForRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) {
    auto afinacion = lista_ ? lista_->afinacion({ruta.seccion, ruta.fila}) : nullptr;
    auto* celda = new vistas::CeldaAfinacionView;
    celda->setObjectName(QStringLiteral("fila_%1_%2").arg(ruta.seccion).arg(ruta.fila));
    if (!afinacion)
        return celda;
    const bool tableta = ui::Dispositivo::actual().esTableta();
    const double ancho = tabla.width();
    const double alto = tabla.alturaFila();
    const double medio = alto / 2;
    QWidget* contenido = celda->contentView();
    // The separator under the row and the shadow the chosen row casts on the next one.
    celda->decorar(QSizeF(ancho, alto), 10);

    const bool deUsuario = afinacion->categoria().value_or(-1) == 1;
    // The strings' notes. On a tablet they share the name's line, right-aligned, and their label is no
    // wider than the run it draws (a coloured row fills it), so the name may run up to the notes.
    double finNombre = ancho - (deUsuario ? 65 : 35) - 5;
    if (afinacion->numero_cuerdas().value_or(0) > 0) {
        auto* notas = new EtiquetaNotasAfinacion(contenido);
        notas->setObjectName(QStringLiteral("notasAfinacion"));
        notas->setProperty(vistas::CeldaColoreada::kPropiedadTag, 2);
        notas->setCuerdas(cuerdasFila(*afinacion), fuente(ec::kFuenteLigera, ec::kTamanoNotasFila),
                          fuente(ec::kFuenteLigera, ec::kTamanoOctavaFila), ec::kBajadaOctavaFila);
        if (tableta) {
            notas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            const int fin = (deUsuario ? 223 : 250) + 200;
            const int anchoNotas = std::min(200, int(std::ceil(notas->anchoNatural())));
            notas->setGeometry(fin - anchoNotas, qRound(medio - 5), anchoNotas, 21);
            finNombre = std::min(finNombre, double(notas->x() - 5));
        } else {
            notas->setGeometry(10, 25, 200, 21);
        }
    }
    // The user names their tunings: shown as typed, never as markup, on one line that shrinks to a
    // readable size and then ends in an ellipsis, short of the pencil, the star and, on a tablet, the
    // notes.
    auto* nombre = new ui::EtiquetaElidida(contenido);
    nombre->setObjectName(QStringLiteral("nombreAfinacion"));
    nombre->setProperty(vistas::CeldaColoreada::kPropiedadTag, 1);
    const std::string& propio = afinacion->nombre_usuario();
    nombre->setText(QString::fromStdString(propio.empty() ? afinacion->nombreAfinacion() : propio));
    nombre->setGeometry(10, qRound(tableta ? medio - 5 : 5),
                        int(std::clamp(finNombre - 10, 0.0, ec::kAnchoNombreFila)), 21);
    nombre->setFuentes(fuente(ec::kFuenteLigera, ec::kTamanoNombreFila), int(ec::kTamanoMinimoNombreFila));

    const int yBoton = qRound(medio - (tableta ? 7 : 11));
    if (deUsuario) {
        auto* lapiz = new vistas::BotonEditarView(contenido);
        lapiz->setObjectName(QStringLiteral("botonEditar"));
        lapiz->setGeometry(qRound(ancho - 65), yBoton, 22, 22);
        QObject::connect(lapiz, &QAbstractButton::clicked, contexto_, [this, afinacion] {
            if (acciones_.editar)
                acciones_.editar(afinacion);
        });
    }
    auto* estrella = new vistas::BotonFavoritoView(contenido);
    estrella->setObjectName(QStringLiteral("botonFavorito"));
    estrella->setImagenVector(QStringLiteral("estrella"));
    estrella->cambiarEstado(lista_->esFavorita(*afinacion));
    estrella->setGeometry(qRound(ancho - 35), yBoton, 22, 22);
    QPointer<vistas::BotonFavoritoView> guardada(estrella);
    QObject::connect(estrella, &QAbstractButton::clicked, contexto_, [this, afinacion, guardada] {
        const bool ahora = acciones_.conmutarFavorito ? acciones_.conmutarFavorito(afinacion) : false;
        if (guardada)
            guardada->cambiarEstado(ahora);
    });
    return celda;
}

}  // namespace aplicacion
