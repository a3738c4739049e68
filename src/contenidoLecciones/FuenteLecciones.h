#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "contenidoLecciones/Figura.h"

// The text sources of the lessons' pictures and documents.
//
// Pictures (one file, a section per lesson id, its figures stacked from the top):
//   # comment
//   [pentatonic]
//   mastil grados=1,b3,4,5,b7 tonica=A posicion=5-8 etiquetas=intervalos
//
// A document (one file per document, named as the document):
//   # comment
//   = Title
//   : subtitle
//   ## Heading
//   Text lines, joined into one paragraph up to a blank line.
//   - a list item
//   @ mastil grados=1,b3,4,5,b7 tonica=A posicion=5-8 pie=The first shape
//   ---                        (a new page)
namespace contenidoLecciones {

struct Lamina {
    QString id;
    std::vector<Figura> figuras;
};

struct Bloque {
    enum class Tipo { titulo, subtitulo, seccion, parrafo, elemento, figura, salto };
    Tipo tipo = Tipo::parrafo;
    QString texto;
    Figura figura;
};

struct Documento {
    QString nombre;
    std::vector<Bloque> bloques;
};

// Every error names the file and the line; a source with errors must not be drawn.
std::vector<Lamina> leerLaminas(const QByteArray& contenido, const QString& archivo, QStringList& errores);
Documento leerDocumento(const QByteArray& contenido, const QString& nombre, QStringList& errores);

}  // namespace contenidoLecciones
