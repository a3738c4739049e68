#include "afinador/pantalla/EdicionAfinacionViewController.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <regex>

#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/PaginadorView.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"

#include "AlmacenEdicion.h"
#include "afinador/pantalla/NombreAfinacion.h"

namespace afinador::pantalla {

namespace {

using Nota = std::pair<int, int>;  // pitch class, octave

class PantallaEdicion : public testing::Test {
  protected:
    void SetUp() override {
        guitarra::OpcionesDudavura o;
        o.contexto = &almacen.contexto();
        o.dispositivo = std::make_shared<audio::DispositivoNulo>();
        opciones = o;
        compartida = std::make_shared<guitarra::Dudavura>(o);
        compartida->afinar(std::shared_ptr<modelo::Afinaciones>());
    }

    // The editor as the settings screen opens it: for `recibida`, or a new tuning.
    void abrir(std::shared_ptr<modelo::Afinaciones> recibida = nullptr, bool cargar = true) {
        opciones.contexto = &almacen.contexto();
        secciones::ContextoSeccion c{&almacen.contexto(), compartida, [] { return std::string("en"); },
                                     [this] { return idiomaNotas; }};
        pantalla = std::make_unique<EdicionAfinacionViewController>(c, opciones);
        pantalla->setAfinacionRecibida(std::move(recibida));
        pantalla->setReloj([] { return QDateTime(QDate(2026, 12, 19), QTime(9, 30, 0), QTimeZone(3600)); });
        pantalla->setAleatorio([] { return 7u; });
        pantalla->setAlVolver([this](const std::shared_ptr<modelo::Afinaciones>& a, bool g) {
            vueltas.push_back({a, g});
        });
        pantalla->resize(375, 667);
        if (!cargar)
            return;
        pantalla->viewDidLoad();
        pantalla->show();
        pantalla->mastil()->setReproductorNotas([this](int t, int c) { sonadas.emplace_back(t, c); });
    }

    template <class T>
    T* hijo(const char* nombre) const {
        T* w = pantalla->findChild<T*>(QString::fromUtf8(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    // Typed as a keyboard does, one key a character, whatever the character.
    static void teclear(QWidget* w, const QString& texto) {
        for (const char32_t u : texto.toUcs4())
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&u, 1), Qt::NoModifier);
    }
    void pulsar(const char* nombre) { QTest::mouseClick(hijo<QAbstractButton>(nombre), Qt::LeftButton); }

    // A tap on string s of the neck, at the open string.
    void tocarCuerda(int s) {
        vistas::MastilDudavuraView* m = pantalla->mastil();
        const QPointF b(m->obtenerCoordenadaCentroTraste(0), m->obtenerCoordenadaCentroCuerda(s));
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, m->mapearAWidget(b).toPoint());
    }
    // A tap on the strip, `pasos` items right of the one in the middle.
    void tocarSelector(int pasos) {
        ui::PaginadorView* s = pantalla->selectorNotas();
        QTest::mouseClick(
            s, Qt::LeftButton, {},
            QPoint(static_cast<int>(s->width() / 2 + pasos * s->anchoPagina()), s->height() / 2));
    }
    Nota nota(int s) const {
        return {pantalla->edicion()->cuerda(s).nota, pantalla->edicion()->cuerda(s).octava};
    }
    Nota sonando(int s) const {
        return {pantalla->guitarra()->arrayCuerdasNotas()[static_cast<std::size_t>(s)],
                pantalla->guitarra()->arrayCuerdasOctavas()[static_cast<std::size_t>(s)]};
    }
    bool anillo(int s) const { return pantalla->mastil()->anilloAfinacion(s)->opacity() > 0; }

