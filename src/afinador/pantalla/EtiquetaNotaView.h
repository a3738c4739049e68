#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace afinador::pantalla {

// The tuner's note area: a note name with its octave in a smaller face beside it, the octave's
// baseline set lower than the name's, both drawn smaller when too wide for the view, or a hint that wraps
// over several lines; centred both ways. Transparent to the mouse.
class EtiquetaNotaView : public QWidget {
    Q_OBJECT
  public:
    explicit EtiquetaNotaView(QWidget* padre = nullptr);

    // bajadaOctava: points the octave's baseline sits below the name's.
    void mostrarNota(const QString& nombre, const QFont& fuenteNombre, int octava, const QFont& fuenteOctava,
                     double bajadaOctava, const QColor& color);
    void mostrarTexto(const QString& texto, const QFont& fuente, const QColor& color);
    void limpiar();

    // What is shown as plain text ("A 2", the hint, or empty) and in which colour.
    QString texto() const;
    QColor color() const { return color_; }
    // Baselines of the name and of the octave in the view (0 while no note is shown).
    double lineaBaseNombre() const;
    double lineaBaseOctava() const;
    // The scale a note is drawn at: 1, or less for a name too wide for the view.
    double escala() const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    bool esNota_ = false;
    QString nombre_;
    QString octava_;  // " 2": the space belongs to the octave's face
    QString texto_;
    QFont fuenteNombre_, fuenteOctava_, fuenteTexto_;
    double bajada_ = 0.0;
    QColor color_{Qt::white};
};

}  // namespace afinador::pantalla
