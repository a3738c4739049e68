#include "plataforma/animacion/AnimacionMuelle.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/ui/ReenviadorPan.h"
#include "vistas/PruebaMastil.h"

namespace vistas {

namespace {

class Desplazamiento : public PruebaMastil {
  protected:
    void SetUp() override { preparar(modoMastilPosicionEscala); }
    double ox() const { return vista->contentOffset().x(); }
    double maximo() const { return vista->contentSize().width() - 667; }
    QStringList claves() const { return animacion::Animador::claves(vista.get()); }
    // A horizontal finger motion of `dx` points in `pasos` steps of 10 ms, in widget coordinates.
    void deslizar(double dx, int pasos = 10, double ms = 0, bool soltar = true, double reposoMs = 0) {
        std::vector<QPointF> p;
        for (int i = 0; i <= pasos; ++i)
            p.push_back({300 + dx * i / pasos, 100});
        arrastrarEnWidget(*vista, p, ms, 10, false);
        if (soltar)
            vista->gestoPan()->soltar(vista->mapToGlobal(p.back()), ms + 10 * pasos + reposoMs);
    }
};

TEST_F(Desplazamiento, ElCuelloSigueAlDedoYResistePasadoUnExtremo) {
    EXPECT_EQ(maximo(), 1278 - 667);
    vista->setContentOffset({300, 0}, false);
    deslizar(-100, 10, 0, false);
    EXPECT_EQ(ox(), 400);
    vista->gestoPan()->cancelar();
    reloj.avanzar(3000, 16);

    vista->setContentOffset({0, 0}, false);
    deslizar(100, 10, 10000, false);
    EXPECT_EQ(ox(), -50);
    vista->gestoPan()->cancelar();
    reloj.avanzar(3000, 16);

    vista->setContentOffset({maximo(), 0}, false);
    deslizar(-100, 10, 20000, false);
    EXPECT_EQ(ox(), maximo() + 50);
}

TEST_F(Desplazamiento, UnLanzamientoHaciaElInicioReboteYTerminaEnCero) {
    vista->setContentOffset({200, 0}, false);
    deslizar(60, 3);  // 2000 points per second to the right: the neck moves towards its start
    EXPECT_EQ(ox(), 140);
    ASSERT_EQ(claves(), QStringList{"decelerate"});
    auto* decae = animacion::Animador::buscar(vista.get(), "decelerate");
    EXPECT_NEAR(decae->velocidadActual().x(), -2000, 1e-6);
    // Wait until the spring takes over at the first value below 0.
    double antes = ox();
    for (int ms = 0; ms < 500 && claves() == QStringList{"decelerate"}; ++ms) {
        antes = ox();
        reloj.avanzar(1);
    }
    ASSERT_EQ(claves(), QStringList{"bounce"});
    EXPECT_GE(antes, 0);
    EXPECT_LT(ox(), 0.0 + 1e-9);
    auto* muelle =
        static_cast<animacion::AnimacionMuelle*>(animacion::Animador::buscar(vista.get(), "bounce"));
    // 140 points of a decay that would run 999 leave 1 - 140 / 999 of the speed.
    EXPECT_NEAR(muelle->velocidadInicial().x(), -2000 * (1 - 140 / 999.0), 5);
    EXPECT_EQ(muelle->destino(), QPointF(0, 0));
    reloj.avanzar(3000, 16);
    EXPECT_TRUE(claves().isEmpty());
    EXPECT_EQ(ox(), 0);
}

TEST_F(Desplazamiento, UnLanzamientoHaciaElFinalTerminaEnElUltimoOrigen) {
    vista->setContentOffset({maximo() - 50, 0}, false);
    deslizar(-300);
    reloj.avanzar(5000, 8);
    EXPECT_TRUE(claves().isEmpty());
    EXPECT_EQ(ox(), maximo());
}

TEST_F(Desplazamiento, SoltarQuietoPasadoElExtremoVuelve) {
    vista->setContentOffset({maximo(), 0}, false);
    deslizar(-80, 10, 0, true, 500);  // the finger rests before lifting: no velocity left
    EXPECT_EQ(claves(), QStringList{"bounce"});
    reloj.avanzar(3000, 16);
    EXPECT_EQ(ox(), maximo());
}

TEST_F(Desplazamiento, UnaPanNuevaDetieneLaInercia) {
    vista->setContentOffset({300, 0}, false);
    deslizar(-200);
    reloj.avanzar(50);
    ASSERT_EQ(claves(), QStringList{"decelerate"});
    const double x = ox();
    deslizar(-10, 1, 5000, false);  // the new pan's first event
    EXPECT_TRUE(claves().isEmpty());
    EXPECT_EQ(ox(), x + 10);
    reloj.avanzar(500, 16);
    EXPECT_EQ(ox(), x + 10);
}

TEST_F(Desplazamiento, UnDedoQueSeApoyaDetieneElCuelloAlInstante) {
    vista->setContentOffset({300, 0}, false);
    deslizar(-200);
    reloj.avanzar(50);
    const double x = ox();
    QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_TRUE(claves().isEmpty());
    reloj.avanzar(500, 16);
    EXPECT_EQ(ox(), x);
    QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, QPoint(300, 10));
    EXPECT_EQ(ox(), x);

