#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>

#include "comun/DispositivoTemporal.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Dispositivo.h"
#include "vistas/PruebaMastil.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoCuerda.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/EstiloMastil.h"

using guitarra::DescripcionAfinacion;
using guitarra::PatronCuerdasTrastes;
using guitarra::RegistroPosicionAcorde;

namespace vistas {

namespace {

QColor kRojo() {
    return {200, 40, 40};
}
QColor kBlancoPuro() {
    return {255, 255, 255};
}

bool leeDerecho(const QGraphicsItem* item, const QGraphicsItem* raiz) {
    const QTransform t = item->transform() * raiz->transform();
    return std::abs(t.m11() - 1) < 1e-9 && std::abs(t.m12()) < 1e-9 && std::abs(t.m21()) < 1e-9 &&
           std::abs(t.m22() - 1) < 1e-9;
}

using Contenido = PruebaMastil;

TEST_F(Contenido, CuerdasVisiblesSegunLaAfinacionYCapo) {
    preparar(modoMastilPosicionAcorde, 6);
    EXPECT_FALSE(vista->cuerda(6)->isVisible());
    EXPECT_FALSE(vista->guiaCuerda(6)->isVisible());
    EXPECT_TRUE(vista->cuerda(5)->isVisible());
    EXPECT_FALSE(vista->capo()->isVisible());
    // A new tuning and a capo, then init again: the seventh string and the capo appear.
    DescripcionAfinacion siete = guitarra->descripcionAfinacion();
    siete.numeroCuerdas = 7;
    siete.arrayCuerdasNotas[6] = 11;
    siete.arrayCuerdasOctavas[6] = 1;
    ASSERT_TRUE(guitarra->afinar(siete));
    guitarra->setCapoEnTraste(3);
    vista->initMastil();
    EXPECT_TRUE(vista->cuerda(6)->isVisible());
    EXPECT_TRUE(vista->guiaCuerda(6)->isVisible());
    EXPECT_TRUE(vista->capo()->isVisible());
    EXPECT_EQ(vista->capo()->pos().x(), vista->obtenerCoordenadaTraste(3) - 40);
    // The string bands follow the new count: floor(200 / 7).
    EXPECT_EQ(vista->cuerda(0)->banda().height(), 28);
}

TEST_F(Contenido, SinDosCuerdasNoHayCuerdas) {
    preparar(modoMastilPosicionAcorde, 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(vista->cuerda(i)->isVisible()) << i;
    tocar(punto(3, 0));
    EXPECT_TRUE(sonadas.empty());
}

TEST_F(Contenido, ElCapoNoSeVeEnElCuelloGrande) {
    preparar(modoMastilAfinador, 6, 2, false, {340, 640});
    EXPECT_FALSE(vista->capo()->isVisible());
}

TEST_F(Contenido, LosNumerosDeTrasteLeenDerechoEnLasCuatroVariantes) {
    for (bool zurdo : {false, true})
        for (int modo : {modoMastilPosicionEscala, modoMastilAfinador}) {
            preparar(modo, 6, 0, zurdo, modo == modoMastilAfinador ? QSize(340, 640) : QSize(667, 220));
            for (int i = 0; i < 10; ++i)
                EXPECT_TRUE(leeDerecho(vista->numeroTraste(i), vista->raiz())) << zurdo << modo << i;
        }
}

TEST_F(Contenido, AcordeConCuerdaMutedaTonicaYEtiquetas) {
    preparar(modoMastilPosicionAcorde);
    const RegistroPosicionAcorde r = comun::doMayorAbierto();
    auto tipo = comun::acordeMayor(0);
    const QString R = QString::fromStdString(tipo->arraySimbolosIntervalosEnTipoDeAcorde()[0]);
    struct Caso {
        int modo;
        std::vector<QString> textos;
        bool tonicaMarcada;
    };
    for (const Caso& c :
         {Caso{modoNotas, {"E", "C", "G", "E", "C"}, true}, Caso{modoIntervalos, {"3", R, "5", "3", R}, true},
          Caso{modoDedos, {"", "1", "", "2", "3"}, false}}) {
        vista->mostrarPosicionAcorde(&r, c.modo, tipo, nullptr, notas, false, false, true);
        EXPECT_DOUBLE_EQ(vista->cuerda(5)->opacity(), 0.2);
        EXPECT_EQ(vista->circuloAcorde(5)->opacity(), 0);
        EXPECT_EQ(vista->tonicaAcorde(5)->opacity(), 0);
        EXPECT_EQ(vista->textoAcorde(5)->opacity(), 0);
        for (int s = 0; s < 5; ++s) {
            EXPECT_EQ(vista->cuerda(s)->opacity(), 1);
            EXPECT_EQ(vista->circuloAcorde(s)->opacity(), 1);
            EXPECT_EQ(vista->textoAcorde(s)->texto(), c.textos[s]) << c.modo << " " << s;
            const bool tonica = r.arrayCuerdasNotas[s] == 0;
            EXPECT_EQ(vista->tonicaAcorde(s)->opacity(), c.tonicaMarcada && tonica ? 1 : 0) << s;
            EXPECT_EQ(vista->textoAcorde(s)->color(), c.tonicaMarcada && tonica ? kRojo() : kBlancoPuro())
                << s;
            const QPointF p = punto(r.arrayCuerdasTrastes[s], s);
            EXPECT_EQ(vista->circuloAcorde(s)->marco(), QRectF(p.x() - 14, p.y() - 14, 28, 28));
        }
    }
    // No chord type at hand (a search before any result): empty labels, no crash.
    vista->mostrarPosicionAcorde(&r, modoNotas, nullptr, nullptr, notas, false, false, true);
    EXPECT_EQ(vista->textoAcorde(1)->texto(), "");
}

// Asked to fill its frame, a neck that would end short of it is drawn at a larger ratio: wire 24
// comes at the frame's end and the board and the strings run to it; a neck longer than its frame,
// or one not asked, keeps its ratio. A chord shown after a resize the hidden view has not heard of
// yet sits on the frets of the new size.
TEST_F(Contenido, UnMastilQueLlenaSuMarcoLlegaAlFinal) {
    preparar(modoMastilPosicionAcorde, 6, 0, false, {1900, 220});
    EXPECT_EQ(vista->contentSize().width(), 1278);
    vista->setLlenarMarco(true);
    vista->initMastil();
    EXPECT_GT(vista->geometria().ratio, 2.2);
    EXPECT_LE(vista->contentSize().width(), 1900);
    EXPECT_GT(vista->contentSize().width(), 1898);
    EXPECT_GE(vista->diapason()->boundingRect().width(), 1900);
    for (int s = 0; s < 6; ++s)
        EXPECT_GE(vista->cuerda(s)->banda().right(), 1900) << s;

    vista->resize(600, 220);
    EXPECT_EQ(vista->geometria().ratio, 2.2);
    EXPECT_EQ(vista->contentSize().width(), 1278);

    vista->hide();
    vista->resize(1500, 220);
    const RegistroPosicionAcorde r = comun::doMayorAbierto();
    vista->mostrarPosicionAcorde(&r, modoNotas, comun::acordeMayor(0), nullptr, notas, false, false, true);
    EXPECT_GT(vista->contentSize().width(), 1498);
    const QPointF p = punto(r.arrayCuerdasTrastes[1], 1);
    EXPECT_EQ(vista->circuloAcorde(1)->marco(), QRectF(p.x() - 14, p.y() - 14, 28, 28));
    vista->show();
    EXPECT_EQ(vista->circuloAcorde(1)->marco(), QRectF(p.x() - 14, p.y() - 14, 28, 28));
    EXPECT_EQ(punto(r.arrayCuerdasTrastes[1], 1), p);

    // A scroll on its way up the neck when the frame grows to hold all of it ends at the start.
    vista->resize(600, 220);
    vista->setContentOffset({500, 0}, true);
    reloj.avanzar(100, 10);
    vista->resize(1900, 220);
    reloj.avanzar(1000, 10);
    EXPECT_EQ(vista->bounds().x(), 0);
}

TEST_F(Contenido, CejillaUnaCapsulaConUnDedoEnMedio) {
    preparar(modoMastilPosicionAcorde);
    const RegistroPosicionAcorde r = comun::faMayorCejilla();
    vista->mostrarPosicionAcorde(&r, modoDedos, comun::acordeMayor(5), nullptr, notas, false, false, true);
    const double x = vista->obtenerCoordenadaCentroTraste(1);
    const double y0 = vista->obtenerCoordenadaCentroCuerda(0), y5 = vista->obtenerCoordenadaCentroCuerda(5);
    EXPECT_EQ(vista->circuloAcorde(0)->marco(), QRectF(x - 14, y0 - 14, 28, y5 - y0 + 28));
    EXPECT_EQ(vista->circuloAcorde(0)->radioEsquina(), 14);
    for (int s : {1, 5}) {
        EXPECT_EQ(vista->circuloAcorde(s)->opacity(), 0) << s;
        EXPECT_EQ(vista->textoAcorde(s)->opacity(), 0) << s;
    }
    // Strings pressed by other fingers keep their own circle.
    EXPECT_EQ(vista->circuloAcorde(2)->opacity(), 1);
    const int S = 15;  // English, radius 14
    EXPECT_EQ(vista->textoAcorde(0)->texto(), "1");
    EXPECT_EQ(vista->textoAcorde(0)->marco().top(), y0 + (y5 - y0 - 3 * S) * 0.5 + std::floor(12.0 * S / 14));
    EXPECT_EQ(vista->textoAcorde(0)->marco().center().x(), x);

    // With note names the barred strings keep their labels over the capsule.
    vista->mostrarPosicionAcorde(&r, modoNotas, comun::acordeMayor(5), nullptr, notas, false, false, true);
    for (int s : {1, 5}) {
        EXPECT_EQ(vista->circuloAcorde(s)->opacity(), 0);
        EXPECT_EQ(vista->textoAcorde(s)->opacity(), 1);
    }
    EXPECT_EQ(vista->textoAcorde(5)->texto(), "F");

    // A flagged row that marks no string changes nothing.
    RegistroPosicionAcorde sinCuerdas = comun::doMayorAbierto();
    sinCuerdas.arrayCejillaEsPosibleEnTrastes[1] = 1;
    vista->mostrarPosicionAcorde(&sinCuerdas, modoDedos, comun::acordeMayor(0), nullptr, notas, false, false,
                                 true);
    EXPECT_EQ(vista->circuloAcorde(1)->marco().height(), 28);
}

TEST_F(Contenido, ElPulgarSoloFueraDeCejillaYEnPosicionValida) {
    preparar(modoMastilPosicionAcorde);
    const QString pulgar = idiomas::localizado(QStringLiteral("SimboloPulgar"));
    RegistroPosicionAcorde r = comun::faMayorCejilla();
    r.arrayDedosEnUsoPorTrasteCuerda[2][4] = 5;  // thumb on fret 3, string 4
    vista->mostrarPosicionAcorde(&r, modoDedos, nullptr, nullptr, notas, false, false, true);
    EXPECT_EQ(vista->textoAcorde(4)->texto(), pulgar);
    r.arrayCejillaSeUsaEnTrastesCuerdas[2][4] = 1;  // a barre cell
    vista->mostrarPosicionAcorde(&r, modoDedos, nullptr, nullptr, notas, false, false, true);
    EXPECT_EQ(vista->textoAcorde(4)->texto(), "");
    r.arrayCejillaSeUsaEnTrastesCuerdas[2][4] = 0;
    r.esValida = 0;  // no fingering is trusted in an invalid position
    vista->mostrarPosicionAcorde(&r, modoDedos, nullptr, nullptr, notas, false, false, true);
    EXPECT_EQ(vista->textoAcorde(4)->texto(), "");
    EXPECT_EQ(vista->textoAcorde(2)->texto(), "");
}

TEST_F(Contenido, UnaNotaEnElTrasteDelCapoSeDibujaJuntoAlCapo) {
    preparar(modoMastilPosicionAcorde, 6, 3);
    const RegistroPosicionAcorde r = comun::faMayorCejilla(3);
    vista->mostrarPosicionAcorde(&r, modoNotas, comun::acordeMayor(7), nullptr, notas, false, false, true);
    const double xCapo = vista->capo()->pos().x();
    EXPECT_EQ(vista->circuloAcorde(1)->marco().center().x(), xCapo - 14 - 2);
    EXPECT_EQ(vista->circuloAcorde(2)->marco().center().x(), vista->obtenerCoordenadaCentroTraste(4));
}

TEST_F(Contenido, EscalaOpacidadesPorPosicionCapoYTonica) {
    preparar(modoMastilPosicionEscala, 6, 2);
    auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 2, 4, 5, 7, 9, 11}, 0));
    auto pos =
        std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 2, 4, 5, 7, 9, 11}, 0, 7, 10));
    vista->mostrarPosicionEscala(todas, pos, modoNotas, comun::escalaMayor(0), notas, 0, false, false, true);
    for (int s = 0; s < 6; ++s)
        for (int f = 0; f < 25; ++f) {
            const int n = todas->nota(s, f);
            // Shown in full in the position, faded (opaque, in duller colours) outside it.
            const bool llena = f >= 2 && pos->nota(s, f) != -1;
            const bool atenuada = !llena && f >= 2 && n != -1;
            const double esperado = llena || atenuada ? 1 : 0;
            EXPECT_DOUBLE_EQ(vista->circuloArpegioOEscala(s, f)->opacity(), esperado) << s << " " << f;
            EXPECT_DOUBLE_EQ(vista->textoArpegioOEscala(s, f)->opacity(), esperado);
            EXPECT_DOUBLE_EQ(vista->tonicaArpegioOEscala(s, f)->opacity(), n == 0 ? esperado : 0);
            if (esperado > 0) {
                EXPECT_EQ(vista->circuloArpegioOEscala(s, f)->colorFondo(),
                          atenuada ? estiloMastil::kRojoAtenuado : kRojo())
                    << s << " " << f;
            }
            if (n == 0) {
                EXPECT_EQ(vista->textoArpegioOEscala(s, f)->color(), kRojo());
            }
        }
    // String 1 fret 8 is G: a position note; string 0 fret 3 is G too, outside it.
    EXPECT_EQ(vista->textoArpegioOEscala(1, 8)->texto(), "G");
    // Without a position (search mode) every playable note is full.
    vista->setModoMastil(modoMastilBusquedaEscala);
    vista->mostrarPosicionEscala(todas, nullptr, modoIntervalos, comun::escalaMayor(0), notas, 0, false,
                                 false, true);
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 3)->opacity(), 1);
    EXPECT_EQ(vista->textoArpegioOEscala(0, 3)->texto(), "5");
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 1)->opacity(), 0);  // below the capo
    // No grid hides the family.
    vista->mostrarPosicionEscala(nullptr, nullptr, modoNotas, nullptr, notas, 0, false, false, true);
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 3)->opacity(), 0);
}

