#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace comun {

// What Qt repaints of a widget, read from the paint events it gets: which pixels an animation asks
// for and how often. The widget must be shown for Qt to paint it.
class RegistroPintadas : public QObject {
  public:
    explicit RegistroPintadas(QWidget* vista) : vista_(vista) { vista->installEventFilter(this); }

    // Paints what is pending now, as the event loop would at its next turn.
    void entregar() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Paints what is pending and forgets it: counting starts again from here.
    void vaciar() {
        entregar();
        region = QRegion();
        veces = 0;
    }

    QRegion region;  // every painted rectangle since the last vaciar()
    int veces = 0;   // paint events since then

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == vista_ && evento->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(evento)->region();
            ++veces;
        }
        return false;
    }

  private:
    QWidget* vista_;
};

}  // namespace comun