    // A stored six-string tuning: drop D, named.
    std::shared_ptr<modelo::Afinaciones> guardarDropD(const std::string& nombre) {
        auto a = almacen.contexto().insertar<modelo::Afinaciones>("AfinacionesUsuario");
        a->definirIdAfinacion("mia");
        a->definirNombreUsuario(nombre);
        a->definirCategoria(1);
        a->definirNumeroCuerdas(6);
        const int notas[6][2] = {{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {2, 2}};
        for (int c = 0; c < 6; ++c)
            a->definirNota(notas[c][0], notas[c][1], "", c);
        EXPECT_TRUE(almacen.contexto().guardar());
        a->inicializarArrays();
        return a;
    }
    // The store refuses every write of a user tuning from now on, as a full disk would.
    void rechazarEscrituras(bool si) {
        sqlite3* db = almacen.coordinador().storeUsuario();
        if (si) {
            for (const char* que : {"INSERT", "UPDATE", "DELETE"}) {
                const std::string sql = std::string("CREATE TEMP TRIGGER rechazo_") + que + " BEFORE " + que +
                                        " ON AfinacionesUsuario BEGIN SELECT RAISE(ABORT, 'disk full'); END";
                ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            }
        } else {
            for (const char* que : {"INSERT", "UPDATE", "DELETE"})
                sqlite3_exec(db, (std::string("DROP TRIGGER temp.rechazo_") + que).c_str(), nullptr, nullptr,
                             nullptr);
        }
    }

    // A write of a user tuning finds no room from now on: each one first needs a page that a store
    // at its page limit cannot give, and fails as SQLite fails on a full disk (SQLITE_FULL).
    void llenarDisco() {
        sqlite3* db = almacen.coordinador().storeUsuario();
        for (const char* sql : {"CREATE TEMP TABLE relleno(x)", "PRAGMA temp.max_page_count = 2",
                                "CREATE TEMP TRIGGER lleno BEFORE INSERT ON AfinacionesUsuario BEGIN "
                                "INSERT INTO relleno VALUES (zeroblob(100000)); END"})
            ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    // First made, last gone: the strip's scrolls run on it.
    animacion::ConductorAnimacionVirtual reloj;
    struct Vuelta {
        std::shared_ptr<modelo::Afinaciones> afinacion;
        bool guardado;
    };
    AlmacenEdicion almacen;
    guitarra::OpcionesDudavura opciones;
    std::shared_ptr<guitarra::Dudavura> compartida;
    std::unique_ptr<EdicionAfinacionViewController> pantalla;
    std::vector<Vuelta> vueltas;
    std::vector<std::pair<int, int>> sonadas;  // fret, string
    int idiomaNotas = 1;                       // 0 the interface language's names, 1 letters
};

TEST_F(PantallaEdicion, NuevaAfinacionSeAbreEnE2YSeGuardaConSuNombre) {
    const std::size_t antes = almacen.usuario();
    abrir();
    EXPECT_EQ(hijo<QLineEdit>("campoTextoNombreAfinacion")->text(), "");
    EXPECT_TRUE(hijo<QToolButton>("controlSegmentadoNumeroCuerdas_0")->isChecked());
    EXPECT_EQ(pantalla->edicion()->cuerdaSeleccionada(), 5);
    EXPECT_EQ(pantalla->selectorNotas()->paginaActual(), 28);
    EXPECT_EQ(pantalla->etiquetasSelectorNotas()[28], "E2");
    EXPECT_EQ(pantalla->etiquetasSelectorNotas()[1], "C\u266F0");
    EXPECT_EQ(pantalla->etiquetasSelectorNotas()[83], "B6");
    EXPECT_TRUE(anillo(5));
    EXPECT_FALSE(anillo(0));
    EXPECT_EQ(pantalla->guitarra()->numeroCuerdas(), 6);
    EXPECT_NE(pantalla->guitarra(), compartida);
    EXPECT_TRUE(sonadas.empty());  // opening plays nothing
    // Nothing reaches the store before the save.
    EXPECT_EQ(almacen.usuario(), antes);

    QTest::keyClicks(hijo<QLineEdit>("campoTextoNombreAfinacion"), "Open D");
    pulsar("botonGuardar");
    ASSERT_EQ(vueltas.size(), 1u);
    EXPECT_TRUE(vueltas[0].guardado);
    ASSERT_TRUE(vueltas[0].afinacion);
    EXPECT_EQ(vueltas[0].afinacion->nombre_usuario(), "Open D");
    EXPECT_EQ(vueltas[0].afinacion->id_afinacion(), "20261219T093000+01:00100007");
    const std::string id = vueltas[0].afinacion->id_afinacion();
    almacen.abrir();
    auto guardada = almacen.buscar(id);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->categoria(), 1);
    EXPECT_EQ(guardada->numero_cuerdas(), 6);
    EXPECT_EQ(guardada->notaCuerda(5), 4);
    EXPECT_EQ(guardada->octavaCuerda(5), 2);
}

// A tap on a string moves the strip to its note and rings it; a note picked on the strip retunes
// that string of the private instrument (and is heard there), never the shared one nor the store
// until the save.
TEST_F(PantallaEdicion, EditarUnaExistenteCambiaLaVistaPreviaYSoloElGuardadoLaEscribe) {
    auto mia = guardarDropD("Mine");
    abrir(mia);
    EXPECT_EQ(hijo<QLineEdit>("campoTextoNombreAfinacion")->text(), "Mine");
    EXPECT_EQ(pantalla->selectorNotas()->paginaActual(), 26);  // D2 on the sixth string

    tocarCuerda(1);
    EXPECT_EQ(sonadas, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(pantalla->edicion()->cuerdaSeleccionada(), 1);
    EXPECT_EQ(pantalla->selectorNotas()->paginaActual(), 11 + 12 * 3);  // B3
    EXPECT_TRUE(anillo(1));
    EXPECT_FALSE(anillo(5));

    tocarSelector(-2);  // A3
    EXPECT_EQ(pantalla->selectorNotas()->paginaActual(), 9 + 12 * 3);
    EXPECT_EQ(nota(1), Nota(9, 3));
    EXPECT_EQ(sonando(1), Nota(9, 3));
    EXPECT_EQ(sonadas, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}}));  // the tap, then the new note
    EXPECT_EQ(compartida->arrayCuerdasNotas()[1], 11);
    EXPECT_EQ(mia->notaCuerda(1), 11);
    reloj.avanzar(400);
    EXPECT_EQ(pantalla->selectorNotas()->paginaActual(), 9 + 12 * 3);

