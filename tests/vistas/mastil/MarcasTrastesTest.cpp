// The fret markers and what lies over them: a marker never sits under a string, a note hides the
// marker it covers instead of leaving half a number, and a note outside the position stays readable.
#include <QGraphicsEllipseItem>
#include <QImage>

#include <cmath>
#include <functional>
#include <string>

#include "vistas/PruebaMastil.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoCuerda.h"
#include "vistas/mastil/ElementoTexto.h"

using guitarra::PatronCuerdasTrastes;
using guitarra::RegistroPosicionAcorde;

namespace vistas {

namespace {

using Marcas = PruebaMastil;

// C major over the whole neck, or only within frets lo..hi.
std::shared_ptr<PatronCuerdasTrastes> doMayor(const guitarra::Dudavura& d, int lo = -1, int hi = -1) {
    return std::make_shared<PatronCuerdasTrastes>(lo < 0
                                                      ? comun::patron(d, {0, 2, 4, 5, 7, 9, 11}, 0)
                                                      : comun::patron(d, {0, 2, 4, 5, 7, 9, 11}, 0, lo, hi));
}

// Every note piece the view may show, of every family, with its frame.
std::vector<const ElementoCirculo*> piezasNotas(const MastilDudavuraView& v) {
    std::vector<const ElementoCirculo*> r;
    for (int s = 0; s < 7; ++s) {
        for (const ElementoCirculo* c :
             {v.circuloAcorde(s), v.tonicaAcorde(s), v.circuloAfinacion(s), v.anilloAfinacion(s)})
            if (c)
                r.push_back(c);
        for (int f = 0; f < 25; ++f)
            for (const ElementoCirculo* c : {v.circuloArpegioOEscala(s, f), v.tonicaArpegioOEscala(s, f)})
                if (c)
                    r.push_back(c);
    }
    return r;
}

double luminancia(QRgb p) {
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

}  // namespace

TEST_F(Marcas, NingunaMarcaBajoUnaCuerdaNiAMediasBajoUnaNota) {
    struct Caso {
        const char* nombre;
        int modo, cuerdas;
        bool zurdo;
        QSize tamano;
        double ratio;
        std::function<void(MastilDudavuraView&, guitarra::Dudavura&)> mostrar;
    };
    static const RegistroPosicionAcorde doAbierto = comun::doMayorAbierto();
    static const RegistroPosicionAcorde laCejilla = comun::faMayorCejilla(5);
    const auto escala = [this](int lo, int hi) {
        return [=, this](MastilDudavuraView& v, guitarra::Dudavura& d) {
            v.mostrarPosicionEscala(doMayor(d), doMayor(d, lo, hi), modoNotas, comun::escalaMayor(0), notas,
                                    0, false, false, true);
        };
    };
    const auto afinacion = [this](int cuerdas) {
        return [=, this](MastilDudavuraView& v, guitarra::Dudavura&) {
            v.mostrarAfinacion(*comun::afinacionEstandar(cuerdas), 0, notas);
        };
    };
    const std::vector<Caso> casos = {
        {"scale, six strings", modoMastilPosicionEscala, 6, false, {667, 220}, 2.2, escala(7, 10)},
        {"scale, seven strings, left hand", modoMastilPosicionEscala, 7, true, {667, 220}, 2.0, escala(0, 3)},
        {"open chord",
         modoMastilPosicionAcorde,
         6,
         false,
         {667, 220},
         2.2,
         [this](MastilDudavuraView& v, guitarra::Dudavura&) {
             v.mostrarPosicionAcorde(&doAbierto, modoNotas, comun::acordeMayor(0), nullptr, notas, false,
                                     false, true);
         }},
        {"barre chord at fret 5",
         modoMastilPosicionAcorde,
         6,
         false,
         {667, 220},
         2.2,
         [this](MastilDudavuraView& v, guitarra::Dudavura&) {
             v.mostrarPosicionAcorde(&laCejilla, modoDedos, comun::acordeMayor(9), nullptr, notas, false,
                                     false, true);
         }},
        {"tuning editor, seven strings", modoMastilEdicionAfinacion, 7, true, {420, 900}, 3.25, afinacion(7)},
        {"tuner, six strings", modoMastilAfinador, 6, false, {340, 640}, 2.25, afinacion(6)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        preparar(c.modo, c.cuerdas, 0, c.zurdo, c.tamano, c.ratio);
        c.mostrar(*vista, *guitarra);
        for (int i = 0; i < 10; ++i) {
            const QGraphicsEllipseItem* punto = vista->circuloTraste(i);
            const ElementoTexto* numero = vista->numeroTraste(i);
            ASSERT_TRUE(punto && numero);
            EXPECT_EQ(numero->isVisible(), punto->isVisible()) << "marker " << i;
            const QRectF marca = punto->rect();
            for (int s = 0; s < c.cuerdas; ++s)
                EXPECT_GE(std::abs(vista->obtenerCoordenadaCentroCuerda(s) - marca.center().y()),
                          marca.height() / 2)
                    << "string " << s << " runs through marker " << i;
            // A marker is hidden exactly when a shown note lies over some of it.
            bool cubierta = false;
            for (const ElementoCirculo* nota : piezasNotas(*vista))
                cubierta =
                    cubierta || (nota->isVisible() && nota->opacity() > 0 && nota->marco().intersects(marca));
            EXPECT_EQ(punto->isVisible(), !cubierta)
                << "marker " << i << " (fret " << numero->texto().toStdString() << ")"
                << (cubierta ? " shows under a note" : " is hidden with no note over it");
        }
    }
}

TEST_F(Marcas, UnaNotaFueraDeLaPosicionSeLeeSobreElMastilYSuMarca) {
    preparar(modoMastilPosicionEscala, 6, 0, false, {667, 220}, 2.2);
    auto todas = doMayor(*guitarra);
    auto pos = doMayor(*guitarra, 7, 10);
    vista->mostrarPosicionEscala(todas, pos, modoNotas, comun::escalaMayor(0), notas, 0, false, false, true);
    // Frets 8 to 14 in view: the position's end and the notes over the fret-12 markers.
    vista->setContentOffset({vista->obtenerCoordenadaCentroTraste(8) - 40, 0}, false);
    struct Caso {
        int cuerda, traste;
        const char* nota;
    };
    // B and A over the fret-12 markers, the C of fret 13 (a root), and D beside them.
    for (const Caso& c : {Caso{1, 12, "B"}, Caso{4, 12, "A"}, Caso{1, 13, "C"}, Caso{3, 12, "D"}}) {
        SCOPED_TRACE(std::string(c.nota) + " on string " + std::to_string(c.cuerda));
        ElementoTexto* etiqueta = vista->textoArpegioOEscala(c.cuerda, c.traste);
        const ElementoCirculo* circulo = vista->circuloArpegioOEscala(c.cuerda, c.traste);
        ASSERT_EQ(etiqueta->texto(), QString::fromLatin1(c.nota));
        ASSERT_EQ(pos->nota(c.cuerda, c.traste), -1);  // outside the position: faded
        ASSERT_GT(circulo->opacity(), 0);
        // A faded note keeps a look of its own.
        EXPECT_NE(circulo->colorFondo(), vista->circuloArpegioOEscala(1, 8)->colorFondo());

        // The letter's ink: the picture with the label against the same picture without it.
        const QImage con = vista->grab().toImage();
        etiqueta->setVisible(false);
        const QImage sin = vista->grab().toImage();
        etiqueta->setVisible(true);
        const double dpr = con.devicePixelRatio();
        const QPointF centro = vista->mapearAWidget(circulo->marco().center()) * dpr;
        const double r = (vista->radius() - 3) * dpr;
        double mayor = 0;
        for (int y = int(centro.y() - r); y <= int(centro.y() + r); ++y)
            for (int x = int(centro.x() - r); x <= int(centro.x() + r); ++x)
                if (std::hypot(x - centro.x(), y - centro.y()) <= r && con.valid(x, y))
                    mayor =
                        std::max(mayor, std::abs(luminancia(con.pixel(x, y)) - luminancia(sin.pixel(x, y))));
        EXPECT_GE(mayor, 80) << "the letter hardly stands out from its disc";
    }
}

}  // namespace vistas
