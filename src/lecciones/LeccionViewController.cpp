#include "lecciones/LeccionViewController.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>

#include "lecciones/DisposicionLeccion.h"
#include "lecciones/EstiloLeccion.h"
#include "lecciones/PaginaVideoLeccion.h"
#include "lecciones/TablaLecciones.h"
#include "plataforma/audio/SesionAudio.h"
#include "plataforma/documentos/AbridorDocumentos.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/PopoverView.h"
#include "plataforma/web/SondaConexion.h"
#include "plataforma/web/VistaWeb.h"
#include "vistas/botones/BotonVectorColorView.h"

namespace lecciones {

namespace el = estilo_leccion;

namespace {

// Playback that mixes with other sound, out of the speaker, Bluetooth A2DP allowed (1 + 8 + 32).
constexpr unsigned kOpcionesSesionVideo = 41;

void fondo(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const QColor& color) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(color.name()));
    // Labels take no touches: whatever lies under them gets them.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The player's address, when it is one the page can load: https with a host.
bool reproductorValido(const QString& direccion) {
    const QUrl u(direccion);
    return u.isValid() && u.scheme() == QLatin1String("https") && !u.host().isEmpty();
}

}  // namespace

LeccionViewController::LeccionViewController(ServiciosLeccion servicios, QWidget* parent)
    : ui::ViewController(parent), servicios_(std::move(servicios)) {
    setObjectName(QStringLiteral("Leccion"));
}

LeccionViewController::~LeccionViewController() {
    if (probando_ && servicios_.sonda)
        servicios_.sonda->cancelar();
    if (avisoDocumento_)
        avisoDocumento_->cerrar(false);
}

void LeccionViewController::cargarVista() {
    fondo(this, el::kFondo);
    fondoArribaView_ = new QWidget(this);
    fondoArribaView_->setObjectName(QStringLiteral("fondoArribaView"));
    fondo(fondoArribaView_, el::kBanner);

    // The category spans the banner from the back button's place: made first, so the button lies
    // over it, and it lets touches through as a label does.
    leccionesLabel_ = etiqueta(this, "leccionesLabel", el::kBlanco);
    leccionesLabel_->setAlignment(Qt::AlignCenter);
    leccionesLabel_->setWordWrap(true);
    botonAtras_ = new vistas::BotonVectorColorView(this);
    botonAtras_->setObjectName(QStringLiteral("botonAtras"));
    botonAtras_->setCursor(Qt::PointingHandCursor);
    connect(botonAtras_, &QAbstractButton::clicked, this, &LeccionViewController::cancelar);
    botonPdf_ = new vistas::BotonVectorColorView(this);
    botonPdf_->setObjectName(QStringLiteral("botonPdf"));
    botonPdf_->setCursor(Qt::PointingHandCursor);
    connect(botonPdf_, &QAbstractButton::clicked, this, &LeccionViewController::abrirDocumento);

    tituloLabel_ = etiqueta(this, "tituloLabel", el::kTitulo);
    tituloLabel_->setWordWrap(true);
    // A description longer than its frame scrolls inside it.
    desplazamientoDescripcion_ = new QScrollArea(this);
    desplazamientoDescripcion_->setObjectName(QStringLiteral("desplazamientoDescripcion"));
    desplazamientoDescripcion_->setFrameShape(QFrame::NoFrame);
    desplazamientoDescripcion_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazamientoDescripcion_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    desplazamientoDescripcion_->setWidgetResizable(false);
    desplazamientoDescripcion_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    desplazamientoDescripcion_->viewport()->setAutoFillBackground(false);
    QScroller::grabGesture(desplazamientoDescripcion_->viewport(), QScroller::LeftMouseButtonGesture);
    descripcionLabel_ = etiqueta(nullptr, "descripcionLabel", el::kBlanco);
    descripcionLabel_->setWordWrap(true);
    descripcionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    desplazamientoDescripcion_->setWidget(descripcionLabel_);

    // A read-only text on black, inset 20 at either side and not at all above and below.
    errorConexion_ = etiqueta(this, "errorConexion", el::kBlanco);
    errorConexion_->setStyleSheet(
        QStringLiteral("color: %1; background: %2").arg(el::kBlanco.name(), el::kFondoError.name()));
    errorConexion_->setAutoFillBackground(true);
    errorConexion_->setWordWrap(true);
    errorConexion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    errorConexion_->setContentsMargins(el::kMargenLateralError, 0, el::kMargenLateralError, 0);
    imagenLeccion_ = etiqueta(this, "imagenLeccion", el::kBlanco);
    imagenLeccion_->setAlignment(Qt::AlignCenter);
    imagenLeccion_->hide();
}

void LeccionViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // The page is made for one lesson and set up once.
    if (inicializada_)
        return;
    inicializada_ = true;
    inicializar();
}

void LeccionViewController::inicializar() {
    botonAtras_->setColorVector(el::kBlanco);
    botonAtras_->setImagenVector(QStringLiteral("backarrow"));
    botonAtras_->inicializar();
    botonPdf_->setColorVector(el::kTintaPdf);
    botonPdf_->setImagenVector(QStringLiteral("document"));
    botonPdf_->inicializar();

    tituloLabel_->setText(servicios_.texto(leccionId_ + QStringLiteral("-titulo")));
    tituloLabel_->setFont(fuente(el::kFuenteTitulo, el::kTamanoTitulo));

    // The video's frame, with its thin black border behind it, lies over the connection text; the
    // text comes in front while the page connects and when it cannot.
    marcoVideo_ = new QWidget(this);
    marcoVideo_->setObjectName(QStringLiteral("marcoVideo"));
    fondo(marcoVideo_, el::kBordeVideo);
    marcoVideo_->stackUnder(errorConexion_);
    if (servicioConfigurado() && servicios_.crearVistaWeb)
        vista_ =
            servicios_.crearVistaWeb(this, QUrl(servicios_.direccionReproductorVideo), servicios_.abrirFuera);
    if (vista_ && vista_->widget()) {
        vista_->widget()->setGeometry(rect());
        vista_->widget()->show();
        vista_->widget()->raise();
    }

    ajustarInterfaz();

    errorConexion_->setFont(fuente(el::kFuenteError, el::kTamanoError));
    errorConexion_->setText(servicios_.texto(QStringLiteral("conectando a video host")));
    errorConexion_->raise();

    const FilaLeccion* fila = buscarLeccion(leccionId_.toStdString());
    if (!servicioConfigurado()) {
        // A build without a video service: nothing to connect to, so no word of a connection;
        // the lesson's own category and document are local and stay.
        errorConexion_->setText(servicios_.texto(QStringLiteral("video no disponible en esta version")));
        if (fila)
            tomarDatosFila(*fila);
        // No box of black: the lesson's picture stands in the video's place, the line under it on
        // the page's own ground.
        sinServicio_ = true;
        const auto ruta = recursos::rutaRecurso(leccionId_.toStdString(), "jpeg");
        if (!ruta.empty())
            imagen_.load(QString::fromStdString(ruta.string()));
        marcoVideo_->hide();
        errorConexion_->setStyleSheet(
            QStringLiteral("color: %1; background: transparent").arg(el::kBlanco.name()));
        errorConexion_->setAutoFillBackground(false);
        errorConexion_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        imagenLeccion_->setVisible(!imagen_.isNull());
    } else if (fila && servicios_.sonda) {
        // An id the table does not hold has no video to connect for: the frame stays black.
        probando_ = true;
        QPointer<LeccionViewController> yo(this);
        servicios_.sonda->comprobar(QUrl(servicios_.direccionServicioVideo), [yo](bool alcanzable) {
            if (yo)
                yo->conexionComprobada(alcanzable);
        });
    } else {
        errorConexion_->clear();
    }

    mostrarDatosLeccion();
    // The subtitles hint belongs to the player; without one it would point at nothing.
    QString descripcion = servicios_.texto(leccionId_ + QStringLiteral("-descripcion"));
    if (servicioConfigurado())
        descripcion += QLatin1Char(' ') + servicios_.texto(QStringLiteral("toca cc para subtitulos"));
    descripcionLabel_->setText(descripcion);
    ajustarInterfaz();
}

bool LeccionViewController::servicioConfigurado() const {
    return !servicios_.direccionServicioVideo.isEmpty() && !servicios_.direccionReproductorVideo.isEmpty();
}

void LeccionViewController::tomarDatosFila(const FilaLeccion& fila) {
    existeDocumento_ = !fila.documento.empty();
    documento_ = existeDocumento_ ? QString::fromUtf8(fila.documento.data(), qsizetype(fila.documento.size()))
                                  : QString();
    tipoVideo_ = servicios_.texto(QString::fromUtf8(fila.categoria.data(), qsizetype(fila.categoria.size())));
}