    // A black key gets its written accidental.
    tocarSelector(1);
    EXPECT_EQ(nota(1), Nota(10, 3));
    EXPECT_EQ(pantalla->edicion()->cuerda(1).simbolo, "\u266F");

    // Back: the stored tuning is as it was, even after another save of the store.
    pulsar("botonVolver");
    ASSERT_EQ(vueltas.size(), 1u);
    EXPECT_EQ(vueltas[0].afinacion, mia);
    EXPECT_FALSE(vueltas[0].guardado);
    ASSERT_TRUE(almacen.contexto().guardar());
    almacen.abrir();
    EXPECT_EQ(almacen.buscar("mia")->notaCuerda(1), 11);

    // Edited again and saved: the same row, changed.
    abrir(almacen.buscar("mia"));
    tocarCuerda(0);
    tocarSelector(-2);  // D4
    pulsar("botonGuardar");
    ASSERT_EQ(vueltas.size(), 2u);
    EXPECT_TRUE(vueltas[1].guardado);
    almacen.abrir();
    EXPECT_EQ(almacen.buscar("mia")->notaCuerda(0), 2);
    EXPECT_EQ(almacen.buscar("mia")->octavaCuerda(0), 4);
}

// Left-handed, as the shared instrument is: the mirrored neck still finds the string tapped.
TEST_F(PantallaEdicion, SeisSieteSeisCuerdas) {
    compartida->setModoZurdo(true);
    abrir();
    EXPECT_TRUE(pantalla->guitarra()->modoZurdo());
    EXPECT_TRUE(pantalla->mastil()->modoZurdo());
    pulsar("controlSegmentadoNumeroCuerdas_1");
    EXPECT_EQ(pantalla->edicion()->numeroCuerdas(), 7);
    EXPECT_EQ(nota(6), Nota(11, 1));
    EXPECT_EQ(pantalla->guitarra()->numeroCuerdas(), 7);
    EXPECT_EQ(pantalla->mastil()->geometria().numeroCuerdas, 7);
    tocarCuerda(6);
    EXPECT_EQ(pantalla->edicion()->cuerdaSeleccionada(), 6);
    EXPECT_EQ(pantalla->selectorNotas()->paginaActual(), 23);  // B1
    tocarSelector(-1);  // A♯1, then back to six strings while it is selected
    EXPECT_EQ(nota(6), Nota(10, 1));

    pulsar("controlSegmentadoNumeroCuerdas_0");
    EXPECT_EQ(pantalla->edicion()->numeroCuerdas(), 6);
    EXPECT_EQ(pantalla->edicion()->cuerdaSeleccionada(), 5);
    EXPECT_EQ(pantalla->selectorNotas()->paginaActual(), 28);
    EXPECT_TRUE(anillo(5));
    EXPECT_EQ(nota(6), Nota(-1, -1));
    EXPECT_EQ(pantalla->guitarra()->numeroCuerdas(), 6);
    EXPECT_EQ(pantalla->mastil()->geometria().numeroCuerdas, 6);
    EXPECT_TRUE(hijo<QToolButton>("controlSegmentadoNumeroCuerdas_0")->isChecked());

    // Seven again: the seventh string is B1 whatever it held.
    pulsar("controlSegmentadoNumeroCuerdas_1");
    EXPECT_EQ(nota(6), Nota(11, 1));
    EXPECT_EQ(pantalla->edicion()->cuerdaSeleccionada(), 5);
}

// A name is text: markup, quotes and SQL stay as typed, in the field and in the store.
TEST_F(PantallaEdicion, NombreHostilQuedaComoTextoPlano) {
    abrir();
    const QString hostil = QStringLiteral("<b>x</b>'); DROP TABLE AfinacionesUsuario; -- %s &amp;");
    hijo<QLineEdit>("campoTextoNombreAfinacion")->setText(hostil);
    EXPECT_EQ(hijo<QLabel>("nombreAfinacionLabel")->textFormat(), Qt::PlainText);
    pulsar("botonGuardar");
    ASSERT_EQ(vueltas.size(), 1u);
    const std::string id = vueltas[0].afinacion->id_afinacion();
    almacen.abrir();
    ASSERT_TRUE(almacen.buscar(id));
    EXPECT_EQ(QString::fromStdString(almacen.buscar(id)->nombre_usuario()), hostil);
}

TEST_F(PantallaEdicion, BorrarPideConfirmacion) {
    auto mia = guardarDropD("Mine");
    abrir(mia);
    pulsar("botonBorrar");
    EXPECT_TRUE(pantalla->alertaBorradoVisible());
    EXPECT_EQ(hijo<QLabel>("tituloAlerta")->text(), "Delete tuning");
    EXPECT_EQ(hijo<QLabel>("mensajeAlerta")->text(), "Do you want to continue?");
    pulsar("botonCancelarBorrado");
    EXPECT_FALSE(pantalla->alertaBorradoVisible());
    EXPECT_TRUE(vueltas.empty());
    EXPECT_FALSE(mia->eliminado());

    pulsar("botonBorrar");
    pulsar("botonConfirmarBorrado");
    ASSERT_EQ(vueltas.size(), 1u);
    EXPECT_EQ(vueltas[0].afinacion, nullptr);
    EXPECT_FALSE(vueltas[0].guardado);
    EXPECT_TRUE(mia->eliminado());
    almacen.abrir();
    EXPECT_EQ(almacen.buscar("mia"), nullptr);

    // A new tuning never saved: deleting it leaves nothing and returns.
    const std::size_t antes = almacen.usuario();
    abrir();
    pulsar("botonBorrar");
    pulsar("botonConfirmarBorrado");
    ASSERT_EQ(vueltas.size(), 2u);
    EXPECT_EQ(vueltas[1].afinacion, nullptr);
    EXPECT_EQ(almacen.usuario(), antes);
}

// A save or delete the store refuses keeps the editor open with the edit and says so; the stored
// tuning stays as it was, and a later save goes through.
// A tuning needs a name to be listed by: an empty name, or one of blanks only, is not saved; the
// editor says why and keeps the edit on screen, and a name given then saves.
TEST_F(PantallaEdicion, SinNombreNoSeGuardaYLoDice) {
    for (const char* vacio : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + vacio + "'");
        vueltas.clear();
        const std::size_t antes = almacen.usuario();
        abrir();
        auto* campo = hijo<QLineEdit>("campoTextoNombreAfinacion");
        campo->setText(QString::fromLatin1(vacio));
        pulsar("botonGuardar");
        EXPECT_TRUE(vueltas.empty());
        EXPECT_FALSE(pantalla->guardado());
        EXPECT_EQ(pantalla->mensaje(), "Give the tuning a name to save it.");
        EXPECT_TRUE(hijo<QLabel>("mensajeEdicion")->isVisibleTo(pantalla.get()));
        EXPECT_EQ(almacen.usuario(), antes);
        QTest::keyClicks(campo, "Open G");
        pulsar("botonGuardar");
        ASSERT_EQ(vueltas.size(), 1u);
        EXPECT_TRUE(vueltas[0].guardado);
        EXPECT_EQ(vueltas[0].afinacion->nombre_usuario(), std::string(vacio) + "Open G");
    }
}