TEST_F(Contenido, ArpegioEnBusquedaSinPosicionYColumna25) {
    preparar(modoMastilBusquedaArpegio);
    auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 4, 7}, 0));
    auto pos = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 4, 7}, 0, 7, 10));
    todas->fijar(0, 25, 0);
    auto p = std::make_shared<PatronCuerdasTrastes>(*todas);
    vista->mostrarPosicionArpegio(p, pos, modoNotas, nullptr, comun::acordeMayor(0), notas, 0, false, false,
                                  true);
    // Mode 4 ignores a position: every note at full opacity, labelled from the search result.
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 1)->opacity(), 0);  // F is not in C major
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 0)->opacity(), 1);  // E
    EXPECT_EQ(vista->textoArpegioOEscala(0, 0)->texto(), "E");
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 25), nullptr);  // column 25 has no layer at all
}

TEST_F(Contenido, TamanosDeEtiqueta) {
    EXPECT_EQ(MastilDudavuraView::tamanoEtiquetaAcorde(14, true), 15);
    EXPECT_EQ(MastilDudavuraView::tamanoEtiquetaArpegioOEscala(14, true), 15);
    EXPECT_EQ(MastilDudavuraView::tamanoEtiquetaAcorde(14, false), 12);
    EXPECT_EQ(MastilDudavuraView::tamanoEtiquetaArpegioOEscala(14, false), 11);
    EXPECT_EQ(MastilDudavuraView::tamanoEtiquetaAcorde(13, false), 11);
    preparar(modoMastilPosicionEscala, 7);
    auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 2, 4, 5, 7, 9, 11}, 0));
    vista->mostrarPosicionEscala(todas, nullptr, modoNotas, comun::escalaMayor(0), notas, 0, false, false,
                                 true);
    EXPECT_EQ(vista->radius(), 13);
    EXPECT_EQ(vista->textoArpegioOEscala(6, 1)->tamanoFuente(), 14);  // 13 x 13 / 12 = 14.08
}

