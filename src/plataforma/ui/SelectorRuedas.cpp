#include "plataforma/ui/SelectorRuedas.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>

namespace ui {

namespace {

constexpr int kAltoFila = 36;
constexpr int kMargenBoton = 12;

}  // namespace

SelectorRuedas::SelectorRuedas(QWidget* padre)
    : QWidget(padre),
      panel_(new QWidget(this)),
      barra_(new QWidget(panel_)),
      boton_(new QPushButton(barra_)) {
    setObjectName(QStringLiteral("selectorRuedas"));
    hide();
    panel_->setObjectName(QStringLiteral("panelSelector"));
    panel_->setAutoFillBackground(true);
    QPalette pp = panel_->palette();
    pp.setColor(QPalette::Window, Qt::white);
    panel_->setPalette(pp);
    barra_->setAutoFillBackground(true);
    boton_->setObjectName(QStringLiteral("botonAceptar"));
    boton_->setFlat(true);
    boton_->setCursor(Qt::PointingHandCursor);
    setColorBarra(colorBarra_);
    connect(boton_, &QPushButton::clicked, this, [this] {
        cerrar();
        emit aceptado();
    });
}

void SelectorRuedas::setColumnas(const std::vector<Columna>& columnas) {
    for (QListWidget* l : listas_)
        delete l;
    listas_.clear();
    fracciones_.clear();
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        auto* lista = new QListWidget(panel_);
        lista->setObjectName(QStringLiteral("columna%1").arg(c));
        lista->setFrameShape(QFrame::NoFrame);
        lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        lista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        lista->setStyleSheet(
            QStringLiteral("QListWidget { background: white; color: black; }"
                           "QListWidget::item { color: black; }"
                           "QListWidget::item:selected { background: #e4e4e8; color: black; }"));
        QScroller::grabGesture(lista->viewport(), QScroller::LeftMouseButtonGesture);
        for (const QString& texto : columnas[c].filas) {
            auto* item = new QListWidgetItem(texto, lista);
            item->setTextAlignment(Qt::AlignCenter);
            item->setSizeHint(QSize(0, kAltoFila));
            item->setFont(fuenteFilas_);
        }
        const int indice = static_cast<int>(c);
        connect(lista, &QListWidget::currentRowChanged, this, [this, indice](int fila) {
            if (!eligiendoPrograma_ && fila >= 0)
                emit filaElegida(indice, fila);
        });
        listas_.push_back(lista);
        fracciones_.push_back(columnas[c].fraccionAncho);
    }
    colocar();
}

QListWidget* SelectorRuedas::columna(int i) const {
    return i >= 0 && i < numeroColumnas() ? listas_[static_cast<std::size_t>(i)] : nullptr;
}

void SelectorRuedas::setTituloBoton(const QString& titulo) {
    boton_->setText(titulo);
    colocar();
}

void SelectorRuedas::setFuenteBoton(const QFont& f) {
    boton_->setFont(f);
    colocar();
}

void SelectorRuedas::setFuenteFilas(const QFont& f) {
    fuenteFilas_ = f;
    for (QListWidget* l : listas_)
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setFont(f);
}

void SelectorRuedas::setColorBarra(const QColor& c) {
    colorBarra_ = c;
    QPalette p = barra_->palette();
    p.setColor(QPalette::Window, c);
    barra_->setPalette(p);
    boton_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; border: none; background: transparent; }"));
}

int SelectorRuedas::filaSeleccionada(int c) const {
    const QListWidget* l = columna(c);
    return l ? l->currentRow() : -1;
}

void SelectorRuedas::seleccionarFila(int c, int fila) {
    QListWidget* l = columna(c);
    if (!l || fila < 0 || fila >= l->count())
        return;
    eligiendoPrograma_ = true;
    l->setCurrentRow(fila);
    eligiendoPrograma_ = false;
    l->scrollToItem(l->item(fila), QAbstractItemView::PositionAtCenter);
}

void SelectorRuedas::presentar(QWidget* anfitrion) {
    if (!anfitrion)
        return;
    if (parentWidget() != anfitrion)
        setParent(anfitrion);
    setGeometry(anfitrion->rect());
    colocar();
    presentado_ = true;
    show();
    raise();
    for (QListWidget* l : listas_)
        if (l->currentItem())
            l->scrollToItem(l->currentItem(), QAbstractItemView::PositionAtCenter);
}

void SelectorRuedas::cerrar() {
    if (!presentado_)
        return;
    presentado_ = false;
    hide();
    emit cerrado();
}

QRect SelectorRuedas::marcoPanel() const {
    return panel_->geometry();
}

void SelectorRuedas::colocar() {
    const int ancho = width();
    const int alto = static_cast<int>(kAltoBarra + kAltoRuedas);
    panel_->setGeometry(0, std::max(0, height() - alto), ancho, alto);
    barra_->setGeometry(0, 0, ancho, static_cast<int>(kAltoBarra));
    const QSize b = boton_->sizeHint();
    boton_->setGeometry(ancho - b.width() - kMargenBoton, (static_cast<int>(kAltoBarra) - b.height()) / 2,
                        b.width(), b.height());
    // The wheels sit side by side in the middle, each as wide as its share of the picker.
    double total = 0;
    for (double f : fracciones_)
        total += f * ancho;
    double x = (ancho - total) / 2;
    for (std::size_t i = 0; i < listas_.size(); ++i) {
        const double w = fracciones_[i] * ancho;
        // A wheel with fewer rows than fit (the "/" between two wheels) sits in the middle.
        const int alto = std::min(static_cast<int>(kAltoRuedas), listas_[i]->count() * kAltoFila);
        const int y = static_cast<int>(kAltoBarra) + (static_cast<int>(kAltoRuedas) - alto) / 2;
        listas_[i]->setGeometry(static_cast<int>(x), y, static_cast<int>(w), alto);
        x += w;
    }
}

void SelectorRuedas::paintEvent(QPaintEvent*) {
    // A light veil over the screen shows the picker is modal until answered or dismissed.
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 40));
}

void SelectorRuedas::mousePressEvent(QMouseEvent* e) {
    if (!panel_->geometry().contains(e->position().toPoint()))
        cerrar();
    e->accept();
}

void SelectorRuedas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    colocar();
}

}  // namespace ui
