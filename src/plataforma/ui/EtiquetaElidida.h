#pragma once

#include <QFont>
#include <QLabel>

namespace ui {

// A one-line label for a name of any length: the text shrinks to fit its width down to a readable
// size, and what still does not fit ends in an ellipsis. text() stays the whole name; only the
// drawing is shortened.
class EtiquetaElidida : public QLabel {
    Q_OBJECT
  public:
    explicit EtiquetaElidida(QWidget* padre = nullptr);

    // The font the text is drawn in when it fits, and the smallest pixel size it shrinks to.
    void setFuentes(const QFont& base, int tamanoMinimo);

    // What is drawn for the current text and width.
    QFont fuenteMostrada() const;
    QString textoMostrado() const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QFont base_;
    int tamanoMinimo_ = 1;
};

}  // namespace ui
