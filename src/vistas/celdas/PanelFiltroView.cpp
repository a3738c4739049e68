/*
 * Paints the grey banner and rebuilds its text and hint labels on each call to actualizarPanel.
 * Positions and the hint's font size come from the size at that moment and no resize handler
 * redoes them, so size the banner first and call again after a resize. Until the first call both
 * label pointers are null.
 */
#include "vistas/celdas/PanelFiltroView.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/celdas/EstiloCeldas.h"

namespace vistas {

using namespace estiloCeldas;

PanelFiltroView::PanelFiltroView(QWidget* padre) : QAbstractButton(padre) {
    // The Tab key can reach the banner, but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
}

void PanelFiltroView::actualizarPanel(const ui::TextoAtribuido& texto) {
    // This removes every direct child widget, not just the two labels. findChildren returns its
    // own list, so deleting during the loop does not disturb it.
    for (QWidget* hijo : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete hijo;
    const double w = width(), h = height();

    texto_ = new QLabel(this);
    texto_->setObjectName(QStringLiteral("textoPanel"));
    texto_->setAttribute(Qt::WA_TransparentForMouseEvents);
    texto_->setTextFormat(Qt::RichText);
    texto_->setText(texto.html());
    texto_->setAlignment(Qt::AlignCenter);
    texto_->setWordWrap(true);
    // A 320 by 60 banner gives a text area 290 wide and 40 high; the lower bound of 0 keeps a tiny
    // banner from producing negative sizes.
    texto_->setGeometry(
        QRectF(kMargenTexto, 0, std::max(0.0, w - 2 * kMargenTexto), std::max(0.0, h - 20)).toRect());

    pista_ = new QLabel(this);
    pista_->setObjectName(QStringLiteral("pistaPanel"));
    pista_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pista_->setTextFormat(Qt::PlainText);
    pista_->setText(idiomas::localizado(QStringLiteral("Toque para eliminar filtro")));
    pista_->setAlignment(Qt::AlignCenter);
    // Inside a button a label would take the button's text role.
    pista_->setForegroundRole(QPalette::WindowText);
    QPalette pal = pista_->palette();
    pal.setColor(QPalette::WindowText, kTextoPista);
    pista_->setPalette(pal);
    const double anchoPista = std::max(0.0, w - 2 * kMargenPista);
    pista_->setGeometry(QRectF(kMargenPista, h - kDesdeAbajoPista, anchoPista, kAltoPista).toRect());
    // The hint shrinks until it fits the width in one line.
    double tamano = kTamanoPista;
    QFont f = ui::Fuentes::fuente(QLatin1String(kFuentePista), tamano);
    // Half-point steps from 10 stop at 5 even if the hint is still too wide, so the loop runs at
    // most ten times.
    while (tamano > kTamanoMinimoPista && QFontMetricsF(f).horizontalAdvance(pista_->text()) > anchoPista) {
        tamano -= 0.5;
        f = ui::Fuentes::fuente(QLatin1String(kFuentePista), tamano);
    }
    pista_->setFont(f);
    setAccessibleName(texto.textoPlano());
    // Children added to a parent that is already visible stay hidden until shown.
    texto_->show();
    pista_->show();
    update();
}

void PanelFiltroView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kFondoPanel);
}

}  // namespace vistas