TEST_F(Contenido, SeleccionarModoRedibujaLaUltimaEscalaConSuTonica) {
    preparar(modoMastilPosicionEscala);
    auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 2, 4, 5, 7, 9, 11}, 7));
    vista->mostrarPosicionEscala(todas, nullptr, modoNotas, comun::escalaMayor(7), notas, 7, false, false,
                                 true);
    vista->SeleccionarModo(modoMastilBusquedaEscala);
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 3)->opacity(), 0);  // hidden on the switch
    auto otra = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 3, 7}, 2));
    vista->mostrarPosicionEscala(otra, nullptr, modoNotas, comun::escalaMayor(2), notas, 2, false, false,
                                 true);
    vista->SeleccionarModo(modoMastilPosicionEscala);
    EXPECT_EQ(vista->tonicaEscalaSeleccionada(), 7);
    EXPECT_EQ(vista->escalaEnBusqueda(), nullptr);
    EXPECT_EQ(vista->tonicaArpegioOEscala(0, 3)->opacity(), 1);   // G, the stored tonic
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 2)->opacity(), 1);  // F#: G major, not D minor
    EXPECT_EQ(vista->circuloArpegioOEscala(0, 1)->opacity(), 0);  // F: D minor, not G major
}

TEST_F(Contenido, DesplazaParaMostrarLoQueEnsena) {
    preparar(modoMastilPosicionEscala);
    auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 2, 4, 5, 7, 9, 11}, 0));
    vista->setContentOffset({300, 0}, false);
    auto desde0 =
        std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 2, 4, 5, 7, 9, 11}, 0, 0, 3));
    vista->mostrarPosicionEscala(todas, desde0, modoNotas, comun::escalaMayor(0), notas, 0, false, false,
                                 false);
    EXPECT_EQ(vista->contentOffset().x(), 0);

    vista->setModoMastil(modoMastilPosicionArpegio);
    vista->setContentOffset({400, 0}, false);
    auto arpegio = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 4, 7}, 0));
    auto desde5 = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 4, 7}, 0, 5, 8));
    vista->mostrarPosicionArpegio(arpegio, desde5, modoNotas, comun::acordeMayor(0), nullptr, notas, 0, true,
                                  false, false);
    reloj.avanzar(400, 16);  // the animated scroll
    EXPECT_EQ(vista->contentOffset().x(), vista->obtenerCoordenadaCentroTraste(4));

    // Kept in place when asked, and in the search modes unless after a rotation.
    vista->setContentOffset({400, 0}, false);
    vista->mostrarPosicionArpegio(arpegio, desde5, modoNotas, comun::acordeMayor(0), nullptr, notas, 0, false,
                                  false, true);
    EXPECT_EQ(vista->contentOffset().x(), 400);
    vista->setModoMastil(modoMastilBusquedaArpegio);
    vista->mostrarPosicionArpegio(arpegio, nullptr, modoNotas, nullptr, nullptr, notas, 0, false, false,
                                  false);
    EXPECT_EQ(vista->contentOffset().x(), 400);
    vista->mostrarPosicionArpegio(arpegio, nullptr, modoNotas, nullptr, nullptr, notas, 0, false, true,
                                  false);
    EXPECT_EQ(vista->contentOffset().x(), 0);
}