TEST_F(PantallaEdicion, GuardadoFallidoMantieneLaEdicionYLoDice) {
    const std::size_t antes = almacen.usuario();
    abrir();
    hijo<QLineEdit>("campoTextoNombreAfinacion")->setText("Open G");
    pulsar("controlSegmentadoNumeroCuerdas_1");
    rechazarEscrituras(true);
    pulsar("botonGuardar");
    EXPECT_TRUE(vueltas.empty());
    EXPECT_EQ(pantalla->mensaje(), "The tuning could not be saved. Your changes are still here: try again.");
    EXPECT_TRUE(hijo<QLabel>("mensajeEdicion")->isVisibleTo(pantalla.get()));
    EXPECT_EQ(hijo<QLineEdit>("campoTextoNombreAfinacion")->text(), "Open G");
    EXPECT_EQ(pantalla->edicion()->numeroCuerdas(), 7);
    EXPECT_FALSE(almacen.contexto().tieneCambios());
    EXPECT_EQ(almacen.usuario(), antes);

    rechazarEscrituras(false);
    pulsar("botonGuardar");
    ASSERT_EQ(vueltas.size(), 1u);
    EXPECT_TRUE(vueltas[0].guardado);
    EXPECT_EQ(almacen.usuario(), antes + 1);

    // An existing tuning: refused, the shared object keeps its stored values; so does a refused delete.
    auto mia = guardarDropD("Mine");
    abrir(mia);
    hijo<QLineEdit>("campoTextoNombreAfinacion")->setText("Renamed");
    rechazarEscrituras(true);
    pulsar("botonGuardar");
    EXPECT_FALSE(pantalla->mensaje().isEmpty());
    EXPECT_EQ(mia->nombre_usuario(), "Mine");
    pulsar("botonBorrar");
    pulsar("botonConfirmarBorrado");
    EXPECT_EQ(pantalla->mensaje(), "The tuning could not be deleted: try again.");
    EXPECT_FALSE(mia->eliminado());
    EXPECT_EQ(vueltas.size(), 1u);
    rechazarEscrituras(false);
    almacen.abrir();
    ASSERT_TRUE(almacen.buscar("mia"));
    EXPECT_EQ(almacen.buscar("mia")->nombre_usuario(), "Mine");
}

