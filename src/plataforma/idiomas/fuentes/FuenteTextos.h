#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

// The authoring form of the string tables: one UTF-8 file that holds every key with its text in
// each language, so a key is added in one place and the nine tables cannot drift apart.
//
//   # comment
//   [clave]
//   en = English text
//   es = Texto en español
//   ...
//
// A value runs from after "=" to the end of the line with the surrounding blanks dropped; "\n" is a
// line break, "\t" a tab, "\s" a space (for a blank the trim would drop) and "\\" a backslash.
namespace idiomas {

struct EntradaTexto {
    QString clave;
    QMap<QString, QString> textos;  // language code -> text
    int linea = 0;                  // where the key was declared, for messages
};

struct FuenteTextos {
    std::vector<EntradaTexto> entradas;  // in file order
    QStringList errores;                 // malformed input: the tables must not be built from it
    QStringList avisos;                  // missing texts: the tables build, the completeness test fails

    bool valida() const { return errores.isEmpty(); }

    static FuenteTextos leer(const QByteArray& contenido, const QString& nombreArchivo);

    // The Qt translation source of one language: a single context, the key as source text.
    QByteArray archivoTs(const QString& codigo) const;
};

// A list of keys, one a line; blank lines and lines starting with "#" are skipped.
QStringList leerListaClaves(const QByteArray& contenido);

}  // namespace idiomas
