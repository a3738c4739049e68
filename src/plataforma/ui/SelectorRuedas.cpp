/*
 * Shows a panel of wheels at the bottom edge, each a clipping widget with a full-height
 * QListWidget that is moved up and down behind it instead of scrolled. eventFilter takes the mouse
 * and wheel input of the lists' viewports and turns it into a row for elegir; the resulting
 * currentRowChanged then centres the column and emits filaElegida. seleccionarFila goes through
 * the same signal with eligiendoPrograma_ raised, which silences the report. ruedas_, listas_ and
 * fracciones_ run in parallel, one entry per column, and must be filled and cleared together.
 */
#include "plataforma/ui/SelectorRuedas.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int kAltoFila = SelectorRuedas::kAltoFila;
// How far a press may move before it is a drag rather than a tap.
constexpr double kUmbralArrastre = 4;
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
    // Closing comes first, so cerrado arrives before aceptado, and a slot of aceptado that
    // presents the picker again does not see it closed afterwards.
    connect(boton_, &QPushButton::clicked, this, [this] {
        cerrar();
        emit aceptado();
    });
}

SelectorRuedas::~SelectorRuedas() {
    // The wheels die with this widget's children, after this body: the event filter must not
    // reach a half-destroyed list through them.
    listas_.clear();
}

void SelectorRuedas::setColumnas(const std::vector<Columna>& columnas) {
    // Forget the lists before deleting them, for the same reason as in the destructor.
    listas_.clear();
    for (QWidget* r : ruedas_)
        delete r;
    ruedas_.clear();
    fracciones_.clear();
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        // A wheel is a window on its column of rows: the column moves behind it, so the chosen row
        // of every wheel stands on the same middle line however few rows the column has.
        auto* rueda = new QWidget(panel_);
        rueda->setObjectName(QStringLiteral("rueda%1").arg(c));
        auto* lista = new QListWidget(rueda);
        lista->setObjectName(QStringLiteral("columna%1").arg(c));
        lista->setFrameShape(QFrame::NoFrame);
        lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setSelectionMode(QAbstractItemView::SingleSelection);
        lista->setStyleSheet(
            QStringLiteral("QListWidget { background: white; color: black; }"
                           "QListWidget::item { color: black; }"
                           "QListWidget::item:selected { background: #e4e4e8; color: black; }"));
        for (const QString& texto : columnas[c].filas) {
            auto* item = new QListWidgetItem(texto, lista);
            item->setTextAlignment(Qt::AlignCenter);
            // Every row is exactly kAltoFila high, because yColumnaPara and the release of a drag
            // compute rows from that height alone.
            item->setSizeHint(QSize(0, kAltoFila));
            item->setFont(fuenteFilas_);
        }
        const int indice = static_cast<int>(c);
        // Runs for choices by user and program alike: both need the centring, but just the user's
        // is reported. A row of -1, when nothing is current, is not reported either.
        connect(lista, &QListWidget::currentRowChanged, this, [this, indice](int fila) {
            centrar(indice);
            if (!eligiendoPrograma_ && fila >= 0)
                emit filaElegida(indice, fila);
        });
        lista->viewport()->installEventFilter(this);
        ruedas_.push_back(rueda);
        listas_.push_back(lista);
        fracciones_.push_back(columnas[c].fraccionAncho);
    }
    arrastre_ = {};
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
    // setCurrentRow emits currentRowChanged before it returns, so the flag covers exactly this
    // change.
    eligiendoPrograma_ = true;
    l->setCurrentRow(fila);
    eligiendoPrograma_ = false;
    // If the row was already current no signal came, and a column left off its place would stay
    // there.
    centrar(c);
}

// Top of the list, within its wheel, that puts the middle of row `fila` at half of the 252 pixels
// of kAltoRuedas: row 0 gives 126 - 18 = 108, row 3 gives 0 and row 10 gives -252.
double SelectorRuedas::yColumnaPara(double fila) const {
    return kAltoRuedas / 2 - (fila + 0.5) * kAltoFila;
}

void SelectorRuedas::centrar(int c) {
    QListWidget* l = columna(c);
    if (!l)
        return;
    const int fila = std::max(0, l->currentRow());
    l->move(0, static_cast<int>(std::lround(yColumnaPara(fila))));
}