void LeccionViewController::conexionComprobada(bool alcanzable) {
    probando_ = false;
    const FilaLeccion* fila = buscarLeccion(leccionId_.toStdString());
    if (!alcanzable || !fila || !vista_ || !reproductorValido(servicios_.direccionReproductorVideo)) {
        errorConexion_->setText(servicios_.texto(QStringLiteral("error conexion")));
        errorConexion_->raise();
        return;
    }
    tomarDatosFila(*fila);
    // The frame as laid out, before widgets round it to whole points.
    const QRectF w = marcoVistaWeb_;
    const QString video = QString::fromUtf8(fila->video.data(), qsizetype(fila->video.size()));
    vista_->cargarHtml(paginaVideoLeccion(servicios_.direccionReproductorVideo, video,
                                          ui::Dispositivo::actual().esTableta(), w.width(), w.height()),
                       QUrl(servicios_.direccionReproductorVideo));
    vista_->widget()->raise();
    mostrarDatosLeccion();
}

void LeccionViewController::mostrarDatosLeccion() {
    botonPdf_->setVisible(existeDocumento_);
    leccionesLabel_->setText(tipoVideo_.value_or(QString()));
    // The category shrinks to the banner's width.
    QFont f = fuente(el::kFuenteCategoria, el::kTamanoCategoria);
    const int ancho = qMax(1, leccionesLabel_->width());
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(leccionesLabel_->text()) > ancho)
        f.setPixelSize(f.pixelSize() - 1);
    leccionesLabel_->setFont(f);
}

void LeccionViewController::ajustarInterfaz() {
    if (!fondoArribaView_)
        return;
    const DisposicionLeccion d = calcularDisposicionLeccion(ui::Dispositivo::actual());
    fondoArribaView_->setGeometry(d.fondoArriba.toRect());
    botonAtras_->setGeometry(d.botonAtras.toRect());
    botonAtras_->autoAjustar();
    leccionesLabel_->setGeometry(d.leccionesLabel.toRect());
    tituloLabel_->setGeometry(d.tituloLabel.toRect());
    marcoVistaWeb_ = d.vistaWeb;
    if (vista_ && vista_->widget())
        vista_->widget()->setGeometry(d.vistaWeb.toRect());
    if (marcoVideo_)
        marcoVideo_->setGeometry(
            d.vistaWeb.toRect().adjusted(-int(el::kAnchoBordeVideo), -int(el::kAnchoBordeVideo),
                                         int(el::kAnchoBordeVideo), int(el::kAnchoBordeVideo)));
    desplazamientoDescripcion_->setGeometry(d.descripcionLabel.toRect());
    colocarDescripcion();
    ajustarTitulo();
    botonPdf_->setGeometry(d.botonPdf.toRect());
    botonPdf_->autoAjustar();
    errorConexion_->setGeometry(d.errorConexion.toRect());
    if (sinServicio_)
        colocarImagenSinVideo(d.vistaWeb);
}

