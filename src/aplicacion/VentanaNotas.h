#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "modelo/Notas.h"
#include "plataforma/almacen/ControladorResultados.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace aplicacion {

class AppDelegate;

// The start-up window until the application shell exists: the twelve notes named in the chosen
// interface language, with either its own note names or the English letters.
class VentanaNotas : public QWidget {
    Q_OBJECT
  public:
    explicit VentanaNotas(AppDelegate& delegado, QWidget* padre = nullptr);

    // Applies a language code (one of the nine; others fall back as the string tables do).
    void seleccionarIdioma(const QString& codigo);
    void seleccionarNombresIngleses(bool ingleses);
    // Text shown for pitch class i: "C", or "C♯ / D♭" for a black key.
    QString textoNota(int i) const;
    // Sounds pitch class i on the shared instrument, low on the neck and near the middle strings;
    // the string and fret played, or {-1, -1} when there is no instrument or it lacks the note.
    std::pair<int, int> tocarNota(int claseTono);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void actualizar();

    AppDelegate& delegado_;
    almacen::ControladorResultados<modelo::Notas> notas_;
    QComboBox* idioma_ = nullptr;
    QCheckBox* ingleses_ = nullptr;
    QLabel* titulo_ = nullptr;
    std::array<QLabel*, 12> etiquetas_{};
};

}  // namespace aplicacion