// A show decides its scroll from where a scroll already on its way will end: the neck up at frets
// 5-8 sliding back to the nut, and the same position shown again meanwhile, ends up at frets 5-8.
TEST_F(Contenido, UnaMuestraDecideDesdeDondeTerminaElDesplazamientoEnCurso) {
    preparar(modoMastilPosicionArpegio);
    auto arpegio = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 4, 7}, 0));
    auto desde5 = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 4, 7}, 0, 5, 8));
    const auto mostrar = [&] {
        vista->mostrarPosicionArpegio(arpegio, desde5, modoNotas, comun::acordeMayor(0), nullptr, notas, 0,
                                      true, false, false);
    };
    mostrar();
    reloj.avanzar(400, 16);
    const double arriba = vista->contentOffset().x();
    ASSERT_GT(arriba, 0);
    for (int ms : {0, 16, 120}) {
        vista->setContentOffset({0, 0}, true);
        reloj.avanzar(ms, 16);
        mostrar();
        reloj.avanzar(400, 16);
        EXPECT_EQ(vista->contentOffset().x(), arriba) << ms << " ms into the slide to the nut";
    }
}

TEST_F(Contenido, AfinacionConCuerdaSinUsarSeleccionYAfinadas) {
    for (bool zurdo : {false, true}) {
        preparar(modoMastilAfinador, 6, 0, zurdo, {340, 640});
        auto a = comun::afinacionEstandar(6);
        const std::array<int, 7> afinadas{1, 0, 0, 0, 0, 1, 0};
        vista->mostrarAfinacionEnAfinador(*a, 2, notas, &afinadas);
        EXPECT_EQ(vista->circuloAfinacion(6)->opacity(), 0);
        EXPECT_EQ(vista->textoAfinacion(6)->opacity(), 0);
        EXPECT_EQ(vista->cuerda(6)->opacity(), 0);
        EXPECT_EQ(vista->guiaCuerda(6)->opacity(), 0);
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(vista->circuloAfinacion(s)->opacity(), 1);
            EXPECT_EQ(vista->circuloAfinacion(s)->colorFondo(), afinadas[s] ? QColor(49, 221, 94) : kRojo())
                << s;
            EXPECT_EQ(vista->anilloAfinacion(s)->opacity(), s == 2 ? 1 : 0);
            EXPECT_EQ(vista->textoAfinacion(s)->color(), s == 2 ? kRojo() : kBlancoPuro());
            EXPECT_TRUE(leeDerecho(vista->textoAfinacion(s), vista->raiz())) << zurdo << s;
        }
        const auto& tramos = vista->textoAfinacion(5)->tramos();
        ASSERT_EQ(tramos.size(), 2u);
        EXPECT_EQ(tramos[0].texto, "E");
        EXPECT_EQ(tramos[1].texto, "2");
        EXPECT_EQ(tramos[0].fuente.pixelSize(), 18);  // English, radius 20
        EXPECT_EQ(tramos[1].fuente.pixelSize(), 12);
        EXPECT_EQ(tramos[1].desplazamientoLineaBase, -2);
    }
    // Other languages: 13 and 8.
    ui::Dispositivo d = ui::Dispositivo::telefono();
    d.idiomaPreferido = "es";
    comun::DispositivoTemporal espanol(d);
    vista->mostrarAfinacion(*comun::afinacionEstandar(6), 0, notas);
    EXPECT_EQ(vista->textoAfinacion(0)->tramos()[0].fuente.pixelSize(), 13);
    EXPECT_EQ(vista->textoAfinacion(0)->tramos()[1].fuente.pixelSize(), 8);
}