void LeccionViewController::colocarImagenSinVideo(const QRectF& marco) {
    const int alto = errorConexion_->heightForWidth(int(marco.width()));
    const double altoLinea = alto > 0 ? alto : QFontMetricsF(errorConexion_->font()).height();
    if (imagen_.isNull()) {
        errorConexion_->setGeometry(
            QRectF(marco.x(), marco.center().y() - altoLinea / 2, marco.width(), altoLinea).toAlignedRect());
        return;
    }
    // The picture as large as the frame leaves above the line, in its own shape, centred.
    QSizeF lado = QSizeF(imagen_.size())
                      .scaled(QSizeF(marco.width(), std::max(1.0, marco.height() - altoLinea -
                                                                      el::kSeparacionLineaSinVideo)),
                              Qt::KeepAspectRatio);
    const QRect foto =
        QRectF(marco.x() + (marco.width() - lado.width()) / 2, marco.y(), lado.width(), lado.height())
            .toRect();
    imagenLeccion_->setGeometry(foto);
    const qreal escala = devicePixelRatioF();
    QPixmap p = imagen_.scaled(foto.size() * escala, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.setDevicePixelRatio(escala);
    imagenLeccion_->setPixmap(p);
    const double y = foto.bottom() + 1 + el::kSeparacionLineaSinVideo;
    errorConexion_->setGeometry(
        QRectF(marco.x(), y, marco.width(), std::min(altoLinea, marco.bottom() - y)).toRect());
}

void LeccionViewController::colocarDescripcion() {
    // The text first shrinks a little to fit its frame; what still does not fit scrolls, with a bar
    // that says so, the text taking the frame's width less the bar.
    QScrollBar* barra = desplazamientoDescripcion_->verticalScrollBar();
    const int ancho = desplazamientoDescripcion_->width();
    const int alto = desplazamientoDescripcion_->height();
    QFont f = fuente(el::kFuenteDescripcion, el::kTamanoDescripcion);
    descripcionLabel_->setFont(f);
    while (f.pixelSize() > el::kTamanoMinimoDescripcion && descripcionLabel_->heightForWidth(ancho) > alto) {
        f.setPixelSize(f.pixelSize() - 1);
        descripcionLabel_->setFont(f);
    }
    const bool desplaza = descripcionLabel_->heightForWidth(ancho) > alto;
    desplazamientoDescripcion_->setVerticalScrollBarPolicy(desplaza ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
    const int anchoTexto = qMax(1, desplaza ? ancho - barra->sizeHint().width() - 4 : ancho);
    descripcionLabel_->resize(anchoTexto, qMax(descripcionLabel_->heightForWidth(anchoTexto), alto));
}

void LeccionViewController::ajustarTitulo() {
    // The title shrinks until its longest word fits the width and all its lines fit the height,
    // so a narrow frame never cuts a word.
    const QString texto = tituloLabel_->text();
    QFont f = fuente(el::kFuenteTitulo, el::kTamanoTitulo);
    const int ancho = tituloLabel_->width(), alto = tituloLabel_->height();
    if (texto.isEmpty() || ancho <= 0 || alto <= 0) {
        tituloLabel_->setFont(f);
        return;
    }
    const QStringList palabras = texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    while (f.pixelSize() > el::kTamanoMinimoTitulo) {
        const QFontMetrics m(f);
        int palabra = 0;
        for (const QString& p : palabras)
            palabra = qMax(palabra, m.horizontalAdvance(p));
        const int lineas = m.boundingRect(QRect(0, 0, ancho, 100000), Qt::TextWordWrap, texto).height();
        if (palabra <= ancho && lineas <= alto)
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    tituloLabel_->setFont(f);
}

void LeccionViewController::viewWillAppear(bool animado) {
    ui::ViewController::viewWillAppear(animado);
    ajustarInterfaz();
    // Video plays alongside other sound, out of the speaker; a refusal changes nothing here.
    audio::SesionAudio::compartida().fijarCategoria(audio::CategoriaSesion::Reproduccion,
                                                    kOpcionesSesionVideo);
}

void LeccionViewController::viewDidAppear(bool animado) {
    ui::ViewController::viewDidAppear(animado);
    ajustarInterfaz();
}

void LeccionViewController::viewWillDisappear(bool animado) {
    ui::ViewController::viewWillDisappear(animado);
    if (probando_ && servicios_.sonda)
        servicios_.sonda->cancelar();
    probando_ = false;
    // The notice points at this page's button: it leaves with the page.
    if (avisoDocumento_)
        avisoDocumento_->cerrar(false);
}

void LeccionViewController::viewDidDisappear(bool animado) {
    ui::ViewController::viewDidDisappear(animado);
    emit cerrada();
}

void LeccionViewController::viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    // The frames follow; the page keeps the size it was written for.
    coordinador.animarJuntoCon({}, [this] { ajustarInterfaz(); });
}

void LeccionViewController::cancelar() {
    cerrarPresentado(true);
}

void LeccionViewController::abrirDocumento() {
    if (documento_.isEmpty() || !servicios_.documentos)
        return;
    const auto ruta = recursos::rutaRecurso(documento_.toStdString(), "pdf");
    QPointer<LeccionViewController> yo(this);
    const bool abierto = !ruta.empty() && servicios_.documentos->abrir(ruta, this, [yo] {
        if (yo)
            yo->ajustarInterfaz();
    });
    // A tap that opens nothing must not pass in silence.
    if (!abierto)
        avisarDocumentoIlegible();
}

void LeccionViewController::avisarDocumentoIlegible() {
    if (avisoDocumento_)
        avisoDocumento_->cerrar(false);
    auto* aviso = new ui::PopoverView;
    aviso->setObjectName(QStringLiteral("avisoDocumento"));
    aviso->setColorFondo(el::kFondoAvisoDocumento);
    aviso->setTamanoContenido({el::kAnchoAvisoDocumento, el::kAltoAvisoDocumento});
    aviso->setVistaOrigen(botonPdf_, QRectF(botonPdf_->rect()));
    avisoDocumento_ = aviso;
    const QString texto = servicios_.texto(QStringLiteral("Error abrir documento"));
    aviso->presentar(this, true, [texto](ui::PopoverView& p, double ancho, double alto, double) {
        auto* l = etiqueta(p.vista(), "textoAvisoDocumento", el::kBlanco);
        l->setText(texto);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fuente(el::kFuenteAvisoDocumento, el::kTamanoAvisoDocumento));
        const double m = el::kMargenAvisoDocumento;
        l->setGeometry(QRectF(m, m, ancho - 2 * m, alto - 2 * m).toAlignedRect());
        l->show();
    });
}

}  // namespace lecciones
