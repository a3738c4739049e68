// A note's name stays inside its own circle whatever the note naming and the interface language
// make of it: katakana solfège (ファ♯ 3), Romance solfège (Sol♯♯), seven strings, either hand.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <string>

#include "comun/DispositivoTemporal.h"
#include "plataforma/ui/Dispositivo.h"
#include "vistas/PruebaMastil.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoTexto.h"

using guitarra::PatronCuerdasTrastes;
using guitarra::RegistroPosicionAcorde;

namespace vistas {

namespace {

// Both spellings carry the bare letter name, and the sign is stored apart. A pitch counts as
// altered when its two letters differ: index 6 has ファ and ソ, so it gets ♯ and ♭, while index 5 has
// ファ twice and gets empty signs. The tables must therefore repeat the same text for a natural
// note.
modelo::ListaNombresNotas nombres(const char* const (&sostenidos)[12], const char* const (&bemoles)[12]) {
    modelo::ListaNombresNotas l;
    for (int p = 0; p < 12; ++p) {
        // One side is made a std::string so that the text is compared. Two char pointers would
        // compare addresses, and equal names may sit at different ones.
        const bool negra = std::string(sostenidos[p]) != bemoles[p];
        l[p] = {sostenidos[p], bemoles[p], negra ? "\u266F" : "", negra ? "\u266D" : ""};
    }
    return l;
}

// Index 0 is C and each step is a semitone, so indices 1, 3, 6, 8 and 10 are where the two tables
// differ.
modelo::ListaNombresNotas japones() {
    static const char* const s[12] = {"ド",   "ド", "レ", "レ", "ミ", "ファ",
                                      "ファ", "ソ", "ソ", "ラ", "ラ", "シ"};
    static const char* const b[12] = {"ド", "レ", "レ", "ミ", "ミ", "ファ",
                                      "ソ", "ソ", "ラ", "ラ", "シ", "シ"};
    return nombres(s, b);
}

modelo::ListaNombresNotas espanol() {
    static const char* const s[12] = {"Do", "Do",  "Re",  "Re", "Mi", "Fa",
                                      "Fa", "Sol", "Sol", "La", "La", "Si"};
    static const char* const b[12] = {"Do",  "Re",  "Re", "Mi", "Mi", "Fa",
                                      "Sol", "Sol", "La", "La", "Si", "Si"};
    return nombres(s, b);
}

// A tuning as stored, from the first string; seven or six strings.
std::shared_ptr<modelo::Afinaciones> afinacion(std::vector<std::pair<int, int>> cuerdas) {
    std::map<std::string, almacen::Valor> v{{"numero_cuerdas", int(cuerdas.size())},
                                            {"id_afinacion", std::string("prueba")}};
    // Eight pairs of columns are filled whatever the tuning's size. With six strings, cuerda7 and
    // cuerda8 and their octaves get -1, the mark for a string that is absent.
    for (int i = 0; i < 8; ++i) {
        const std::string c = "cuerda" + std::to_string(i + 1);
        const bool hay = i < int(cuerdas.size());
        v[c] = hay ? cuerdas[i].first : -1;
        v[c + "_octava"] = hay ? cuerdas[i].second : -1;
    }
    return almacen::crearObjetoSuelto<modelo::Afinaciones>("Afinaciones", v);
}

// The notes are worked out for one root before the object is handed back, because enEscala later
// asks this same object which notes belong to the scale. A shared object must not be given another
// root while a case still uses it.
std::shared_ptr<modelo::Escalas> escala(std::initializer_list<std::pair<int, const char*>> grados, int tonica,
                                        const modelo::ListaNombresNotas& n, int sostenidos, bool dobles) {
    auto e = almacen::crearObjetoSuelto<modelo::Escalas>("Escalas", comun::intervalos(grados));
    e->obtenerNotasEscala(tonica, n, sostenidos, dobles);
    return e;
}

// The three intervals are semitones above the root: with tonica 6 they give 6, 10 and 13, which is
// pitch 1 an octave up (F♯, A♯, C♯).
std::shared_ptr<modelo::Acordes> acordeMayor(int tonica, const modelo::ListaNombresNotas& n) {
    auto a = almacen::crearObjetoSuelto<modelo::Acordes>("Acordes",
                                                         comun::intervalos({{0, "1"}, {4, "3"}, {7, "5"}}));
    a->obtenerNotasAcorde(tonica, n, 1);
    return a;
}

// Both pointers are borrowed from the view, so a list of these is good only until the view is
// prepared or shown anew.
struct Etiqueta {
    const ElementoTexto* texto;
    const ElementoCirculo* circulo;  // its own note's circle (a barre's capsule on its first string)
};

// Text and circle are paired by asking the view for both at the same string and fret. The loops
// run to seven strings and 25 frets (0 to 24) on any neck, and a null piece is skipped.
std::vector<Etiqueta> etiquetasVisibles(const MastilDudavuraView& v) {
    std::vector<Etiqueta> r;
    const auto anadir = [&](const ElementoTexto* t, const ElementoCirculo* c) {
        // Hidden, fully transparent and empty labels leave no ink, so they would fail the later
        // check that a label has some.
        if (t && c && t->isVisible() && t->opacity() > 0 && !t->texto().isEmpty())
            r.push_back({t, c});
    };
    for (int s = 0; s < 7; ++s) {
        anadir(v.textoAcorde(s), v.circuloAcorde(s));
        anadir(v.textoAfinacion(s), v.circuloAfinacion(s));
        for (int f = 0; f < 25; ++f)
            anadir(v.textoArpegioOEscala(s, f), v.circuloArpegioOEscala(s, f));
    }
    return r;
}

// Gathered apart from the labels, so that a circle with no name in it still counts as something
// another name must not touch.
std::vector<const ElementoCirculo*> circulosVisibles(const MastilDudavuraView& v) {
    std::vector<const ElementoCirculo*> r;
    const auto anadir = [&](const ElementoCirculo* c) {
        if (c && c->isVisible() && c->opacity() > 0)
            r.push_back(c);
    };
    for (int s = 0; s < 7; ++s) {
        anadir(v.circuloAcorde(s));
        anadir(v.circuloAfinacion(s));
        for (int f = 0; f < 25; ++f)
            anadir(v.circuloArpegioOEscala(s, f));
    }
    return r;
}

// The points a label inks, in the neck's coordinates: the label painted alone, as the scene paints it,
// at twice the scale, each clearly inked pixel taken through the label's own transform.
std::vector<QPointF> tinta(const ElementoTexto& t) {
    // The size is rounded up so that a fraction of a point at the right or bottom edge isn't cut
    // off. A frame of 10.3 by 8 points gives an image of 21 by 16 pixels.
    const QRectF m = t.marco();
    QImage img(qCeil(m.width() * 2), qCeil(m.height() * 2), QImage::Format_ARGB32_Premultiplied);
    // With this ratio the painter still works in points, so the label is drawn at its real font
    // size but sampled every half point.
    img.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels. Without this fill, leftovers could be read as ink.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&img);
        // Moves the frame's corner to the image's origin, since a label's frame needn't start at
        // 0,0.
        p.translate(-m.topLeft());
        const_cast<ElementoTexto&>(t).paint(&p, nullptr, nullptr);
    }
    std::vector<QPointF> r;
    // Alpha of 96 out of 255 drops the faint edge of antialiasing. Each sample is taken at its
    // pixel's middle: pixel (3, 0) lies 1.75 points right of the frame's corner and 0.25 below it.
    // mapToParent then applies the label's own turn or mirroring, so the points compare directly
    // with the circles' frames.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) >= 96)
                r.push_back(t.mapToParent(m.topLeft() + QPointF(x + 0.5, y + 0.5) / 2));
    return r;
}

