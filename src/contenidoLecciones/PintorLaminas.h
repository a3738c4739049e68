#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include "contenidoLecciones/FuenteLecciones.h"
#include "contenidoLecciones/PintorFiguras.h"

// A lesson's picture: its figures stacked on the lessons' dark background, each given its share of
// the height.
namespace contenidoLecciones {

// Pixels of a lesson picture: 16:9, sharp at the list's row width on a tablet.
inline constexpr QSize kTamanoLamina{960, 540};

QImage pintarLamina(const Lamina& lamina, PintorFiguras& pintor, QString& error);

// Writes the picture as JPEG; false with `error` when the file cannot be written.
bool guardarJpeg(const QImage& imagen, const QString& ruta, QString& error);

}  // namespace contenidoLecciones
