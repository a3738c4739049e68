#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// One drawing of a lesson picture or a lesson document, as its text source describes it. A figure is
// one line: its kind, then "clave=valor" words; "pie=" (a caption) takes the rest of the line.
//
//   mastil grados=1,b3,4,5,b7 tonica=A posicion=5-8 ver=3-15 etiquetas=intervalos
//   mastil puntos=3:5,3:7 marcas=ligado(3:5,3:7,h)
//   diagramas Em=0,2,2,0,0,0 C=x,3,2,0,1,0
//   pentagrama grados=1,2,3,4,5,6,7 tonica=C
//   acordes C Cm Cdim Caug
//   ajuste guitarra=acustica
//
// Strings are numbered as guitarists do, 1 the highest to 6 the lowest; inside a Figura they are
// indexes from 0 (the first string), as the instrument model counts them. Chord frets are written
// from the sixth string to the first, "x" for a string not played.
namespace contenidoLecciones {

enum class TipoFigura { mastil, diagramas, pentagrama, acordes, ajuste };

enum class Etiquetas { notas, intervalos };

struct Punto {
    int cuerda = 0;  // 0 = first (highest) string
    int traste = 0;
    friend bool operator==(const Punto&, const Punto&) = default;
};

// A technique mark drawn over the fretboard: "ligado" (an arc with a letter, h or p), "deslizar" (a
// slide line), "bending" (an arrow with the bend's size), "vibrato" (a wave), "tapping" (a ring and
// T), "apagar" (a cross at the nut on each listed string), "pua" (alternate pick strokes over the
// listed notes, down first) and "unir" (a dashed line joining two notes of one name, such as a
// fretted note and the open string it tunes, or a fretted note and its harmonic).
struct Marca {
    QString tipo;
    std::vector<Punto> puntos;
    std::vector<int> cuerdas;
    QString texto;
};

// A chord voicing: its symbol, the root and intervals the symbol names, and the frets per string
// from the first string (-1 not played).
struct Acorde {
    QString simbolo;
    int tonica = -1;
    std::vector<int> intervalos;  // semitones above the root, 0 first
    std::array<int, 6> trastes{-1, -1, -1, -1, -1, -1};
};

struct Figura {
    TipoFigura tipo = TipoFigura::mastil;
    int linea = 0;
    double alto = 1;  // share of a picture's height, against the other figures of the picture
    QString pie;      // caption under the figure (documents)

    // mastil and pentagrama: a scale or arpeggio as degrees on a root, and which part of it to show.
    std::vector<int> intervalos;  // semitones above the root, 0 first; empty: only `puntos`
    QStringList grados;           // as written, "b3" and so on
    int tonica = -1;
    int sostenido = 1;      // 1 sharps, 0 flats, for the note names
    int posicionDesde = 0;  // the position shown in full; the rest of the neck dimmed
    int posicionHasta = 24;
    bool conResto = true;  // false: the notes outside the position are left out
    int verDesde = 0;      // frets the picture shows
    int verHasta = 12;
    std::vector<int> cuerdas;  // strings with notes (indexes from 0); empty: all
    Etiquetas etiquetas = Etiquetas::notas;
    std::vector<Punto> puntos;  // single notes, given by place
    std::vector<int> resaltar;  // intervals ringed wherever they sound in the position
    std::vector<Marca> marcas;

    // diagramas and acordes
    std::vector<Acorde> acordesFigura;

    // ajuste
    QString guitarra;
};

// Degree text ("1", "b3", "#4", "♭7", "bb7") to semitones above the root; -1 when it is none.
int semitonosDeGrado(const QString& grado);
// Note name ("C", "F#", "Bb", "E♭") to its pitch class; -1 when it is none.
int claseDeNota(const QString& nombre);
// A chord symbol ("Am", "G7", "F#m7b5", "Cdim", "Caug", "A5", "Cmaj7", "Dsus4"): fills the root and
// intervals of `acorde`; false when the symbol is not one of these forms.
bool leerSimboloAcorde(const QString& simbolo, Acorde& acorde);

// Reads one figure line; false with `error` set when a word is unknown or a value malformed.
bool leerFigura(const QString& linea, int numeroLinea, Figura& figura, QString& error);

}  // namespace contenidoLecciones