TEST_F(Contenido, UnaAfinacionQueGuardaMasCuerdasQueElInstrumento) {
    // The stored seventh string is ignored on a six-string instrument.
    preparar(modoMastilEdicionAfinacion, 6, 0, false, {340, 640});
    vista->mostrarAfinacion(*comun::afinacionEstandar(7), 0, notas);
    EXPECT_EQ(vista->circuloAfinacion(6)->opacity(), 0);
    EXPECT_EQ(vista->circuloAfinacion(5)->opacity(), 1);
}

TEST_F(Contenido, OcultarEnModoAcordeOlvidaLaPosicion) {
    preparar(modoMastilPosicionAcorde);
    const RegistroPosicionAcorde r = comun::doMayorAbierto();
    vista->mostrarPosicionAcorde(&r, modoNotas, comun::acordeMayor(0), nullptr, notas, false, false, true);
    vista->ocultarContenidoMastil();
    EXPECT_EQ(vista->posicionAcordeMostrandose(), nullptr);
    for (int s = 0; s < 6; ++s) {
        EXPECT_DOUBLE_EQ(vista->cuerda(s)->opacity(), 0.2);
        EXPECT_EQ(vista->circuloAcorde(s)->opacity(), 0);
    }
}

}  // namespace

namespace {

TEST_F(Contenido, EtiquetasDeNotasDerechasEnUnMastilZurdo) {
    preparar(modoMastilPosicionAcorde, 6, 0, true);
    const RegistroPosicionAcorde r = comun::faMayorCejilla();
    vista->mostrarPosicionAcorde(&r, modoNotas, comun::acordeMayor(5), nullptr, notas, false, false, true);
    for (int s = 0; s < 6; ++s)
        EXPECT_TRUE(leeDerecho(vista->textoAcorde(s), vista->raiz())) << s;
    vista->setModoMastil(modoMastilPosicionEscala);
    auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 2, 4, 5, 7, 9, 11}, 0));
    vista->mostrarPosicionEscala(todas, nullptr, modoNotas, comun::escalaMayor(0), notas, 0, false, false,
                                 true);
    for (int f : {0, 5, 24})
        EXPECT_TRUE(leeDerecho(vista->textoArpegioOEscala(2, f), vista->raiz())) << f;
}

