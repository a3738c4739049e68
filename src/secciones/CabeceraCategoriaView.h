#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>

namespace secciones {

// The header over one category's section of a types table: a dark bar the table's width with a soft
// shadow under it and the category's name. The header may be taller than the bar; the rest is clear
// and the rows scroll under it.
class CabeceraCategoriaView : public QWidget {
    Q_OBJECT
  public:
    // `posicion` is where the name's top-left corner lies in the bar; `tamano` the name's font size.
    CabeceraCategoriaView(const QString& nombre, QPointF posicion, double tamano, QWidget* padre = nullptr);

    QString nombre() const { return nombre_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString nombre_;
    QPointF posicion_;
    double tamano_;
};

}  // namespace secciones