// A full disk is named: trying again at once will not help.
TEST_F(PantallaEdicion, GuardadoEnDiscoLlenoDiceQueNoQuedaEspacio) {
    const std::size_t antes = almacen.usuario();
    abrir();
    hijo<QLineEdit>("campoTextoNombreAfinacion")->setText("Open G");
    llenarDisco();
    pulsar("botonGuardar");
    EXPECT_TRUE(vueltas.empty());
    EXPECT_EQ(pantalla->mensaje(),
              "The tuning could not be saved: there is no free space left on the disk. "
              "Your changes are still here: try again.");
    EXPECT_EQ(hijo<QLineEdit>("campoTextoNombreAfinacion")->text(), "Open G");
    EXPECT_FALSE(almacen.contexto().tieneCambios());
    EXPECT_EQ(almacen.usuario(), antes);
    // Longer in German than the foot's height holds: the message grows upwards to show all of it.
    auto* mensaje = hijo<QLabel>("mensajeEdicion");
    const QRect ingles = mensaje->geometry();
    idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("de"));
    pulsar("botonGuardar");
    idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en"));
    EXPECT_TRUE(mensaje->text().contains(QStringLiteral("kein Platz mehr frei")));
    EXPECT_GT(mensaje->height(), ingles.height());
    EXPECT_GE(mensaje->height(), mensaje->heightForWidth(mensaje->width()));
    EXPECT_EQ(mensaje->geometry().bottom(), ingles.bottom());
}