// Choosing the current row again emits no currentRowChanged, so the column is just put back in
// place and nothing is reported; another row is centred and reported by the slot connected in
// setColumnas.
void SelectorRuedas::elegir(int c, int fila) {
    QListWidget* l = columna(c);
    if (!l || l->count() == 0)
        return;
    fila = std::clamp(fila, 0, l->count() - 1);
    if (fila == l->currentRow())
        centrar(c);
    else
        l->setCurrentRow(fila);
}

// Events taken here return true and do not reach the list, whose own selecting and scrolling would
// fight with the moved column.
bool SelectorRuedas::eventFilter(QObject* o, QEvent* e) {
    int c = -1;
    for (std::size_t i = 0; i < listas_.size(); ++i)
        if (listas_[i]->viewport() == o)
            c = static_cast<int>(i);
    if (c < 0)
        return QWidget::eventFilter(o, e);
    QListWidget* l = listas_[static_cast<std::size_t>(c)];
    switch (e->type()) {
        case QEvent::Wheel: {
            // Each notch turns the wheel one row and chooses it, as a drag that stops there would.
            auto* w = static_cast<QWheelEvent*>(e);
            // Fine-grained devices send less than 120 per event, so the remainder is kept: two
            // turns of 80 give 160, one step, and leave 40. A positive turn goes to an earlier
            // row.
            acumuladoRueda_ += w->angleDelta().y();
            const int pasos = acumuladoRueda_ / 120;
            acumuladoRueda_ -= pasos * 120;
            if (pasos != 0)
                elegir(c, std::max(0, l->currentRow()) - pasos);
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton)
                return true;
            // Positions are global because the list moves under the pointer, which would shift
            // local ones. The list's starting y is kept so each move is measured from the start,
            // without adding up rounding.
            arrastre_ = {c, m->globalPosition().y(), static_cast<double>(l->y()), false};
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (arrastre_.columna != c)
                return true;
            const double dy = m->globalPosition().y() - arrastre_.inicioY;
            if (std::abs(dy) > kUmbralArrastre)
                arrastre_.movido = true;
            if (arrastre_.movido) {
                const double y =
                    std::clamp(arrastre_.columnaY + dy, yColumnaPara(l->count() - 1), yColumnaPara(0));
                l->move(0, static_cast<int>(std::lround(y)));
            }
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (arrastre_.columna != c)
                return true;
            const bool movido = arrastre_.movido;
            arrastre_ = {};
            // A list left at y = -40 gives 166 / 36 - 0.5 = 4.11, so row 4, which elegir then
            // centres.
            if (movido) {
                // The row nearest the middle line is the one chosen.
                elegir(c, static_cast<int>(std::lround((kAltoRuedas / 2 - l->y()) / kAltoFila - 0.5)));
            } else {
                // A tap chooses the row tapped.
                const QModelIndex i = l->indexAt(m->position().toPoint());
                if (i.isValid())
                    elegir(c, i.row());
            }
            return true;
        }
        // The second press of a double click arrives as this event; no drag starts, so the release
        // after it chooses nothing.
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return QWidget::eventFilter(o, e);
    }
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
    for (int c = 0; c < numeroColumnas(); ++c)
        centrar(c);
}

void SelectorRuedas::cerrar() {
    if (!presentado_)
        return;
    // Lowered before cerrado goes out, so a slot may present the picker again; a second call finds
    // it lowered and emits nothing.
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
    // Shares of 0.3 and 0.5 in a width of 400 take 120 and 200, leaving 40 at each side, so the
    // wheels start at 40 and 160.
    double x = (ancho - total) / 2;
    for (std::size_t i = 0; i < listas_.size(); ++i) {
        const double w = fracciones_[i] * ancho;
        ruedas_[i]->setGeometry(static_cast<int>(x), static_cast<int>(kAltoBarra), static_cast<int>(w),
                                static_cast<int>(kAltoRuedas));
        // The list is as tall as all its rows, so it has nothing to scroll and the wheel does the
        // clipping.
        listas_[i]->resize(static_cast<int>(w), std::max(1, listas_[i]->count()) * kAltoFila);
        centrar(static_cast<int>(i));
        x += w;
    }
}

void SelectorRuedas::paintEvent(QPaintEvent*) {
    // A light veil over the screen shows the picker is modal until answered or dismissed.
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 40));
}

// Presses that the panel's children leave unhandled also come up here and must not close the
// picker. Accepting every press keeps it from going on to the host.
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