    // Stopped past an end, the neck goes back once the finger lifts.
    vista->setContentOffset({0, 0}, false);
    deslizar(300, 10, 10000);
    reloj.avanzar(20);
    ASSERT_LT(ox(), 0);
    QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, QPoint(300, 10));
    reloj.avanzar(3000, 16);
    EXPECT_EQ(ox(), 0);
}

TEST_F(Desplazamiento, UnRasgueoVerticalNoMueveElCuello) {
    vista->setContentOffset({200, 0}, false);
    arrastrarEnWidget(*vista, {{300, 20}, {302, 60}, {303, 100}, {304, 140}, {306, 180}});
    EXPECT_TRUE(vista->scrollHorizontal());
    reloj.avanzar(2000, 16);
    EXPECT_EQ(ox(), 200);
}

TEST_F(Desplazamiento, UnaPanQuePasaARasgueoDevuelveElCuelloDondeEmpezo) {
    vista->setContentOffset({200, 0}, false);
    // Horizontal first (scrolls), then vertical (strums), then horizontal again.
    arrastrarEnWidget(*vista, {{300, 100}, {280, 100}, {260, 100}, {260, 150}}, 0, 10, false);
    EXPECT_EQ(ox(), 240);
    EXPECT_FALSE(vista->scrollHorizontal());
    ui::GestoPan& p = *vista->gestoPan();
    for (int i = 1; i <= 12; ++i)
        p.mover(vista->mapToGlobal(QPointF(260 - 20 * i, 200)), 30 + 10 * i);
    EXPECT_EQ(ox(), 200);
    p.soltar(vista->mapToGlobal(QPointF(20, 200)), 150);
    EXPECT_TRUE(vista->scrollHorizontal());
    reloj.avanzar(2000, 16);
    EXPECT_EQ(ox(), 200);
}

TEST_F(Desplazamiento, UnaPanReenviadaAMitadDeCaminoArrastraDesdeDondeEstaElCuello) {
    // A background forwards only mostly horizontal motion: a pan that set off vertically reaches
    // the neck part-way, and the neck then follows the finger from where it stands.
    vista->setContentOffset({300, 0}, false);
    QWidget fondo;
    fondo.resize(400, 400);
    ui::GestoPan pan(&fondo);
    ui::ReenviadorPan reenviador(ui::ReenviadorPan::Direccion::Horizontal);
    reenviador.setPanDelegate(vista.get());
    QObject::connect(&pan, &ui::GestoPan::accion, [&](ui::GestoPan* g) { reenviador.procesar(*g, &fondo); });
    const QPointF p0 = fondo.mapToGlobal(QPointF(200, 50));
    pan.presionar(p0, 0);
    pan.mover(p0 + QPointF(0, 15), 10);
    pan.mover(p0 + QPointF(0, 30), 20);
    pan.mover(p0 + QPointF(-20, 30), 30);
    pan.mover(p0 + QPointF(-60, 30), 40);
    pan.mover(p0 + QPointF(-100, 30), 50);
    ASSERT_GT(ox(), 300);
    const double antes = ox();
    pan.mover(p0 + QPointF(-150, 30), 60);
    EXPECT_EQ(ox(), antes + 50);
    EXPECT_LE(ox(), 300 + 150);
}

TEST_F(Desplazamiento, UnaVentanaQueSeEnsanchaDejaElCuelloDentroDeSusLimites) {
    vista->setContentOffset({maximo(), 0}, false);
    vista->resize(1000, 220);
    EXPECT_EQ(ox(), vista->contentSize().width() - 1000);  // the end of the neck meets the view's edge
    vista->resize(1400, 220);                              // wider than the whole neck
    EXPECT_EQ(ox(), 0);
}

TEST_F(Desplazamiento, CerrarElMastilConUnDedoEncimaEsSeguro) {
    // Hiding a widget cancels its pan; while the neck is being destroyed that cancel must not be
    // delivered to the part of it that is already gone.
    vista->setContentOffset({300, 0}, false);
    deslizar(-100, 10, 0, false);
    ASSERT_EQ(ox(), 400);
    int cancelados = 0;
    QObject::connect(vista->gestoPan(), &ui::GestoPan::accion,
                     [&](ui::GestoPan* g) { cancelados += g->estado() == ui::EstadoGesto::Cancelado; });
    vista.reset();
    EXPECT_EQ(cancelados, 0);
}

TEST_F(Desplazamiento, ElCuelloGrandeNoSeDesplaza) {
    preparar(modoMastilAfinador, 6, 0, false, {340, 640});
    arrastrarEnWidget(*vista, {{100, 300}, {100, 250}, {100, 200}, {100, 150}});
    arrastrarEnWidget(*vista, {{300, 300}, {250, 300}, {200, 300}, {150, 300}}, 1000);
    reloj.avanzar(2000, 16);
    EXPECT_EQ(vista->contentOffset(), QPointF(0, 0));
}

TEST_F(Desplazamiento, UnaVentanaMasAnchaQueElCuelloNoSeMueve) {
    preparar(modoMastilPosicionEscala, 6, 0, false, {1400, 300}, 2.45);
    ASSERT_LT(vista->contentSize().width(), 1400);
    EXPECT_EQ(vista->limiteOrigen(), QPointF(0, 0));
    deslizar(-200);
    reloj.avanzar(3000, 16);
    EXPECT_EQ(ox(), 0);
    vista->setContentOffset({300, 0}, false);
    EXPECT_EQ(ox(), 0);
}

}  // namespace

}  // namespace vistas