TEST_F(PantallaEdicion, AntesDeCargarNadaHace) {
    const std::size_t antes = almacen.usuario();
    abrir(nullptr, false);
    pantalla->seleccionarCuerda(2);
    pantalla->elegirElementoSelector(40);
    pantalla->seleccionarNumeroCuerdas(1);
    pantalla->guardarAfinacion();
    pantalla->borrarAfinacion();
    pantalla->procederConBorrado();
    pantalla->cancelarBorrado();
    pantalla->volverAConfiguracion();
    pantalla->ajustarInterfaz();
    EXPECT_EQ(pantalla->edicion(), nullptr);
    EXPECT_FALSE(pantalla->vistaCargada());
    EXPECT_TRUE(vueltas.empty());
    EXPECT_EQ(almacen.usuario(), antes);
    EXPECT_FALSE(pantalla->alertaBorradoVisible());
}

// Turned on its side, the screen lays itself out for the new orientation once the turn is done.
TEST_F(PantallaEdicion, ElGiroRecolocaLaPantalla) {
    abrir();
    EXPECT_EQ(hijo<QWidget>("scrollContenedor")->geometry(), QRect(0, 50, 375, 617));
    ui::Dispositivo d = ui::Dispositivo::actual();
    const ui::Dispositivo antes = d;
    d.orientacion = 3;
    ui::Dispositivo::establecer(d);
    pantalla->transicionarATamano(QSizeF(667, 375));
    EXPECT_EQ(hijo<QWidget>("scrollContenedor")->geometry(), QRect(0, 50, 667, 325));
    EXPECT_EQ(hijo<QWidget>("botonBorrar")->geometry(), QRect(597, 20, 70, 30));
    EXPECT_EQ(pantalla->mastil()->geometry(), QRect(184, 155, 300, 450));
    // On its side a phone scrolls down to the whole neck.
    EXPECT_EQ(hijo<QScrollArea>("scrollContenedor")->verticalScrollBar()->maximum(), 650 - 325);
    ui::Dispositivo::establecer(antes);
}

