#pragma once

#include <QColor>
#include <QMargins>
#include <QString>
#include <QWidget>

namespace ui {

// A row of a TablaView. Its widgets go into contentView(), which fills the row. A row recolours
// itself in setSelected(); the table calls it when the selection changes and when it shows a row.
// The identifier lets a table hand a row that scrolled away back to its data source for reuse.
class CeldaTabla : public QWidget {
    Q_OBJECT
  public:
    enum class EstiloSeleccion { Ninguno, Gris };

    explicit CeldaTabla(QString identificadorReutilizacion = {}, QWidget* parent = nullptr);

    const QString& identificadorReutilizacion() const { return identificador_; }
    QWidget* contentView() const { return contenido_; }

    bool isSelected() const { return seleccionada_; }
    // Rows that recolour themselves override this and call the base.
    virtual void setSelected(bool seleccionada, bool animado);

    void setEstiloSeleccion(EstiloSeleccion e);
    EstiloSeleccion estiloSeleccion() const { return estilo_; }
    void setColorFondo(const QColor& c);
    QColor colorFondo() const { return fondo_; }
    // A line along the bottom edge, from the left layout margin; no colour, no line. The table sets
    // its own on every row it shows.
    void setColorSeparador(const QColor& c);
    QColor colorSeparador() const { return separador_; }
    void setLayoutMargins(QMargins m) { margenes_ = m; }
    QMargins layoutMargins() const { return margenes_; }

    // Before the table hands the row out again: drop per-row state. The base clears the selection.
    virtual void prepararParaReutilizar();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    QString identificador_;
    QWidget* contenido_;
    bool seleccionada_ = false;
    EstiloSeleccion estilo_ = EstiloSeleccion::Ninguno;
    QColor fondo_ = Qt::white;
    QColor separador_;
    QMargins margenes_{15, 0, 15, 0};
};

}  // namespace ui
