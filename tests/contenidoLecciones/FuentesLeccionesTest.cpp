// The text sources of the lesson pictures and documents: their grammar and its errors.
#include <gtest/gtest.h>

#include "contenidoLecciones/FuenteLecciones.h"
#include "contenidoLecciones/TeoriaFiguras.h"

namespace contenidoLecciones {
namespace {

TEST(FiguraLeccion, GradosNotasYSimbolos) {
    struct Caso {
        const char* grado;
        int semitonos;
    };
    // Degrees above the octave fold back into it: 9 is 14 semitones, so 2, and b13 is 20, so 8.
    // Each flat takes one off, so bb7 is 11 - 2 = 9. Anything unrecognised, the empty text
    // included, gives -1.
    for (const Caso& c :
         {Caso{"1", 0}, Caso{"b3", 3}, Caso{"♭3", 3}, Caso{"#4", 6}, Caso{"b5", 6}, Caso{"bb7", 9},
          Caso{"7", 11}, Caso{"9", 2}, Caso{"b13", 8}, Caso{"10", -1}, Caso{"x", -1}, Caso{"", -1}})
        EXPECT_EQ(semitonosDeGrado(QString::fromUtf8(c.grado)), c.semitonos) << c.grado;
    EXPECT_EQ(claseDeNota("C"), 0);
    EXPECT_EQ(claseDeNota("F#"), 6);
    EXPECT_EQ(claseDeNota(QStringLiteral("E♭")), 3);
    // Wraps below zero: C is 0, one flat lower is 11 and not -1, which is kept for names that are
    // no note.
    EXPECT_EQ(claseDeNota("Cb"), 11);
    EXPECT_EQ(claseDeNota("H"), -1);

    struct Simbolo {
        const char* texto;
        int tonica;
        std::vector<int> intervalos;
    };
    // Intervals count from the chord's own root, not from C: G7 has root 7 and still lists 0, 4,
    // 7, 10.
    for (const Simbolo& s :
         {Simbolo{"Am", 9, {0, 3, 7}}, Simbolo{"G7", 7, {0, 4, 7, 10}}, Simbolo{"Bbm", 10, {0, 3, 7}},
          Simbolo{"F#m7b5", 6, {0, 3, 6, 10}}, Simbolo{"Cdim", 0, {0, 3, 6}}, Simbolo{"Caug", 0, {0, 4, 8}},
          Simbolo{"A5", 9, {0, 7}}}) {
        Acorde a;
        ASSERT_TRUE(leerSimboloAcorde(s.texto, a)) << s.texto;
        EXPECT_EQ(a.tonica, s.tonica) << s.texto;
        EXPECT_EQ(a.intervalos, s.intervalos) << s.texto;
    }
    Acorde a;
    EXPECT_FALSE(leerSimboloAcorde("Hm", a));
    // The root is good here, but the rest of the symbol is not accepted, so the whole reading
    // fails.
    EXPECT_FALSE(leerSimboloAcorde("Cmaj13#11", a));
}

TEST(FiguraLeccion, UnaLineaDeMastilYSuPieDeFigura) {
    Figura f;
    QString error;
    // The caption keeps its spaces and comma, so pie= has to come last. Marks are separated by
    // semicolons, with commas inside their brackets.
    ASSERT_TRUE(
        leerFigura("mastil grados=1,b3,4,5,b7 tonica=A posicion=5-8 cuerdas=6,5 etiquetas=intervalos "
                   "marcas=ligado(3:5,3:7,h);apagar(1,2) pie=The first shape, on two strings",
                   7, f, error))
        << error.toStdString();
    EXPECT_EQ(f.tipo, TipoFigura::mastil);
    // Degrees arrive as semitones above the root: b3 is 3, 4 is 5, 5 is 7 and b7 is 10.
    EXPECT_EQ(f.intervalos, (std::vector<int>{0, 3, 5, 7, 10}));
    EXPECT_EQ(f.tonica, 9);
    EXPECT_EQ(f.posicionDesde, 5);
    EXPECT_EQ(f.posicionHasta, 8);
    EXPECT_EQ(f.cuerdas, (std::vector<int>{5, 4}));  // the sixth and fifth strings
    EXPECT_EQ(f.etiquetas, Etiquetas::intervalos);
    ASSERT_EQ(f.marcas.size(), 2u);
    // Strings are written from 1 and held from 0, so 3:5 becomes {2, 5}; frets are unchanged. The
    // trailing h is no place and becomes the mark's text.
    EXPECT_EQ(f.marcas[0].puntos, (std::vector<Punto>{{2, 5}, {2, 7}}));
    EXPECT_EQ(f.marcas[0].texto, "h");
    EXPECT_EQ(f.marcas[1].cuerdas, (std::vector<int>{0, 1}));
    EXPECT_EQ(f.pie, "The first shape, on two strings");
    // No window given: the position with a fret of room each side.
    EXPECT_EQ(f.verDesde, 4);
    EXPECT_EQ(f.verHasta, 9);

    ASSERT_TRUE(leerFigura("diagramas C=x,3,2,0,1,0 Bb=x,1,3,3,3,1", 1, f, error)) << error.toStdString();
    ASSERT_EQ(f.acordesFigura.size(), 2u);
    // Written from the sixth string, held from the first.
    EXPECT_EQ(f.acordesFigura[0].trastes, (std::array<int, 6>{0, 1, 0, 2, 3, -1}));
    // The root comes from the name before the equals sign: B is 11, one flat lower 10.
    EXPECT_EQ(f.acordesFigura[1].tonica, 10);
}

TEST(FiguraLeccion, LineasMalEscritasSeRechazan) {
    for (const char* linea : {
             "dibujo grados=1,3,5 tonica=C",               // unknown figure
             "mastil grados=1,3,5",                        // degrees without a root
             "mastil grados=1,10 tonica=C",                // no such degree
             "mastil tonica=C",                            // nothing to draw
             "mastil puntos=7:3",                          // a seventh string
             "mastil puntos=1:25",                         // past the last fret
             "mastil grados=1,3,5 tonica=C posicion=8-5",  // range backwards
             "mastil puntos=1:3 marcas=ligado(1:3)",       // a slur needs two notes
             "mastil puntos=1:3 marcas=doblar(1:3)",       // unknown mark
             "mastil grados=1,3,5 tonica=C colores=rojo",  // unknown word
             "diagramas C=x,3,2,0,1",                      // five strings
             "diagramas Hm=x,0,2,2,1,0",                   // no such root
             "acordes",                                    // no chord
             "ajuste guitarra=bajo",                       // no such guitar
         }) {
        // Both are fresh for each line, so a message left by an earlier line cannot pass for this
        // one's.
        Figura f;
        QString error;
        EXPECT_FALSE(leerFigura(QString::fromUtf8(linea), 1, f, error)) << linea;
        EXPECT_FALSE(error.isEmpty()) << linea;
    }
}

TEST(FuenteLecciones, LaminasYDocumentosConSusErrores) {
    QStringList errores;
    const auto laminas = leerLaminas(
        "# comment\n[uno]\nmastil puntos=1:0\n\n[dos]\nacordes C Am\n"
        "ajuste guitarra=acustica\n",
        "l.txt", errores);
    EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    ASSERT_EQ(laminas.size(), 2u);
    EXPECT_EQ(laminas[1].id, "dos");
    // The ajuste line counts as an entry of the lesson, next to the chords.
    EXPECT_EQ(laminas[1].figuras.size(), 2u);

    // The list is still empty from the check above, so the four errors counted next all come from
    // this text.
    leerLaminas("mastil puntos=1:0\n[a]\n[a]\nmastil puntos=1:0\nmastil x\n", "l.txt", errores);
    ASSERT_EQ(errores.size(), 4);  // figure before a lesson, id twice, bad figure, empty lesson
    EXPECT_TRUE(errores[0].startsWith("l.txt:1: "));

    // Without this the four errors above would still be there and the check for none would fail.
    errores.clear();
    // Lines that follow each other join with a space into one block, for paragraphs and items
    // alike; a blank line or a new marker ends it. The figure and the page break are blocks of
    // their own, which makes eight.
    const Documento d = leerDocumento(
        "= Title\n: Sub\n## Head\nOne line\nand its end.\n\n- item\ngoes on\n"
        "@ mastil puntos=1:0\n---\nNext page.\n",
        "Doc", errores);
    EXPECT_TRUE(errores.isEmpty());
    using T = Bloque::Tipo;
    std::vector<T> tipos;
    for (const auto& b : d.bloques)
        tipos.push_back(b.tipo);
    EXPECT_EQ(tipos, (std::vector<T>{T::titulo, T::subtitulo, T::seccion, T::parrafo, T::elemento, T::figura,
                                     T::salto, T::parrafo}));
    EXPECT_EQ(d.bloques[3].texto, "One line and its end.");
    EXPECT_EQ(d.bloques[4].texto, "item goes on");

    leerDocumento("No title here.\n@ mastil\n", "Doc", errores);
    // One error for the missing title and one for a figure with nothing to draw.
    EXPECT_EQ(errores.size(), 2);
}

TEST(TeoriaFiguras, LaPosicionTomaSusTrastesYElRestoQuedaAtenuado) {
    Figura f;
    QString error;
    ASSERT_TRUE(leerFigura("mastil grados=1,b3,4,5,b7 tonica=A posicion=5-8", 1, f, error));
    const NotasMastil n = notasMastil(f, afinacionEstandar());
    // The first box of A minor pentatonic, two notes a string, sixth string first.
    const int esperadas[6][2] = {{5, 8}, {5, 8}, {5, 7}, {5, 7}, {5, 7}, {5, 8}};
    for (int c = 0; c < 6; ++c)
        for (int t = 0; t <= 24; ++t) {
            // Every fret of every string is checked, so a note outside the box fails as surely as
            // one missing from it. Absence is a negative value, because 0 is the note C.
            const bool enCaja = t == esperadas[c][0] || t == esperadas[c][1];
            EXPECT_EQ(n.posicion.nota(c, t) >= 0, enCaja) << "string " << c << " fret " << t;
        }
    // The whole neck holds the five notes of the scale: 9 plus 0, 3, 5, 7 and 10, modulo 12.
    EXPECT_EQ(clasesEnPatron(n.todas), (std::set<int>{9, 0, 2, 4, 7}));
    EXPECT_EQ(n.todas.nota(0, 0), 4);  // the open E is in the scale, dimmed

    ASSERT_TRUE(
        leerFigura("mastil grados=1,b3,4,5,b7 tonica=A posicion=5-8 sinresto cuerdas=6", 1, f, error));
    const NotasMastil solo = notasMastil(f, afinacionEstandar());
    // With sinresto there are no dimmed notes left, so both patterns match. The sixth string alone
    // keeps frets 5 and 8, A and C.
    EXPECT_EQ(solo.todas, solo.posicion);
    EXPECT_EQ(clasesEnPatron(solo.posicion), (std::set<int>{9, 0}));

    // Given places stand alone; the degrees only name them.
    ASSERT_TRUE(leerFigura("mastil grados=1,3,5 tonica=C puntos=5:3,1:0", 1, f, error));
    const NotasMastil puntos = notasMastil(f, afinacionEstandar());
    // Fifth string, fret 3 is 9 + 3 = 12, so C (0); the open first string is E (4). G is among the
    // degrees but has no place given, so it does not appear.
    EXPECT_EQ(clasesEnPatron(puntos.posicion), (std::set<int>{0, 4}));
    EXPECT_EQ(puntos.posicion.nota(4, 3), 0);
}

}  // namespace
}  // namespace contenidoLecciones