// In every language the titles fit their buttons and segments, smaller where they must be.
TEST_F(PantallaEdicion, LosTitulosCabenEnCadaIdioma) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const QString previo = bundle.language();
    for (const QString& idioma : bundle.idiomasDisponibles()) {
        bundle.setLanguage(idioma);
        abrir();
        for (const char* nombre : {"botonGuardar", "botonBorrar", "controlSegmentadoNumeroCuerdas_0",
                                   "controlSegmentadoNumeroCuerdas_1"}) {
            auto* b = hijo<QAbstractButton>(nombre);
            EXPECT_LE(QFontMetricsF(b->font()).horizontalAdvance(b->text()), b->width() - 2)
                << idioma.toStdString() << " " << nombre << " " << b->text().toStdString();
        }
        auto* etiqueta = hijo<QLabel>("nombreAfinacionLabel");
        EXPECT_LE(QFontMetricsF(etiqueta->font()).horizontalAdvance(etiqueta->text()), etiqueta->width())
            << idioma.toStdString();
    }
    bundle.setLanguage(previo);
}

// With the interface language's note names the strip reads as a Spanish guitarist names notes.
TEST_F(PantallaEdicion, EtiquetasConLosNombresDelIdioma) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const QString previo = bundle.language();
    bundle.setLanguage(QStringLiteral("es"));
    idiomaNotas = 0;
    abrir();
    const auto& e = pantalla->etiquetasSelectorNotas();
    EXPECT_EQ(e[0], "Do0");
    EXPECT_EQ(e[12 * 4 + 1], "Do\u266F4");
    EXPECT_EQ(e[12 * 3 + 3], "Re\u266F3");
    EXPECT_EQ(e[28], "Mi2");
    EXPECT_EQ(hijo<QLabel>("elementoSelector28")->text(), "Mi2");
    bundle.setLanguage(previo);
}

// A second load (a language change) keeps the edit under way and one set of widgets.
TEST_F(PantallaEdicion, OtraCargaConservaLaEdicion) {
    abrir();
    hijo<QLineEdit>("campoTextoNombreAfinacion")->setText("Half done");
    pulsar("controlSegmentadoNumeroCuerdas_1");
    pantalla->viewDidLoad();
    EXPECT_EQ(hijo<QLineEdit>("campoTextoNombreAfinacion")->text(), "Half done");
    EXPECT_EQ(pantalla->edicion()->numeroCuerdas(), 7);
    EXPECT_EQ(pantalla->findChildren<QLineEdit*>().size(), 1);
    EXPECT_EQ(pantalla->findChildren<vistas::MastilDudavuraView*>().size(), 1);
}

// The strip spells its black keys one way, as sharps with the tree's sharp sign, in letters and in
// the interface language's names; a note picked there reads on the neck exactly as on the strip.
TEST_F(PantallaEdicion, ElSelectorDeletreaConUnaSolaConvencion) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const QString previo = bundle.language();
    bundle.setLanguage(QStringLiteral("es"));
    const struct {
        int idiomaNotas;
        const char* octava;
    } casos[] = {
        {1, "C2 C\u266F2 D2 D\u266F2 E2 F2 F\u266F2 G2 G\u266F2 A2 A\u266F2 B2"},
        {0, "Do2 Do\u266F2 Re2 Re\u266F2 Mi2 Fa2 Fa\u266F2 Sol2 Sol\u266F2 La2 La\u266F2 Si2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idiomaNotas);
        idiomaNotas = caso.idiomaNotas;
        modelo::SeleccionIdiomasTemporal seleccion({"es", "es", static_cast<std::uint8_t>(caso.idiomaNotas)});
        abrir();
        QStringList octava;
        for (int i = 24; i < 36; ++i)
            octava << hijo<QLabel>(QStringLiteral("elementoSelector%1").arg(i).toUtf8().constData())->text();
        EXPECT_EQ(octava.join(' ').toStdString(), caso.octava);
        // The sixth string sits on E2 (item 28): each step left picks the note below it.
        for (int paso = 1; paso <= 4; ++paso) {
            tocarSelector(-1);
            reloj.avanzar(400);
            const int i = pantalla->selectorNotas()->paginaActual();
            EXPECT_EQ(i, 28 - paso);
            EXPECT_EQ(pantalla->mastil()->textoAfinacion(5)->texto(),
                      pantalla->etiquetasSelectorNotas()[static_cast<std::size_t>(i)]);
        }
    }
    bundle.setLanguage(previo);
}

