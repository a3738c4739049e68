#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QToolButton;

namespace aplicacion {

// A row of segments of which one is selected, tinted in one colour. Setting the selection from
// code sends nothing; a tap on a segment not selected sends segmentoElegido. Each segment is a button named
// "<objectName>_<index>", so tests can tap it.
class ControlSegmentado : public QWidget {
    Q_OBJECT
  public:
    explicit ControlSegmentado(QWidget* parent = nullptr);

    void setTitulos(const QStringList& titulos);
    int numeroSegmentos() const { return static_cast<int>(botones_.size()); }
    QString titulo(int segmento) const;
    int selectedSegmentIndex() const;
    void setSelectedSegmentIndex(int segmento);
    QToolButton* boton(int segmento) const;
    void setFuente(const QFont& fuente);
    void setTinte(const QColor& color);

  signals:
    void segmentoElegido(int segmento);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void aplicarEstilo();
    void colocar();

    QButtonGroup* grupo_;
    std::vector<QToolButton*> botones_;
    QColor tinte_{149, 29, 29};
    int seleccionado_ = -1;
};

}  // namespace aplicacion
