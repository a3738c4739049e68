/*
 * Drives an application delegate through launch, reload, minimise and restore, termination and
 * start-up notices, inside an environment that also holds its settings, keychain and services.
 * Each test builds its own EntornoAplicacion, registers fake screens, puts in place any stored
 * values or simulated faults the case needs, and then calls applicationDidFinishLaunching, because
 * the launch reacts to what it finds there. The fakes append entries such as "0:viewDidLoad" to
 * one shared list, so the order of calls across screens can be compared as a single sequence.
 * Other results are read back from the delegate, the stored keys and the service counters.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWindowStateChangeEvent>

#include "EntornoAplicacion.h"
#include "PantallasFalsas.h"
#include "aplicacion/AppDelegate.h"
#include "guitarra/Dudavura.h"
#include "plataforma/idiomas/fuentes/CodigosIdioma.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/servicios/CentroNotificaciones.h"
#include "plataforma/ui/TabBarController.h"

using aplicacion::AppDelegate;
using prueba::EntornoAplicacion;
using prueba::PantallaFalsa;
namespace pc = preferencias::claves;

namespace {

// Fake screens under the seven identifiers of this device, logging into `registro`.
void registrarFalsas(EntornoAplicacion& e, QStringList& registro) {
    for (int i = 0; i < AppDelegate::kNumeroSecciones; ++i) {
        // The pair of names depends on whether the device is a tablet, so the fakes are registered
        // through the delegate's own lookup rather than under fixed names.
        const auto [storyboard, id] = AppDelegate::pantallaDeSeccion(secciones::IndiceSeccion(i),
                                                                     ui::Dispositivo::actual().esTableta());
        // The factory runs later, when the delegate asks for the screen: `i` is copied because the
        // loop variable is gone by then, while `registro` is a reference and must still exist.
        e.registro.registrar(storyboard, id, [i, &registro] { return new PantallaFalsa(i, registro); });
    }
}

// The cast is unchecked, so this is valid only where registrarFalsas supplied the screen at index
// `i` and the launch has already built the tabs.
PantallaFalsa* falsa(AppDelegate& d, int i) {
    return static_cast<PantallaFalsa*>(d.tabBarController()->viewControllerAtIndex(i));
}

// Keeps a key that was not written apart from one stored as false. The launch tests need that
// difference to tell a default that was saved from one that was merely assumed.
std::optional<bool> guardado(preferencias::Preferencias& p, const char* clave) {
    if (!p.contiene(clave))
        return std::nullopt;
    return p.boolParaClave(clave);
}

}  // namespace

// Two stored flags act on the system language separately. configIdioma set to true turns the
// interface English; the names flag set to true turns chord and scale names English, and false
// leaves them in the system language. With "es", true and false, the interface is "en" and the
// names stay "es".
TEST(Arranque, IdiomasSegunElSistemaYLoGuardado) {
    struct Caso {
        const char* preferidos;            // the system's preferred languages
        std::optional<bool> configIdioma;  // stored before the launch
        std::optional<bool> nombresIngles;
        const char* sistema;
        const char* seleccionado;
        const char* nombres;
        bool nombresGuardados;  // "configIdiomaNombresAcordesEscalas" after the launch
    };
    // Stands for a key that is absent before the launch, which is a different case from a stored
    // false: "ja" with no names flag ends with English names and the flag saved as true.
    const std::nullopt_t n = std::nullopt;
    const Caso casos[] = {
        {"ja", n, n, "ja", "ja", "en", true},
        {"es-ES", n, n, "es", "es", "es", false},
        {"zh-TW", n, n, "zh-Hant", "zh-Hant", "en", true},
        {"ko", n, false, "ko", "ko", "ko", false},
        {"en-US", n, n, "en", "en", "en", false},
        // An unsupported system language makes everything English, whatever the names flag says.
        {"pt-BR", n, false, "en", "en", "en", false},
        {"pt-BR", n, true, "en", "en", "en", true},
        // English chosen on a Spanish system: the interface follows, the names keep their flag.
        {"es", true, false, "es", "en", "es", false},
        {"es", true, true, "es", "en", "en", true},
        {"fr", false, n, "fr", "fr", "fr", false},
    };
    for (const Caso& c : casos) {
        // Reduces the preferred languages to one supported code, as the system would hand it over:
        // "es-ES" becomes "es", "zh-TW" becomes "zh-Hant", and the unsupported "pt-BR" falls back
        // to "en".
        const QString sistema = idiomas::localizacionPreferida(QString::fromLatin1(c.preferidos).split(','),
                                                               idiomas::codigosIdioma());
        // A new environment for each row, so that flags saved by one launch cannot pass for stored
        // values in the next.
        EntornoAplicacion e(sistema);
        QStringList registro;
        registrarFalsas(e, registro);
        if (c.configIdioma)
            e.preferencias.escribirBool(pc::configIdioma, *c.configIdioma);
        if (c.nombresIngles)
            e.preferencias.escribirBool(pc::configIdiomaNombresAcordesEscalas, *c.nombresIngles);

        ASSERT_TRUE(e.delegado->applicationDidFinishLaunching()) << c.preferidos;
        AppDelegate& d = *e.delegado;
        EXPECT_EQ(d.idiomaSistema(), c.sistema) << c.preferidos;
        EXPECT_EQ(d.idiomaSeleccionado(), c.seleccionado) << c.preferidos;
        EXPECT_EQ(d.idiomaNombresAcordesEscalasSeleccionado(), c.nombres) << c.preferidos;
        // The bundle follows the interface language and not the language of the names, which the
        // "es" rows with English chosen tell apart.
        EXPECT_EQ(e.bundle.language().toStdString(), c.seleccionado) << c.preferidos;
        // The left side is an optional, so a missing key fails even where false is expected: the
        // launch has to write the flag when nothing was stored.
        EXPECT_EQ(guardado(e.preferencias, pc::configIdioma), c.configIdioma.value_or(false)) << c.preferidos;
        EXPECT_EQ(guardado(e.preferencias, pc::configIdiomaNombresAcordesEscalas), c.nombresGuardados)
            << c.preferidos;
        // Nothing stored configModo beforehand, so this true is a default written by the launch.
        // The tuning key below gets no such default and stays absent.
        EXPECT_EQ(guardado(e.preferencias, pc::configModo), true) << c.preferidos;
        EXPECT_FALSE(e.preferencias.contiene(pc::configIdAfinacion)) << c.preferidos;
    }
}

// The stored section opens as the first tab only when the lessons indicator is also set and the
// section exists: 3 with the indicator gives tab 3, 3 without it gives 0, and 42 or -1 give 0.
TEST(Arranque, InstrumentoYPrimeraPestana) {
    struct Caso {
        std::optional<int> seccion;
        bool indicador;
        int pestana;
    };
    const Caso casos[] = {
        {std::nullopt, false, 0}, {3, false, 0}, {3, true, 3}, {42, true, 0}, {-1, true, 0}};
    for (const Caso& c : casos) {
        EntornoAplicacion e;
        QStringList registro;
        registrarFalsas(e, registro);
        if (c.seccion)
            e.preferencias.escribirEntero(pc::configSeccion, *c.seccion);
        if (c.indicador)
            e.preferencias.escribirBool(pc::indicadorLeccionesMostrado, true);
        // Far above the highest fret allowed, so the instrument has to show the limit and not the
        // stored number.
        e.preferencias.escribirEntero(pc::configCapo, 40);
        e.preferencias.escribirBool(pc::configModoZurdo, true);
        e.preferencias.escribirEntero(pc::configIdiomaNotas, 1);
        e.preferencias.escribirBool(pc::configModo, false);  // a stored mode is kept
        ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
        AppDelegate& d = *e.delegado;

        // A fatal assertion, because the checks that follow dereference the instrument.
        ASSERT_NE(d.guitarra(), nullptr);
        // No tuning was stored in this test, so this is the one the launch falls back to.
        EXPECT_EQ(d.guitarra()->afinacion()->id_afinacion(), "standard");
        EXPECT_EQ(d.guitarra()->capoEnTraste(), AppDelegate::kTrasteCapoMaximo);  // clamped
        EXPECT_TRUE(d.guitarra()->modoZurdo());
        EXPECT_TRUE(d.guitarra()->estadoSonido());
        EXPECT_EQ(d.idiomaNotas(), AppDelegate::idiomaNotasIngles);
        EXPECT_FALSE(e.preferencias.boolParaClave(pc::configModo));

        ASSERT_NE(d.tabBarController(), nullptr);
        EXPECT_EQ(d.tabBarController()->numeroPantallas(), 7);
        EXPECT_EQ(d.tabBarController()->selectedIndex(), c.pestana);
        // Searching from the window shows that the tab controller really hangs in the window's
        // object tree, and is not just held by the delegate.
        EXPECT_EQ(d.window()->findChild<ui::TabBarController*>(), d.tabBarController());
        // Only the tab shown has loaded.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(falsa(d, i)->vistaCargada(), i == c.pestana) << i;
            EXPECT_EQ(falsa(d, i)->property("tag").toInt(), i);
        }
        // The whole list is compared, so it also proves that the six hidden screens logged nothing
        // and that the visible one got each call once, in this order.
        EXPECT_EQ(registro, QStringList({QString("%1:viewDidLoad").arg(c.pestana),
                                         QString("%1:viewWillAppear").arg(c.pestana),
                                         QString("%1:viewDidAppear").arg(c.pestana)}));
    }
}

// Before the reload, screen 0 was loaded by the launch and screen 4 by selecting it, while the
// other five have not been shown. The reload must treat both kinds alike.
TEST(Arranque, ReloadViewsCargaCadaPantallaUnaVezEnOrden) {
    EntornoAplicacion e;
    QStringList registro;
    registrarFalsas(e, registro);
    e.delegado->applicationDidFinishLaunching();
    AppDelegate& d = *e.delegado;
    d.tabBarController()->setSelectedIndex(4);
    // Drops the entries left by the launch and by the tab change, so that what follows is the
    // reload alone.
    registro.clear();

    d.reloadViews();
    // The playing metronome stops before its screen reloads; the listening tuner is deactivated
    // after its own reload. Screens never shown load once, like the others.
    EXPECT_EQ(registro, QStringList({"0:viewDidLoad", "1:viewDidLoad", "2:viewDidLoad", "3:viewDidLoad",
                                     "4:viewDidLoad", "4:desactivar", "5:cambiarEstadoMetronomo",
                                     "5:viewDidLoad", "6:viewDidLoad"}));
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(falsa(d, i)->vistaCargada());

    // Stopped and quiet, a second reload only reloads.
    registro.clear();
    d.reloadViews();
    // Seven entries for seven screens. Together with the two checks below, this leaves no room for
    // a repeated stop or deactivation.
    EXPECT_EQ(registro.size(), 7);
    EXPECT_FALSE(registro.join(' ').contains("desactivar"));
    EXPECT_FALSE(registro.join(' ').contains("cambiarEstadoMetronomo"));
}

TEST(Arranque, UnaPantallaQueFaltaEsFatal) {
    EntornoAplicacion e;
    QStringList registro;
    registrarFalsas(e, registro);
    // Registering the same pair again, now with an empty factory, takes away the fake that
    // registrarFalsas had put there.
    e.registro.registrar("StoryboardComun", "Lecciones", nullptr);
    QStringList faltas;
    // Has to be in place before the launch, which is when the screens are looked up. This handler
    // returns, so the launch goes on and the tab bar ends with six screens, not seven.
    e.registro.establecerManejadorFalta(
        [&](const QString& storyboard, const QString& id) { faltas << storyboard + "/" + id; });
    e.delegado->applicationDidFinishLaunching();
    EXPECT_EQ(faltas, QStringList({"StoryboardComun/Lecciones"}));
    EXPECT_EQ(e.delegado->tabBarController()->numeroPantallas(), 6);
}

TEST(Arranque, CicloDeVidaMinimizarYRestaurar) {
    EntornoAplicacion e;
    QStringList registro;
    registrarFalsas(e, registro);
    e.delegado->applicationDidFinishLaunching();
    QStringList ciclo;
    // Both signals are connected before observarCicloDeVida, which emits the first start during
    // the call itself; a later connection would miss it.
    QObject::connect(e.delegado.get(), &AppDelegate::medicionIniciada, [&] { ciclo << "start"; });
    QObject::connect(e.delegado.get(), &AppDelegate::medicionDetenida, [&] { ciclo << "stop"; });
    e.delegado->observarCicloDeVida();
    EXPECT_EQ(ciclo, QStringList({"start"}));  // the first show

    QWidget* ventana = e.delegado->window();
    ventana->setWindowState(Qt::WindowMinimized);
    // A window state event carries the state being left, not the new one. The window's own state
    // is therefore set first, and the event for minimising is built with WindowNoState.
    QWindowStateChangeEvent minimizar(Qt::WindowNoState);
    QApplication::sendEvent(ventana, &minimizar);
    ventana->setWindowState(Qt::WindowNoState);
    QWindowStateChangeEvent restaurar(Qt::WindowMinimized);
    QApplication::sendEvent(ventana, &restaurar);
    // Minimising adds one stop and restoring adds two starts, so the measurement must accept a
    // start while it is already running.
    EXPECT_EQ(ciclo, QStringList({"start", "stop", "start", "start"}));

    // Focus going and coming is no background: nothing starts or stops.
    QEvent fuera(QEvent::WindowDeactivate), dentro(QEvent::WindowActivate);
    QApplication::sendEvent(ventana, &fuera);
    QApplication::sendEvent(ventana, &dentro);
    EXPECT_EQ(ciclo.size(), 4);
}

// Ending with the window up (SIGTERM, Ctrl+C, a log-out) keeps the minutes used so far, once: a
// window hidden before the end has already counted them.
TEST(Arranque, AlTerminarConLaVentanaVisibleSeGuardanLosMinutosDeUso) {
    // With false, the termination itself has to save the minutes; with true, hiding has saved them
    // and the termination must not add them again. Both must end at the same total.
    for (const bool ocultaAntes : {false, true}) {
        SCOPED_TRACE(ocultaAntes);
        EntornoAplicacion e;
        QStringList registro;
        registrarFalsas(e, registro);
        e.llavero.guardarTexto(QStringLiteral("tiempoUsoEnMinutos"), QStringLiteral("10"));
        e.delegado->applicationDidFinishLaunching();
        // Use is counted from this call on, so it has to come before the clock is moved forward.
        e.delegado->observarCicloDeVida();
        // The dispatcher's clock counts nanoseconds: 150 seconds are 150,000,000,000, which does
        // not fit in 32 bits, hence the 64-bit operand. The 3 minutes are added to the stored 10
        // and give 13.
        e.despachador.avanzar(std::int64_t(150) * 1'000'000'000);  // 2½ minutes count as 3
        if (ocultaAntes)
            e.delegado->window()->hide();
        e.delegado->applicationWillTerminate();
        EXPECT_EQ(e.llavero.texto(QStringLiteral("tiempoUsoEnMinutos")), QStringLiteral("13"));
        // A repeated termination must leave 13 and not reach 16.
        e.delegado->applicationWillTerminate();
        EXPECT_EQ(e.llavero.texto(QStringLiteral("tiempoUsoEnMinutos")), QStringLiteral("13"));
    }
}

// The services are configured once at launch; the review prompt is asked for only after a "SI";
// a messaging token reaches the application's notification centre under its announced name.
TEST(Arranque, ServiciosDelArranque) {
    for (const char* leGusta : {"", "NO", "SI"}) {
        SCOPED_TRACE(leGusta);
        EntornoAplicacion e;
        QStringList registro;
        registrarFalsas(e, registro);
        if (*leGusta)
            e.llavero.guardarTexto(QStringLiteral("leGusta"), QString::fromLatin1(leGusta));
        ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
        EXPECT_EQ(e.eventosSociales->lanzamientos, 1);
        EXPECT_EQ(e.analitica->configuraciones, 1);
        EXPECT_EQ(e.mensajeria->configuraciones, 1);
        // The conversion to std::string makes this compare the characters; two plain C strings
        // would compare their addresses.
        EXPECT_EQ(e.resena->solicitudes, std::string(leGusta) == "SI" ? 1 : 0);

        QList<std::pair<QString, QVariantMap>> publicadas;
        // The notification centre is shared by the whole process and outlives this iteration,
        // while the slot writes to a local list. It must be disconnected before that list goes out
        // of scope.
        const auto conexion = QObject::connect(&servicios::CentroNotificaciones::compartido(),
                                               &servicios::CentroNotificaciones::publicado,
                                               [&](const QString& n, const QVariantMap& i) {
                                                   publicadas.append({n, i});
                                               });
        EXPECT_TRUE(e.mensajeria->entregarToken(QStringLiteral("abc123")));
        QObject::disconnect(conexion);
        // Fatal on a wrong count, since the next lines index the first element.
        ASSERT_EQ(publicadas.size(), 1);
        EXPECT_EQ(publicadas[0].first, QStringLiteral("FCMToken"));
        EXPECT_EQ(publicadas[0].second, (QVariantMap{{QStringLiteral("token"), QStringLiteral("abc123")}}));

        const QUrl direccion(QStringLiteral("https://dudavuquillfret.example/x"));
        // A false result does not mean the address was dropped: it must still have reached the
        // social events service, once.
        EXPECT_FALSE(e.delegado->applicationOpenUrl(direccion, QStringLiteral("otra"), {}));
        EXPECT_EQ(e.eventosSociales->direcciones, QList<QUrl>{direccion});
    }
}

TEST(Arranque, UnAjustesOLlaveroApartadoSeDiceUnaVez) {
    for (const bool ajustes : {true, false}) {
        // The language is fixed to English because the notice is searched for English words below.
        EntornoAplicacion e(QStringLiteral("en"));
        QStringList registro;
        registrarFalsas(e, registro);
        // The conditional yields a reference to one of the two fields, so the path is planted in
        // either the settings or the keychain, leaving the other without a fault. It must happen
        // before the launch, which raises the notice.
        const QString ruta = QStringLiteral("/datos/archivo.corrupto-20261219T080000");
        (ajustes ? e.preferencias.apartadoSimulado : e.llavero.apartadoSimulado) = ruta;
        ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
        ASSERT_EQ(e.avisos.size(), 1u) << ajustes;
        EXPECT_NE(e.avisos[0].find(ruta.toStdString()), std::string::npos) << e.avisos[0];
        EXPECT_NE(e.avisos[0].find(ajustes ? "settings" : "usage"), std::string::npos) << e.avisos[0];
        // A second launch on the same delegate finds the simulated path still set, and must stay
        // silent about it.
        e.delegado->applicationDidFinishLaunching();
        EXPECT_EQ(e.avisos.size(), 1u);
    }
}

// A settings or keychain file the disk failed to read: the application starts all the same, with
// its window up, and says once which file could not be read and that it was left as it is.
TEST(Arranque, UnAjustesOLlaveroQueElDiscoNoDejoLeerSeDiceUnaVez) {
    for (const bool ajustes : {true, false}) {
        EntornoAplicacion e(QStringLiteral("en"));
        QStringList registro;
        registrarFalsas(e, registro);
        const QString ruta = QStringLiteral("/datos/DudavuQuillfret/archivo");
        (ajustes ? e.preferencias.noLeidoSimulado : e.llavero.noLeidoSimulado) = ruta;
        ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
        EXPECT_NE(e.delegado->window(), nullptr);
        ASSERT_EQ(e.avisos.size(), 1u) << ajustes;
        // Comparing with the delegate's own text checks which message was chosen and with what
        // argument. It cannot notice a wrong wording, so the search below looks for the English
        // phrase itself.
        EXPECT_EQ(QString::fromStdString(e.avisos[0]),
                  e.delegado->textoConArgumento(
                      ajustes ? "Aviso ajustes no leidos" : "Aviso llavero no leido", ruta));
        EXPECT_NE(e.avisos[0].find("the disk reported an error while reading " + ruta.toStdString()),
                  std::string::npos);
        e.delegado->applicationDidFinishLaunching();
        EXPECT_EQ(e.avisos.size(), 1u);
    }
}

TEST(Arranque, AjustesQueNoSePuedenEscribirSeDicenUnaVez) {
    EntornoAplicacion e(QStringLiteral("en"));
    QStringList registro;
    registrarFalsas(e, registro);
    e.preferencias.fallarEscritura = true;  // as a full settings folder refuses every write
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    // Shows that the launch did try to save, so the single notice below stands for at least two
    // failed attempts: one here and the explicit one that follows.
    EXPECT_GT(e.preferencias.sincronizaciones(), 0);
    // The launch writes its defaults; a screen writes again later: one notice for all of them.
    e.preferencias.escribirBool(pc::configModoZurdo, true);
    EXPECT_FALSE(e.preferencias.sincronizar());
    ASSERT_EQ(e.avisos.size(), 1u);
    // The text takes two arguments, and the second gives the reason for the failure, so the user
    // learns more than that saving failed.
    EXPECT_EQ(QString::fromStdString(e.avisos[0]),
              e.delegado->textoConArgumentos("Aviso ajustes no guardados",
                                             {"(memory)", "there is no free space left on the disk"}));
}

TEST(Arranque, TraerAlFrenteRestauraLaVentanaMinimizada) {
    EntornoAplicacion e;
    QStringList registro;
    registrarFalsas(e, registro);
    e.delegado->applicationDidFinishLaunching();
    QWidget* ventana = e.delegado->window();
    ventana->hide();
    // The window is both hidden and minimised here, and setting the state of a hidden window does
    // not show it. Bringing it to the front therefore has to undo the two separately.
    ventana->setWindowState(Qt::WindowMinimized);
    e.delegado->traerAlFrente();
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_FALSE(ventana->isMinimized());
    // The window state is a set of flags, so the active bit is tested by itself and may be
    // combined with others such as maximised.
    EXPECT_TRUE(ventana->windowState() & Qt::WindowActive);
}
