#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

#include <vector>

namespace aplicacion {

// The notes of a tuning row: each string's note name with its octave after it in a smaller type,
// set lower than the name's baseline, and two blanks before the next string. The whole run shrinks
// to the label's width rather than losing its end. It draws in the label's text colour, so a row
// that recolours its labels recolours it too; text() is the plain run, for reading.
class EtiquetaNotasAfinacion : public QLabel {
    Q_OBJECT
  public:
    struct Cuerda {
        QString nombre;
        int octava = 0;
    };

    explicit EtiquetaNotasAfinacion(QWidget* padre = nullptr);

    // `bajada`: how far below the names' baseline the octaves sit.
    void setCuerdas(std::vector<Cuerda> cuerdas, const QFont& fuenteNombre, const QFont& fuenteOctava,
                    double bajada);
    // The scale the run is drawn at to fit the width (1 when it fits as it is).
    double escalaAjuste() const;
    double anchoNatural() const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    std::vector<Cuerda> cuerdas_;
    QFont fuenteNombre_;
    QFont fuenteOctava_;
    double bajada_ = 0;
};

}  // namespace aplicacion
