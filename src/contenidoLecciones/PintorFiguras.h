#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

#include "contenidoLecciones/CatalogoMusica.h"
#include "contenidoLecciones/Figura.h"
#include "guitarra/Dudavura.h"
#include "guitarra/RegistroPosicionAcorde.h"

namespace animacion {
class ConductorAnimacionVirtual;
}
namespace motorAcordes {
class MotorAcordes;
}

// Draws lesson figures with the application's own views: the fretboard for scales, positions and
// techniques, the chord diagram for voicings, the two staves for scales and chords. A figure becomes
// an image of the asked size, over the lessons' dark background or transparent, ready to be placed in
// a picture or on a document page.
namespace contenidoLecciones {

class PintorFiguras {
  public:
    explicit PintorFiguras(CatalogoMusica& catalogo);
    ~PintorFiguras();

    // `tamano` in pixels; `escala` pixels per view point (the views are laid out at tamano/escala).
    // `claro`: dark drawings on white (documents) where the view allows it.
    QImage pintar(const Figura& figura, QSize tamano, double escala, bool claro);

    // A voicing checked and fingered by the chord engine, as the chords screen shows it.
    guitarra::RegistroPosicionAcorde registroAcorde(const Acorde& acorde);

    // Why the last figure could not be drawn (a type missing from the store), or empty.
    const QString& error() const { return error_; }

  private:
    void pintarMastil(QImage& imagen, const Figura& figura, double escala);
    void pintarDiagramas(QImage& imagen, const Figura& figura, double escala, bool claro);
    void pintarPentagrama(QImage& imagen, const Figura& figura, double escala, bool claro);
    void pintarAcordes(QImage& imagen, const Figura& figura, double escala, bool claro);
    void pintarAjuste(QImage& imagen, const Figura& figura, double escala, bool claro);

    CatalogoMusica& catalogo_;
    std::shared_ptr<guitarra::Dudavura> guitarra_;
    std::unique_ptr<motorAcordes::MotorAcordes> motor_;
    std::unique_ptr<animacion::ConductorAnimacionVirtual> reloj_;
    QString error_;
};

}  // namespace contenidoLecciones
