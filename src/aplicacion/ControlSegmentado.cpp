/*
 * Builds a row of exclusive buttons and reports a choice when a tap moves the selection. The
 * button group holds the checked state, while seleccionado_ remembers the last known choice, so
 * the two have to move together whether a tap or code changes it. Titles come first, because they
 * create the buttons that selection, font and tint act on.
 */
#include "aplicacion/ControlSegmentado.h"

#include <QButtonGroup>
#include <QResizeEvent>
#include <QToolButton>

namespace aplicacion {

ControlSegmentado::ControlSegmentado(QWidget* parent) : QWidget(parent), grupo_(new QButtonGroup(this)) {
    grupo_->setExclusive(true);
    // Only a tap that moves the selection is a choice: the selected segment tapped again says nothing.
    connect(grupo_, &QButtonGroup::idClicked, this, [this](int s) {
        // The group has already checked the tapped button by now, so only seleccionado_ can tell a
        // new choice from a repeated one.
        if (s == seleccionado_)
            return;
        seleccionado_ = s;
        emit segmentoElegido(s);
    });
}

void ControlSegmentado::setTitulos(const QStringList& titulos) {
    // The same number of segments keeps its buttons: a language change only renames them.
    if (static_cast<int>(botones_.size()) != titulos.size()) {
        // Deleting a button also takes it out of the group, so the ids can start again from 0. The
        // old selection goes with the buttons.
        for (QToolButton* b : botones_)
            delete b;
        botones_.clear();
        seleccionado_ = -1;
        for (int i = 0; i < titulos.size(); ++i) {
            auto* b = new QToolButton(this);
            b->setCheckable(true);
            // The name is fixed here, so the control's own object name must be set before its
            // first titles.
            b->setObjectName(objectName() + QLatin1Char('_') + QString::number(i));
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            grupo_->addButton(b, i);
            botones_.push_back(b);
            b->show();
        }
        aplicarEstilo();
        colocar();
    }
    for (int i = 0; i < titulos.size(); ++i)
        botones_[static_cast<std::size_t>(i)]->setText(titulos[i]);
}

QString ControlSegmentado::titulo(int s) const {
    return s >= 0 && s < numeroSegmentos() ? botones_[static_cast<std::size_t>(s)]->text() : QString();
}

int ControlSegmentado::selectedSegmentIndex() const {
    return grupo_->checkedId();
}

void ControlSegmentado::setSelectedSegmentIndex(int s) {
    if (QToolButton* b = boton(s)) {
        // setChecked does not raise idClicked, so nothing is emitted. An index out of range leaves
        // the selection as it was.
        b->setChecked(true);
        seleccionado_ = s;
    }
}

QToolButton* ControlSegmentado::boton(int s) const {
    return s >= 0 && s < numeroSegmentos() ? botones_[static_cast<std::size_t>(s)] : nullptr;
}

void ControlSegmentado::setFuente(const QFont& fuente) {
    for (QToolButton* b : botones_)
        b->setFont(fuente);
    // Kept on the control too, since aplicarEstilo copies this font to the buttons whenever it
    // runs.
    setFont(fuente);
}

void ControlSegmentado::setTinte(const QColor& color) {
    tinte_ = color;
    aplicarEstilo();
}

void ControlSegmentado::aplicarEstilo() {
    const QString c = tinte_.name();
    for (std::size_t i = 0; i < botones_.size(); ++i) {
        // Only the outer corners are rounded; a lone segment is both first and last and gets all
        // four.
        const bool primero = i == 0, ultimo = i + 1 == botones_.size();
        botones_[i]->setFont(font());
        botones_[i]->setStyleSheet(
            QStringLiteral("QToolButton { color: white; background: transparent; border: 1px solid %1;"
                           " border-top-left-radius: %2px; border-bottom-left-radius: %2px;"
                           " border-top-right-radius: %3px; border-bottom-right-radius: %3px; }"
                           " QToolButton:checked { background: %1; }")
                .arg(c)
                .arg(primero ? 4 : 0)
                .arg(ultimo ? 4 : 0));
    }
}

void ControlSegmentado::colocar() {
    const int n = numeroSegmentos();
    if (n == 0)
        return;
    const int w = width();
    for (int i = 0; i < n; ++i) {
        // Each edge is computed from the full width, so rounding leaves no gap: 100 pixels in 3
        // segments gives edges 0, 33, 66, 100 and widths 33, 33, 34.
        const int x0 = w * i / n, x1 = w * (i + 1) / n;
        botones_[static_cast<std::size_t>(i)]->setGeometry(x0, 0, x1 - x0, height());
    }
}

void ControlSegmentado::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    colocar();
}

}  // namespace aplicacion