TEST_F(Contenido, ElMastilSePintaDondeDicenSusCoordenadas) {
    // Pixel probes on a real render: wood between frets, a red note circle, its white label.
    preparar(modoMastilPosicionAcorde);
    const RegistroPosicionAcorde r = comun::doMayorAbierto();
    vista->mostrarPosicionAcorde(&r, modoDedos, nullptr, nullptr, notas, false, false, true);
    QImage img(vista->size() * 2, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(2);
    img.fill(Qt::black);
    static_cast<QWidget&>(*vista).render(&img);
    auto pixel = [&](QPointF bounds) { return img.pixelColor((vista->mapearAWidget(bounds) * 2).toPoint()); };
    const QColor madera =
        pixel({(vista->obtenerCoordenadaTraste(5) + vista->obtenerCoordenadaTraste(6)) / 2,
               (vista->obtenerCoordenadaCentroCuerda(1) + vista->obtenerCoordenadaCentroCuerda(2)) / 2});
    EXPECT_GT(madera.red(), madera.blue());  // brown, not the black background
    EXPECT_LT(madera.red(), 150);
    const QPointF nota = punto(2, 3);  // finger 2 on the fourth string
    const QColor circulo = pixel(nota + QPointF(-10, -6));
    EXPECT_GT(circulo.red(), 150);
    EXPECT_LT(circulo.green(), 90);
    // The neck sits centred across the view: above it, nothing is painted.
    EXPECT_EQ(pixel({300, 2}), QColor(Qt::black));
}

TEST_F(Contenido, EnBusquedaDeAcordeLasEtiquetasSalenDelResultado) {
    preparar(modoMastilBusquedaAcorde);
    const RegistroPosicionAcorde r = comun::doMayorAbierto();
    // The chord type argument is for chord mode; a search reads the search result.
    vista->mostrarPosicionAcorde(&r, modoNotas, comun::acordeMayor(2), comun::acordeMayor(0), notas, false,
                                 false, true);
    EXPECT_EQ(vista->textoAcorde(1)->texto(), "C");
    EXPECT_EQ(vista->textoAcorde(2)->texto(), "G");
    EXPECT_EQ(vista->posicionAcordeMostrandose(), nullptr);  // only chord mode keeps its voicing
}

}  // namespace