// Shrinking takes the same amount off each side and off the corner radius, which keeps a circle
// round: 30 points wide with radius 15 becomes 28 with radius 14 for encoger 1. The radius is held
// at 0 or more for shapes with small corners.
QPainterPath forma(const ElementoCirculo& c, double encoger = 0) {
    QPainterPath p;
    const double r = std::max(0.0, c.radioEsquina() - encoger);
    p.addRoundedRect(c.marco().adjusted(encoger, encoger, -encoger, -encoger), r, r);
    return p;
}

// Each point stands for a pixel half a point wide, so it is widened to that square before joining.
// A bare point would be a null rectangle, which QRectF leaves out of a union. No points give a
// null rectangle.
QRectF caja(const std::vector<QPointF>& puntos) {
    QRectF r;
    for (const QPointF& p : puntos)
        r |= QRectF(p - QPointF(0.25, 0.25), QSizeF(0.5, 0.5));
    return r;
}

using NombresEnCirculos = PruebaMastil;

// Every name shown: inked inside its circle's border, on no other circle and clear of every other
// name, at a size still read (7 points or more).
TEST_F(NombresEnCirculos, CadaNombreCabeEnSuCirculo) {
    // idioma sets the device's language and mostrar carries its own note names, so the two must be
    // chosen to match in each case.
    struct Caso {
        const char* nombre;
        const char* idioma;
        int modo, cuerdas;
        bool zurdo;
        QSize tamano;
        double ratio;
        std::function<void(MastilDudavuraView&, const guitarra::Dudavura&)> mostrar;
    };
    const auto ja = japones(), es = espanol();
    // Open D, D2 A2 D3 F♯3 A3 D4; and a seven-string tuning of sharps, C♯4 … G♯1.
    const auto reAbierto = afinacion({{2, 4}, {9, 3}, {6, 3}, {2, 3}, {9, 2}, {2, 2}});
    const auto sostenidos = afinacion({{1, 4}, {8, 3}, {4, 3}, {11, 2}, {6, 2}, {1, 2}, {8, 1}});
    // These makers return closures that copy the tuning and the names. The closures run later,
    // from the table of cases, when the maker's parameters are gone.
    const auto enAfinador = [](std::shared_ptr<modelo::Afinaciones> a, modelo::ListaNombresNotas n) {
        return [=](MastilDudavuraView& v, const guitarra::Dudavura&) {
            v.mostrarAfinacionEnAfinador(*a, 3, n, nullptr);
        };
    };
    const auto enEditor = [](std::shared_ptr<modelo::Afinaciones> a, modelo::ListaNombresNotas n) {
        return [=](MastilDudavuraView& v, const guitarra::Dudavura&) { v.mostrarAfinacion(*a, 0, n); };
    };
    // A major (F♯, G♯, C♯), E♭ major (B♭, E♭, A♭) and G♯ harmonic minor with its F♯♯.
    const auto laMayor = [](modelo::ListaNombresNotas n) {
        return escala({{0, "1"}, {2, "2"}, {4, "3"}, {5, "4"}, {7, "5"}, {9, "6"}, {11, "7"}}, 9, n, 1,
                      false);
    };
    // The 0 asks for flats where the A major scale passes 1 for sharps.
    const auto miBemolMayor = [](modelo::ListaNombresNotas n) {
        return escala({{0, "1"}, {2, "2"}, {4, "3"}, {5, "4"}, {7, "5"}, {9, "6"}, {11, "7"}}, 3, n, 0,
                      false);
    };
    // The seventh degree is 11 semitones above 8, so 19, or pitch 7. It sounds as G but is spelled
    // F♯♯ when double sharps are allowed, which gives the widest name here: Fa♯♯.
    const auto solSostenidoMenorArmonica = [](modelo::ListaNombresNotas n) {
        return escala({{0, "1"},
                       {2, "2"},
                       {3,
                        "\u266D"
                        "3"},
                       {5, "4"},
                       {7, "5"},
                       {8,
                        "\u266D"
                        "6"},
                       {11, "7"}},
                      8, n, 1, true);
    };
    // Every note of the scale on the neck, those of frets 4 to 8 as the position.
    const auto enEscala = [](std::shared_ptr<modelo::Escalas> e, int etiquetas, int tonica,
                             modelo::ListaNombresNotas n) {
        return [=](MastilDudavuraView& v, const guitarra::Dudavura& g) {
            const auto notas = [&](int lo, int hi) {
                // Starting from the empty pattern leaves the places outside the scale or the fret
                // range unset. Mind the argument order below: the guitar takes fret then string,
                // while the pattern takes string then fret.
                auto p = std::make_shared<PatronCuerdasTrastes>(PatronCuerdasTrastes::vacio());
                for (int s = 0; s < g.numeroCuerdas(); ++s)
                    for (int f = lo; f <= hi; ++f)
                        if (const int nota = g.obtenerNotaEnTraste(f, s); e->notaExisteEnEscala(nota))
                            p->fijar(s, f, nota);
                return p;
            };
            v.mostrarPosicionEscala(notas(0, 24), notas(4, 8), etiquetas, e, n, tonica, false, false, true);
        };
    };
    const auto enArpegio = [](int etiquetas, modelo::ListaNombresNotas n) {
        return [=](MastilDudavuraView& v, const guitarra::Dudavura& g) {
            auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(g, {0, 4, 7}, 6));
            v.mostrarPosicionArpegio(todas, nullptr, etiquetas, acordeMayor(6, n), nullptr, n, 6, false,
                                     false, true);
        };
    };
    // Static because the closures below pass its address to the view and don't hold a copy. The F
    // shape moved to fret 2 sounds F♯, matching root 6 of the chord it is shown with.
    static const RegistroPosicionAcorde faSostenido = comun::faMayorCejilla(2);
    const auto enAcorde = [](int etiquetas, modelo::ListaNombresNotas n) {
        return [=](MastilDudavuraView& v, const guitarra::Dudavura&) {
            v.mostrarPosicionAcorde(&faSostenido, etiquetas, acordeMayor(6, n), nullptr, n, false, false,
                                    true);
        };
    };
    const QSize grande{340, 640}, telefono{667, 220};
    const std::vector<Caso> casos = {
        {"tuner, Japanese, open D", "ja", modoMastilAfinador, 6, false, grande, 2.25,
         enAfinador(reAbierto, ja)},
        {"tuner, Japanese, open D, left hand", "ja", modoMastilAfinador, 6, true, grande, 2.25,
         enAfinador(reAbierto, ja)},
        {"tuner, Spanish, seven strings", "es", modoMastilAfinador, 7, false, grande, 2.25,
         enAfinador(sostenidos, es)},
        {"tuning editor, Japanese, seven strings, left hand",
         "ja",
         modoMastilEdicionAfinacion,
         7,
         true,
         {420, 900},
         3.25,
         enEditor(sostenidos, ja)},
        {"tuning editor, Spanish, open D",
         "es",
         modoMastilEdicionAfinacion,
         6,
         false,
         {420, 900},
         3.25,
         enEditor(reAbierto, es)},
        {"scale, Japanese, A major, seven strings", "ja", modoMastilPosicionEscala, 7, false, telefono, 2.0,
         enEscala(laMayor(ja), modoNotas, 9, ja)},
        {"scale, Japanese, E flat major, left hand", "ja", modoMastilPosicionEscala, 6, true, telefono, 2.0,
         enEscala(miBemolMayor(ja), modoNotas, 3, ja)},
        {"scale, Spanish, G sharp harmonic minor, double sharp, seven strings", "es",
         modoMastilPosicionEscala, 7, true, telefono, 2.0,
         enEscala(solSostenidoMenorArmonica(es), modoNotas, 8, es)},
        {"scale, Spanish, intervals", "es", modoMastilPosicionEscala, 7, false, telefono, 2.0,
         enEscala(solSostenidoMenorArmonica(es), modoIntervalos, 8, es)},
        {"arpeggio, Japanese, F sharp major", "ja", modoMastilPosicionArpegio, 6, false, telefono, 2.2,
         enArpegio(modoNotas, ja)},
        {"arpeggio, Spanish, F sharp major, seven strings", "es", modoMastilPosicionArpegio, 7, true,
         telefono, 2.2, enArpegio(modoNotas, es)},
        {"chord, Japanese, F sharp barre, notes", "ja", modoMastilPosicionAcorde, 6, false, telefono, 2.2,
         enAcorde(modoNotas, ja)},
        {"chord, Spanish, F sharp barre, notes, seven strings, left hand", "es", modoMastilPosicionAcorde, 7,
         true, telefono, 2.2, enAcorde(modoNotas, es)},
        {"chord, Japanese, intervals", "ja", modoMastilPosicionAcorde, 6, false, telefono, 2.2,
         enAcorde(modoIntervalos, ja)},
        {"chord, Spanish, fingers", "es", modoMastilPosicionAcorde, 6, false, telefono, 2.2,
         enAcorde(modoDedos, es)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The language is put in place before the view is prepared and stays until the end of this
        // pass, so building, showing and measuring happen under the same language.
        ui::Dispositivo d = ui::Dispositivo::telefono();
        d.idiomaPreferido = c.idioma;
        comun::DispositivoTemporal idioma(d);
        preparar(c.modo, c.cuerdas, 0, c.zurdo, c.tamano, c.ratio);
        c.mostrar(*vista, *guitarra);
        const std::vector<Etiqueta> etiquetas = etiquetasVisibles(*vista);
        // With no labels the loop below would check nothing and the case would pass. A failed
        // ASSERT leaves the whole test, so later cases don't run.
        ASSERT_FALSE(etiquetas.empty());
        const std::vector<const ElementoCirculo*> circulos = circulosVisibles(*vista);
        // Boxes of the names already checked in this case. Comparing each new name with the
        // earlier ones covers each pair once.
        std::vector<QRectF> cajas;
        int fallos = 0;
        for (const Etiqueta& e : etiquetas) {
            const QString nombre = e.texto->texto();
            SCOPED_TRACE(nombre.toStdString());
            const std::vector<QPointF> puntos = tinta(*e.texto);
            // A label that painted nothing would have no ink outside its circle and a null box,
            // and so would pass the checks that follow.
            ASSERT_FALSE(puntos.empty());
            EXPECT_GE(e.texto->tamanoFuente(), 7);
            // Inside the border (one point wide) of its own circle.
            const QPainterPath propio = forma(*e.circulo, 1);
            // Each point outside adds one, so a single half-point sample past the border is enough
            // to fail.
            int fuera = 0;
            for (const QPointF& p : puntos)
                fuera += !propio.contains(p);
            EXPECT_EQ(fuera, 0) << "ink past its circle";
            const QRectF t = caja(puntos);
            // Circles that cover this one's centre are left out, because ink inside its own circle
            // must also lie over them. This happens where two pieces share a place or a barre's
            // capsule spans the note.
            for (const ElementoCirculo* otro : circulos)
                if (otro != e.circulo && !forma(*otro).contains(e.circulo->marco().center())) {
                    EXPECT_FALSE(forma(*otro).intersects(t))
                        << "ink over the circle at " << otro->marco().center().x() << ","
                        << otro->marco().center().y();
                }
            // The boxes may share an edge, since QRectF counts only a real overlap as
            // intersecting. The new box is added after this loop, or it would be compared with
            // itself.
            for (const QRectF& previa : cajas)
                EXPECT_FALSE(previa.intersects(t)) << "ink over another name";
            cajas.push_back(t);
            fallos += fuera > 0;
        }
        // The picture is saved for ink past its own circle, not for the other failures. It must be
        // taken before the next pass prepares the view again. Spaces in the case's name become
        // underscores, and ADD_FAILURE lets the remaining cases run.
        if (fallos > 0) {
            const QString ruta =
                QDir::temp().filePath(QStringLiteral("nombres-en-circulos-%1.png")
                                          .arg(QString::fromLatin1(c.nombre).replace(' ', '_')));
            vista->grab().save(ruta);
            ADD_FAILURE() << fallos << " names overflow; picture: " << ruta.toStdString();
        }
    }
}

