/*
 * Builds a cover over a parent window, with a title bar above a multi-page PDF view, and keeps it
 * at the parent's size through an event filter. The constructor goes as far as showing it; the
 * close button leads to cerrar, which hides it, schedules its deletion and runs the completion.
 * The children are placed by hand in resizeEvent, with no layout.
 */
#include "plataforma/documentos/internal/PresentacionPdf.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QToolButton>

#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Iconos.h"

namespace documentos {

namespace {

constexpr int kAltoBarra = 50;
constexpr int kLadoBoton = 25;

QIcon iconoCerrar(int lado, double escala) {
    // Drawn in device pixels to stay sharp: 25 at scale 2 gives 50, and the ratio set at the end
    // makes it 25 logical pixels again.
    const int px = qMax(1, qRound(lado * escala));
    QImage forma = ui::Iconos::plantilla(QStringLiteral("backarrow"), QSize(px, px));
    if (forma.isNull())
        return {};
    QImage tinta(forma.size(), QImage::Format_ARGB32_Premultiplied);
    tinta.fill(Qt::transparent);
    QPainter p(&tinta);
    p.drawImage(0, 0, forma);
    // SourceIn keeps the alpha of the shape already drawn and replaces its colour, so the icon
    // comes out white.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinta.rect(), Qt::white);
    p.end();
    tinta.setDevicePixelRatio(escala);
    return QIcon(QPixmap::fromImage(tinta));
}

}  // namespace

PresentacionPdf::PresentacionPdf(QPdfDocument* documento, const QString& titulo, QWidget* padre,
                                 std::function<void()> alTerminar)
    : QWidget(padre), documento_(documento), alTerminar_(std::move(alTerminar)) {
    setObjectName(QStringLiteral("presentacionPdf"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#presentacionPdf { background: rgb(53, 53, 58); }"));

    barra_ = new QWidget(this);
    barra_->setObjectName(QStringLiteral("barraPdf"));
    barra_->setAttribute(Qt::WA_StyledBackground);
    barra_->setStyleSheet(QStringLiteral("#barraPdf { background: rgb(30, 30, 34); }"));
    auto* boton = new QToolButton(barra_);
    boton->setObjectName(QStringLiteral("botonCerrarPdf"));
    boton->setAutoRaise(true);
    boton->setIcon(iconoCerrar(kLadoBoton, devicePixelRatioF()));
    boton->setIconSize(QSize(kLadoBoton, kLadoBoton));
    boton->setAccessibleName(titulo);
    boton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    connect(boton, &QToolButton::clicked, this, &PresentacionPdf::cerrar);
    cerrar_ = boton;
    titulo_ = new QLabel(barra_);
    titulo_->setObjectName(QStringLiteral("tituloPdf"));
    titulo_->setTextFormat(Qt::PlainText);
    titulo_->setText(titulo);
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setStyleSheet(QStringLiteral("color: white"));
    titulo_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"), 17));

    vista_ = new QPdfView(this);
    vista_->setObjectName(QStringLiteral("vistaPdf"));
    vista_->setDocument(documento_);
    vista_->setPageMode(QPdfView::PageMode::MultiPage);
    vista_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    // Its last child, so the view that shows it goes first.
    documento_->setParent(this);

    // The filter only reports later resizes, so the present size is taken here.
    if (padre) {
        padre->installEventFilter(this);
        setGeometry(padre->rect());
    }
    raise();
    show();
}

void PresentacionPdf::cerrar() {
    // Deletion is deferred, so a second call can still arrive; the completion must run once.
    if (cerrada_)
        return;
    cerrada_ = true;
    hide();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // The close button is a child of this widget and may be emitting clicked right now, so nothing
    // is deleted until control is back in the event loop.
    deleteLater();
    if (alTerminar_) {
        // Moved to a local, so the function being run does not depend on this object's member.
        auto f = std::move(alTerminar_);
        f();
    }
}

bool PresentacionPdf::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The resize is only observed; the parent still receives it.
    return QWidget::eventFilter(objeto, evento);
}

void PresentacionPdf::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    barra_->setGeometry(0, 0, width(), kAltoBarra);
    cerrar_->setGeometry(15, (kAltoBarra - kLadoBoton) / 2, kLadoBoton, kLadoBoton);
    // 50 pixels are left free on both sides: the title clears the button, which ends at 15 + 25 =
    // 40, and stays centred in the window.
    titulo_->setGeometry(50, 0, qMax(0, width() - 100), kAltoBarra);
    vista_->setGeometry(0, kAltoBarra, width(), qMax(0, height() - kAltoBarra));
}

}  // namespace documentos