namespace {

using ContenidoAlRedimensionar = PruebaMastil;

TEST_F(ContenidoAlRedimensionar, LasNotasSiguenALasCuerdasCuandoCambiaLaAltura) {
    // A screen shows its content before its layout has given the neck its final height; the neck
    // is centred again on the resize and the notes must move with its strings.
    preparar(modoMastilPosicionAcorde);
    const RegistroPosicionAcorde r = comun::doMayorAbierto();
    vista->mostrarPosicionAcorde(&r, modoNotas, comun::acordeMayor(0), nullptr, notas, false, false, true);
    auto escala = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, {0, 4, 7}, 0));
    vista->setModoMastil(modoMastilPosicionArpegio);
    vista->mostrarPosicionArpegio(escala, nullptr, modoNotas, comun::acordeMayor(0), nullptr, notas, 0, false,
                                  false, true);
    for (int alto : {300, 200}) {
        vista->resize(667, alto);
        for (int s = 0; s < 5; ++s) {
            const double y = vista->obtenerCoordenadaCentroCuerda(s);
            EXPECT_EQ(vista->circuloAcorde(s)->marco().center().y(), y) << alto << " " << s;
            EXPECT_EQ(vista->circuloArpegioOEscala(s, 8)->marco().center().y(), y) << alto << " " << s;
            EXPECT_EQ(vista->textoArpegioOEscala(s, 8)->marco().center().x(),
                      vista->circuloArpegioOEscala(s, 8)->marco().center().x());
        }
    }
}

}  // namespace

