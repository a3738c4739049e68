#include <gtest/gtest.h>

#include <cmath>

#include "comun/FixturaMastil.h"
#include "vistas/mastil/GeometriaMastil.h"

namespace vistas {

namespace {

std::array<float, 26> milimetros() {
    auto d = comun::crearDudavura();
    std::array<float, 26> mm{};
    for (int i = 0; i < 26; ++i)
        mm[i] = d->obtenerCoordenadaTraste(i);
    return mm;
}

// The first fret placed by the 40-point rule rather than by the instrument (natural[n] is the
// instrument's value); from there on every value lies exactly 40 after the one before.
int inicioRegla40(const std::array<double, 26>& v, const std::array<double, 26>& natural) {
    int desde = 25;
    for (int n = 1; n <= 24; ++n)
        if (v[n] != natural[n]) {
            desde = n;
            break;
        }
    for (int n = desde; n <= 24; ++n)
        EXPECT_EQ(v[n] - v[n - 1], 40) << n;
    return desde;
}

std::array<double, 26> naturales(const std::array<float, 26>& mm, double r, bool centros) {
    std::array<double, 26> v{};
    for (int n = 1; n < 26; ++n)
        v[n] = std::floor(76 + (centros ? mm[n - 1] + (mm[n] - mm[n - 1]) * 0.5 : mm[n]) * r);
    return v;
}

TEST(GeometriaMastil, AlambresYCentrosConLaReglaDeLos40Puntos) {
    const auto mm = milimetros();
    const auto g20 = GeometriaMastil::calcular(mm, 2.0, false, 6);
    EXPECT_EQ(g20.x[11], 685);
    EXPECT_EQ(inicioRegla40(g20.x, naturales(mm, 2.0, false)), 12);
    EXPECT_EQ(g20.x[24], 1205);
    EXPECT_EQ(g20.contentSize(), QSizeF(1215, 200));
    std::array<double, 26> c20{};
    std::copy_n(g20.c.begin(), 26, c20.begin());
    EXPECT_EQ(inicioRegla40(c20, naturales(mm, 2.0, true)), 13);

    const auto g22 = GeometriaMastil::calcular(mm, 2.2, false, 6);
    EXPECT_EQ(inicioRegla40(g22.x, naturales(mm, 2.2, false)), 14);
    std::array<double, 26> c22{};
    std::copy_n(g22.c.begin(), 26, c22.begin());
    EXPECT_EQ(inicioRegla40(c22, naturales(mm, 2.2, true)), 14);
    EXPECT_EQ(g22.x[24], 1268);

    // Unset ratio draws with 3.25 points per millimetre; fret 0 sits in the open zone's middle.
    const auto g0 = GeometriaMastil::calcular(mm, 0, false, 6);
    EXPECT_EQ(g0.ratio, 3.25);
    EXPECT_EQ(g0.x[1], std::floor(76 + mm[1] * 3.25));
    EXPECT_EQ(g0.x[0], 30);
    EXPECT_EQ(g0.c[0], 30);
    // Past the instrument's last wire the centre continues the 40-point rule.
    EXPECT_EQ(g20.c[26], g20.c[25] + 40);
}

// The ratio that fills a frame: the neck's own where it is as long or longer, else the largest whose
// neck (wire 24 and its margin) still ends within the frame, up to a point short of it; with no fret
// coordinates nothing grows, so the ratio stays.
TEST(GeometriaMastil, ElRatioQueLlenaUnMarco) {
    const auto mm = milimetros();
    for (double largo : {900.0, 1278.0})
        EXPECT_EQ(GeometriaMastil::ratioQueLlena(mm, 2.2, false, 6, largo), 2.2) << largo;
    for (double largo : {1279.0, 1600.0, 2500.0, 3660.0}) {
        const double r = GeometriaMastil::ratioQueLlena(mm, 2.2, false, 6, largo);
        EXPECT_GT(r, 2.2) << largo;
        const double ancho = GeometriaMastil::calcular(mm, r, false, 6).contentSize().width();
        EXPECT_LE(ancho, largo);
        EXPECT_GT(ancho, largo - 2) << largo;
    }
    EXPECT_EQ(GeometriaMastil::ratioQueLlena({}, 2.2, false, 6, 3000), 2.2);
}

TEST(GeometriaMastil, ElCapoTerminaDosPuntosAntesDeSuAlambre) {
    const auto g = GeometriaMastil::calcular(milimetros(), 2.0, false, 6);
    for (int n : {1, 3, 11, 12, 20, 24})
        EXPECT_EQ(g.capoEnTraste(n), g.x[n] - 40) << n;  // 38 + 2 on the standard neck
    EXPECT_EQ(g.capoEnTraste(0), 30);
    const auto gg = GeometriaMastil::calcular(milimetros(), 2.25, true, 6);
    EXPECT_EQ(gg.capoEnTraste(5), gg.x[5] - 59);
}

TEST(GeometriaMastil, CentrosYBandasDeLasCuerdas) {
    struct Caso {
        int cuerdas;
        bool grande;
        double paso, banda;
    };
    for (const Caso& c : {Caso{4, false, 56, 50}, Caso{6, false, 34, 33}, Caso{7, false, 28, 28},
                          Caso{6, true, 51, 50}, Caso{7, true, 42, 42}}) {
        const auto g = GeometriaMastil::calcular(milimetros(), 2.2, c.grande, c.cuerdas);
        const double borde = c.grande ? 22.5 : 15;
        EXPECT_EQ(g.anchoCuerdaView, c.banda) << c.cuerdas;
        for (int i = 0; i < c.cuerdas; ++i)
            EXPECT_EQ(g.centroCuerda(i, 10), 10 + borde + c.paso * i) << c.cuerdas << " " << i;
    }
    // No spacing without two strings: nothing is divided and no string is drawn.
    for (int n : {0, 1}) {
        const auto g = GeometriaMastil::calcular(milimetros(), 2.2, false, n);
        EXPECT_FALSE(g.tieneCuerdas());
        EXPECT_TRUE(std::isfinite(g.centroCuerda(0, 0)));
        EXPECT_TRUE(std::isfinite(g.anchoCuerdaView));
    }
    EXPECT_EQ(GeometriaMastil::calcular(milimetros(), 2.2, false, 8).numeroCuerdas, 7);
}

TEST(GeometriaMastil, TrasteBajoUnPunto) {
    const auto g = GeometriaMastil::calcular(milimetros(), 2.2, false, 6);
    EXPECT_EQ(g.trasteEnX(0), 0);
    EXPECT_EQ(g.trasteEnX(65), 0);  // on the nut
    EXPECT_EQ(g.trasteEnX(76), 0);  // the nut's far edge
    EXPECT_EQ(g.trasteEnX(77), 1);
    for (int n = 2; n <= 24; ++n) {
        EXPECT_EQ(g.trasteEnX(g.x[n - 1]), n) << n;
        EXPECT_EQ(g.trasteEnX(g.x[n] - 0.5), n) << n;
    }
    EXPECT_EQ(g.trasteEnX(g.x[24]), 24);
    EXPECT_EQ(g.trasteEnX(5000), 24);
}

bool esIdentidad(const QTransform& t) {
    return std::abs(t.m11() - 1) < 1e-9 && std::abs(t.m12()) < 1e-9 && std::abs(t.m21()) < 1e-9 &&
           std::abs(t.m22() - 1) < 1e-9;
}

TEST(GeometriaMastil, TransformacionesDeManoYCuelloYTextosDerechos) {
    struct Caso {
        bool zurdo, grande;
        QPointF alLargo, aLoAncho;  // where the neck's x and y axes point on screen
    };
    for (const Caso& c : {Caso{false, false, {1, 0}, {0, 1}}, Caso{true, false, {-1, 0}, {0, 1}},
                          Caso{false, true, {0, 1}, {-1, 0}}, Caso{true, true, {0, 1}, {1, 0}}}) {
        const QTransform v = GeometriaMastil::transformacionVista(c.zurdo, c.grande);
        const QPointF x = v.map(QPointF(1, 0)), y = v.map(QPointF(0, 1));
        EXPECT_NEAR(x.x(), c.alLargo.x(), 1e-9);
        EXPECT_NEAR(x.y(), c.alLargo.y(), 1e-9);
        EXPECT_NEAR(y.x(), c.aLoAncho.x(), 1e-9);
        EXPECT_NEAR(y.y(), c.aLoAncho.y(), 1e-9);
        // Label first, then the view: the composite must leave text as it was drawn.
        const QTransform etiqueta = c.grande ? GeometriaMastil::transformacionEtiquetaGirada(c.zurdo)
                                             : GeometriaMastil::transformacionEtiquetaNota(c.zurdo);
        EXPECT_TRUE(esIdentidad(etiqueta * v)) << c.zurdo << c.grande;
    }
}

TEST(GeometriaMastil, DestinosDeDesplazamiento) {
    const auto g = GeometriaMastil::calcular(milimetros(), 2.2, false, 6);
    const double W = g.contentSize().width();
    auto vista = [&](double ox, double w = 667) { return GeometriaMastil::Vista{ox, w, W, 14}; };
    struct Caso {
        const char* nombre;
        int i, h;
        bool abierto;
        double ox;
        std::optional<double> esperado;
    };
    for (const Caso& k : std::initializer_list<Caso>{
             {"left of the view: the fret before", 5, 8, false, 400, g.c[4]},
             {"from fret 0 with an open string", 0, 3, true, 200, 0.0},
             {"from fret 0 without one: past the open zone", 0, 3, false, 200, 60.0},
             {"right of the view: the span centred", 12, 15, false, 0,
              g.c[12] - std::floor(667 * 0.5) + std::floor((g.c[15] - g.c[12]) * 0.5)},
             {"in view near the start: past the open zone", 1, 3, false, 10, 60.0},
             {"in view", 5, 8, false, 300, std::nullopt},
         }) {
        EXPECT_EQ(g.desplazamientoAcordeOArpegio(k.i, k.h, k.abierto, vista(k.ox)), k.esperado) << k.nombre;
    }
    // Centring never passes the end.
    EXPECT_EQ(g.desplazamientoAcordeOArpegio(22, 24, false, vista(0)), W - 667);

    // Scales: from fret 0 to the start; wide positions to the wire before them.
    EXPECT_EQ(g.desplazamientoEscala(0, 3, true, vista(500)), 0.0);
    EXPECT_EQ(g.desplazamientoEscala(5, 8, false, vista(500)), g.c[4]);
    const double borde = g.c[3] - (g.c[3] - g.c[2]) * 0.5;
    EXPECT_EQ(g.desplazamientoEscala(3, 20, false, vista(500)), borde);
    EXPECT_EQ(g.desplazamientoEscala(12, 15, false, vista(0)),
              g.c[12] - std::floor(667 * 0.5) + std::floor((g.c[15] - g.c[12]) * 0.5));

    // A window wider than the neck never scrolls.
    for (double ox : {0.0, 50.0}) {
        EXPECT_EQ(g.desplazamientoAcordeOArpegio(20, 24, false, vista(ox, 1400)).value_or(0), 0.0);
        EXPECT_EQ(g.desplazamientoEscala(20, 24, false, vista(ox, 1400)).value_or(0), 0.0);
        EXPECT_EQ(g.desplazamientoBusqueda(24, vista(ox, 1400)).value_or(0), 0.0);
    }

    // A chord-search tap: back to the fret before, or its wire at the right edge.
    EXPECT_EQ(g.desplazamientoBusqueda(3, vista(400)), g.c[2]);
    EXPECT_EQ(g.desplazamientoBusqueda(0, vista(400)), 0.0);
    EXPECT_EQ(g.desplazamientoBusqueda(15, vista(0)), g.x[15] - 667);
    EXPECT_EQ(g.desplazamientoBusqueda(5, vista(0)), std::nullopt);
}

}  // namespace

}  // namespace vistas