// A tuning's name keeps its octave where the name and the octave fit together at a size still read.
TEST_F(NombresEnCirculos, LaOctavaSeQuedaCuandoCabe) {
    for (const char* idioma : {"ja", "es", "en"}) {
        SCOPED_TRACE(idioma);
        ui::Dispositivo d = ui::Dispositivo::telefono();
        d.idiomaPreferido = idioma;
        comun::DispositivoTemporal temporal(d);
        const auto n = std::string(idioma) == "ja"   ? japones()
                       : std::string(idioma) == "es" ? espanol()
                                                     : notas;
        preparar(modoMastilAfinador, 6, 0, false, {340, 640}, 2.25);
        vista->mostrarAfinacionEnAfinador(*afinacion({{2, 4}, {9, 3}, {6, 3}, {2, 3}, {9, 2}, {2, 2}}), 0, n,
                                          nullptr);
        // The octaves of the tuning above, in the same order from the first string: D4, A3, F♯3,
        // D3, A2, D2.
        const int octavas[6] = {4, 3, 3, 3, 2, 2};
        for (int s = 0; s < 6; ++s) {
            const auto& tramos = vista->textoAfinacion(s)->tramos();
            // The count must hold before the second run is read. Two runs also mean that the sharp
            // of F♯3 shares the first run with its letter, leaving the second for the octave
            // alone.
            ASSERT_EQ(tramos.size(), 2u) << s;
            EXPECT_EQ(tramos[1].texto, QString::number(octavas[s])) << s;
        }
        // A name that fits keeps the size of its language.
        EXPECT_EQ(vista->textoAfinacion(0)->tamanoFuente(), std::string(idioma) == "en" ? 18 : 13);
    }
}

}  // namespace

}  // namespace vistas