namespace {

// A note name that is long in its language (two katakana and a sign, "ファ♯3"; hangul "파♯3"; solfège
// "Sol♯3") is written smaller so it stays inside its string's circle, on the tuner and in the tuning
// editor alike; a short name keeps its size.
TEST_F(Contenido, UnNombreLargoDeCuerdaCabeEnSuCirculo) {
    struct Idioma {
        const char* codigo;
        std::array<const char*, 7> naturales;
    } idiomas[] = {{"ja", {"\u30C9", "\u30EC", "\u30DF", "\u30D5\u30A1", "\u30BD", "\u30E9", "\u30B7"}},
                   {"ko", {"\uB3C4", "\uB808", "\uBBF8", "\uD30C", "\uC194", "\uB77C", "\uC2DC"}},
                   {"es", {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"}}};
    // Open D with its F sharp, and G sharp on the third string.
    std::map<std::string, almacen::Valor> v{{"numero_cuerdas", 6}, {"id_afinacion", std::string("re")}};
    const int notasCuerdas[6] = {2, 9, 6, 8, 9, 2}, octavas[6] = {4, 3, 3, 2, 2, 2};
    for (int i = 0; i < 8; ++i) {
        const std::string c = "cuerda" + std::to_string(i + 1);
        v[c] = i < 6 ? notasCuerdas[i] : -1;
        v[c + "_octava"] = i < 6 ? octavas[i] : -1;
        v[c + "_simbolo"] = std::string(i == 2 || i == 3 ? "\u266F" : "");
    }
    const auto afinacion = almacen::crearObjetoSuelto<modelo::Afinaciones>("Afinaciones", v);
    for (const Idioma& idioma : idiomas)
        for (int modo : {modoMastilAfinador, modoMastilEdicionAfinacion}) {
            SCOPED_TRACE(testing::Message() << idioma.codigo << " mode " << modo);
            ui::Dispositivo d = ui::Dispositivo::telefono();
            d.idiomaPreferido = idioma.codigo;
            comun::DispositivoTemporal enIdioma(d);
            preparar(modo, 6, 0, false, {340, 640});
            const int pc[7] = {0, 2, 4, 5, 7, 9, 11};
            modelo::ListaNombresNotas l;
            for (int i = 0; i < 7; ++i) {
                l[pc[i]] = {idioma.naturales[i], idioma.naturales[i], "", ""};
                if (pc[i] != 4 && pc[i] != 11)
                    l[pc[i] + 1] = {idioma.naturales[i], idioma.naturales[(i + 1) % 7], "\u266F", "\u266D"};
            }
            vista->mostrarAfinacion(*afinacion, 0, l);
            for (int s = 0; s < 6; ++s) {
                const auto& tramos = vista->textoAfinacion(s)->tramos();
                ASSERT_EQ(tramos.size(), 2u);
                // The runs are laid side by side by their advances.
                const double ancho = ElementoTexto::medir(tramos).width();
                const double diametro = vista->circuloAfinacion(s)->marco().width();
                EXPECT_LE(ancho, diametro - 4)
                    << tramos[0].texto.toStdString() << tramos[1].texto.toStdString();
                // A short name keeps the size of its language.
                if (tramos[0].texto.size() == 1 && !tramos[0].texto.contains(QChar(0x266F))) {
                    EXPECT_EQ(tramos[0].fuente.pixelSize(), 13) << s;
                }
            }
        }
}

}  // namespace

}  // namespace vistas