// A name that shows nothing is refused as an empty one is, typed in zero-width, no-break, ideographic
// or filler characters; the user store gains no row, also after a restart.
TEST_F(PantallaEdicion, UnNombreSinNadaVisibleNoSeGuarda) {
    for (const char16_t* invisible :
         {u"\u200B\u200B\u200B", u"\u00A0\u3000", u"\u2060\u200D", u"\u3164", u"\u0301\u0301"}) {
        const QString nombre = QString::fromUtf16(invisible);
        SCOPED_TRACE(nombre.toUcs4().front());
        vueltas.clear();
        almacen.abrir();
        const std::size_t antes = almacen.usuario();
        abrir();
        auto* campo = hijo<QLineEdit>("campoTextoNombreAfinacion");
        teclear(campo, nombre);
        ASSERT_EQ(campo->text(), nombre);
        pulsar("botonGuardar");
        EXPECT_TRUE(vueltas.empty());
        EXPECT_EQ(pantalla->mensaje(), "Give the tuning a name to save it.");
        almacen.abrir();
        EXPECT_EQ(almacen.usuario(), antes);
    }
}

// A pasted name loses its control characters in the field (tabs and line breaks become a space),
// and one too long is cut to the longest kept, never in the middle of a character, and the editor
// says so; what the field shows is what the user store holds after a restart.
TEST_F(PantallaEdicion, UnNombrePegadoSeLimpiaYSiSeCortaLoDice) {
    static constexpr char kControles[] = "Open\tG\r\nslide\x1b[1m\0end\x7f!";
    const QString largo(200000, QLatin1Char('x'));
    const QString guitarras = QString(NombreAfinacion::kLongitudMaxima - 1, QLatin1Char('a')) +
                              QString::fromUtf8("\U0001F3B8\U0001F3B8");
    const struct {
        QString pegado;
        QString guardado;
        bool cortado;
    } casos[] = {
        {QString::fromUtf8(kControles, sizeof kControles - 1), "Open G slide[1mend!", false},
        {largo, QString(NombreAfinacion::kLongitudMaxima, QLatin1Char('x')), true},
        {guitarras, guitarras.left(NombreAfinacion::kLongitudMaxima - 1), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.guardado.left(20).toStdString());
        vueltas.clear();
        abrir();
        auto* campo = hijo<QLineEdit>("campoTextoNombreAfinacion");
        QGuiApplication::clipboard()->setText(caso.pegado);
        QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(campo->text(), caso.guardado);
        EXPECT_EQ(pantalla->mensaje(),
                  caso.cortado ? QString("The name was too long and has been shortened.") : QString());
        pulsar("botonGuardar");
        ASSERT_EQ(vueltas.size(), 1u);
        const std::string id = vueltas[0].afinacion->id_afinacion();
        almacen.abrir();
        ASSERT_TRUE(almacen.buscar(id));
        EXPECT_EQ(QString::fromStdString(almacen.buscar(id)->nombre_usuario()), caso.guardado);
        almacen.contexto().eliminar(almacen.buscar(id));
        ASSERT_TRUE(almacen.contexto().guardar());
    }
}

}  // namespace

}  // namespace afinador::pantalla
