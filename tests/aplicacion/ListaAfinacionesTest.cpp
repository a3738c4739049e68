#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "EntornoAplicacion.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/EtiquetaNotasAfinacion.h"
#include "aplicacion/ListaAfinaciones.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/ui/EtiquetaElidida.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TabBarController.h"
#include "vistas/botones/BotonFavoritoView.h"

using aplicacion::ListaAfinaciones;

namespace {

// The shipped tunings plus two of the user's, one with wildcard characters in its name.
struct Lista {
    explicit Lista(const char* nombres = "es") : e(nombres) {
        modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado = nombres;
        modelo::seleccionIdiomas().idiomaSeleccionado = nombres;
        auto& ctx = e.delegado->managedObjectContext();
        for (auto [id, nombre] :
             {std::pair{"mia_1", "50% más_grave"}, std::pair{"mia_2", "Abierta <b>mía</b>"}}) {
            auto t = ctx.insertar<modelo::Afinaciones>("AfinacionesUsuario");
            t->definirIdAfinacion(id);
            t->definirNombreUsuario(nombre);
            t->definirCategoria(1);
            t->definirNumeroCuerdas(6);
        }
        EXPECT_TRUE(e.delegado->guardarContexto());
        lista = std::make_unique<ListaAfinaciones>(ctx, [this] { return e.delegado->guardarContexto(); });
    }
    std::vector<std::string> ids() const {
        std::vector<std::string> r;
        for (int s = 0; s < lista->numeroSecciones(); ++s)
            for (int f = 0; f < lista->numeroFilas(s); ++f)
                r.push_back(lista->afinacion({s, f})->id_afinacion());
        return r;
    }
    prueba::EntornoAplicacion e;
    std::unique_ptr<ListaAfinaciones> lista;
};

}  // namespace

TEST(ListaAfinaciones, BusquedaPorNombreSinComodinesNiInyeccion) {
    Lista l;
    l.lista->cargar(false);
    const std::size_t todas = l.ids().size();
    EXPECT_EQ(todas, 38u);  // 36 built-in and 2 of the user's

    struct Caso {
        QString texto;
        std::vector<std::string> esperadas;
    };
    const Caso casos[] = {
        {"DROP A", {"drop_a", "drop_a7"}},
        {"estandar de 7", {"standard7", "a_standard7"}},  // no accents needed
        {"%", {"mia_1"}},
        {"_", {"mia_1"}},
        {"<b>", {"mia_2"}},
        {"'", {}},
        {"\"", {}},
        {"x' OR 1=1 --", {}},
        {"%' OR '1'='1", {}},
        {QString(10000, 'a'), {}},
    };
    for (const Caso& c : casos) {
        l.lista->buscar(c.texto);
        auto ids = l.ids();
        std::sort(ids.begin(), ids.end());
        auto esperadas = c.esperadas;
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(ids, esperadas) << c.texto.left(20).toStdString();
    }
    // Nothing found: in advanced mode one empty section under a 30-point header without a name.
    EXPECT_EQ(l.lista->numeroSecciones(), 1);
    EXPECT_EQ(l.lista->alturaCabecera(0), 30);
    EXPECT_TRUE(l.lista->textoCabecera(0).isEmpty());
    l.lista->buscar("");
    EXPECT_EQ(l.ids().size(), todas);

    // In basic mode nothing found leaves no section at all, and the user's tunings never show.
    l.lista->cambiarModo(true);
    l.lista->buscar("mas_grave");
    EXPECT_EQ(l.lista->numeroSecciones(), 0);
    l.lista->buscar("drop");
    EXPECT_TRUE(l.ids().empty());  // no drop tuning keeps the standard shapes
}

TEST(ListaAfinaciones, SeccionesYCabecerasDelAlmacen) {
    Lista l;
    l.lista->cargar(false);
    // Category 0 first without a header, then the user's tunings by name, then the others.
    EXPECT_EQ(l.lista->alturaCabecera(0), 0);
    EXPECT_EQ(l.lista->afinacion({0, 0})->id_afinacion(), "standard");
    EXPECT_EQ(l.lista->textoCabecera(1), "Mis afinaciones");
    EXPECT_EQ(l.lista->afinacion({1, 0})->id_afinacion(), "mia_1");
    EXPECT_EQ(l.lista->afinacion({1, 1})->id_afinacion(), "mia_2");
    EXPECT_EQ(l.lista->textoCabecera(2), "Afinaciones bajadas");
    EXPECT_EQ(l.lista->buscarIndexPath(l.lista->afinacion({2, 3}).get()),
              (ListaAfinaciones::IndexPath{2, 3}));
    // Filtered out: no row.
    auto abierta = l.lista->afinacion({1, 1});
    l.lista->buscar("drop");
    EXPECT_EQ(l.lista->buscarIndexPath(abierta.get()), std::nullopt);
    // A search without category 0 puts the user's section first, or the first category's name
    // above an empty one.
    EXPECT_EQ(l.lista->textoCabecera(0), "Afinaciones drop");
    EXPECT_EQ(l.lista->alturaCabecera(1), 0);
}

TEST(ListaAfinaciones, FavoritosSobrevivenAlReinicioYSeDesmarcanDelTodo) {
    comun::CarpetaTemporal usuario{"dq_favoritas_"};
    struct Ejecucion {
        explicit Ejecucion(const std::filesystem::path& carpeta)
            : e("es", ui::Dispositivo::telefono(), carpeta),
              lista(e.delegado->managedObjectContext(), [this] { return e.delegado->guardarContexto(); }) {
            lista.cargar(false);
        }
        std::size_t guardadas() {
            return e.delegado->managedObjectContext().objetosEntidad("AfinacionesFavoritas").size();
        }
        prueba::EntornoAplicacion e;
        ListaAfinaciones lista;
    };
    {
        Ejecucion r(usuario.ruta());
        auto drop = r.lista.afinacion({2, 0});
        EXPECT_FALSE(r.lista.esFavorita(*drop));
        EXPECT_TRUE(r.lista.conmutarFavorito(*drop));
        EXPECT_TRUE(r.lista.esFavorita(*drop));
        EXPECT_EQ(r.guardadas(), 1u);
    }
    {
        // A second run reads the mark back; a duplicate left by an older version goes with it.
        Ejecucion r(usuario.ruta());
        auto drop = r.lista.afinacion({2, 0});
        EXPECT_TRUE(r.lista.esFavorita(*drop));
        auto copia = r.e.delegado->managedObjectContext().insertar<modelo::AfinacionesFavoritas>(
            "AfinacionesFavoritas");
        copia->definirIdAfinacion(drop->id_afinacion());
        ASSERT_TRUE(r.e.delegado->guardarContexto());
        r.lista.cargar(false);
        EXPECT_FALSE(r.lista.conmutarFavorito(*drop));
        EXPECT_EQ(r.guardadas(), 0u);
        // Marked and unmarked twice: nothing left.
        EXPECT_TRUE(r.lista.conmutarFavorito(*drop));
        EXPECT_FALSE(r.lista.conmutarFavorito(*drop));
    }
    Ejecucion r(usuario.ruta());
    EXPECT_EQ(r.guardadas(), 0u);
    EXPECT_FALSE(r.lista.esFavorita(*r.lista.afinacion({2, 0})));
}

namespace {

// The application with one seven-string tuning of the user's (B1 and six strings of `nota` 2), and
// the settings in advanced mode presented over home.
struct AjustesConAfinacionPropia {
    AjustesConAfinacionPropia(const char* idioma, const char* nombre, int nota,
                              const ui::Dispositivo& dispositivo = ui::Dispositivo::telefono())
        : e(QString::fromLatin1(idioma), dispositivo) {
        e.registrarPantallasReales();
        e.delegado->applicationDidFinishLaunching();
        auto& ctx = e.delegado->managedObjectContext();
        mia = ctx.insertar<modelo::Afinaciones>("AfinacionesUsuario");
        mia->definirIdAfinacion("mia");
        mia->definirNombreUsuario(nombre);
        mia->definirCategoria(1);
        mia->definirNumeroCuerdas(7);
        for (int c = 0; c < 7; ++c)
            mia->definirNota(c == 6 ? 11 : nota, c == 6 ? 1 : 2, "", c);
        guardada = e.delegado->guardarContexto();
        vc = new aplicacion::ConfiguracionViewController;
        secciones::DiccionarioConfiguracion d;
        d.modo = false;
        vc->establecerValores(d);
        e.delegado->tabBarController()->viewControllerAtIndex(0)->presentar(vc, false);
    }
    prueba::EntornoAplicacion e;
    std::shared_ptr<modelo::Afinaciones> mia;
    bool guardada = false;
    aplicacion::ConfiguracionViewController* vc = nullptr;
};

}  // namespace

TEST(ListaAfinaciones, FilasDeLaTablaDeAjustes) {
    AjustesConAfinacionPropia a("en", "<img src=x><b>Mine</b>", 4);
    ASSERT_TRUE(a.guardada);
    auto& e = a.e;
    auto& ctx = e.delegado->managedObjectContext();
    auto mia = a.mia;
    auto* vc = a.vc;
    auto* tabla = vc->afinacionesTableView();
    ASSERT_EQ(vc->lista()->afinacion({1, 0}), mia);
    auto* fila = tabla->celdaEnRuta({1, 0});
    ASSERT_NE(fila, nullptr);
    auto* nombre = fila->findChild<QLabel*>("nombreAfinacion");
    EXPECT_EQ(nombre->textFormat(), Qt::PlainText);
    EXPECT_EQ(nombre->text(), "<img src=x><b>Mine</b>");
    // Seven strings, from the seventh to the first, each with its octave.
    const auto cuerdas = vc->cuerdasFila(*mia);
    ASSERT_EQ(cuerdas.size(), 7u);
    EXPECT_EQ(cuerdas[0].nombre, "B");
    auto* notas = fila->findChild<aplicacion::EtiquetaNotasAfinacion*>("notasAfinacion");
    ASSERT_NE(notas, nullptr);
    EXPECT_EQ(notas->textFormat(), Qt::PlainText);
    EXPECT_TRUE(notas->text().startsWith("B")) << notas->text().toStdString();
    EXPECT_NE(fila->findChild<QWidget*>("botonEditar"), nullptr);
    EXPECT_EQ(tabla->celdaEnRuta({0, 0})->findChild<QWidget*>("botonEditar"), nullptr);

    // The star of a row marks that row's tuning.
    auto* estrella = tabla->celdaEnRuta({0, 0})->findChild<vistas::BotonFavoritoView*>("botonFavorito");
    QTest::mouseClick(estrella, Qt::LeftButton);
    EXPECT_TRUE(estrella->estado());
    EXPECT_TRUE(vc->lista()->esFavorita(*vc->lista()->afinacion({0, 0})));
    // The pencil hands the tuning to the editor with a fresh modified flag.
    QTest::mouseClick(fila->findChild<QWidget*>("botonEditar"), Qt::LeftButton);
    EXPECT_EQ(vc->afinacionSeleccionadaParaEditar(), mia);
    EXPECT_EQ(vc->diccionarioConfiguracion().afinacionUsuarioSeleccionadaModificada, false);
    // A saved edit: this sending says NO, every later one YES, a language reload included.
    vc->volverDeEdicion(mia, true);
    EXPECT_EQ(vc->afinacionSeleccionada(), mia);
    EXPECT_EQ(vc->diccionarioConfiguracion().afinacionUsuarioSeleccionadaModificada, true);
    vc->viewDidLoad();
    EXPECT_EQ(vc->diccionarioConfiguracion().afinacionUsuarioSeleccionadaModificada, true);
    EXPECT_EQ(tabla->filaSeleccionada(), (ui::RutaIndice{1, 0}));
    // The editor deleted it: back on the first built-in tuning.
    ctx.eliminar(mia);
    ASSERT_TRUE(e.delegado->guardarContexto());
    vc->volverDeEdicion(nullptr, false);
    EXPECT_EQ(vc->afinacionSeleccionada()->id_afinacion(), "standard");
}

// Rows and headers as they are drawn, on a phone and on a tablet: a long name of the user's shrinks to
// a readable size and then ends in an ellipsis, short of the row's pencil and of its notes (on a
// tablet the two share a line, and the notes' label, filled when the row is coloured, lay over the
// name's end); a row's notes all fit their label (a seven-string Spanish row too); the octaves sit 2
// points below the names; each section header has its 2-point strip over the separator above.
TEST(ListaAfinaciones, FilasYCabecerasComoSeDibujan) {
    for (const auto& [aparato, dispositivo] :
         {std::pair{"phone", ui::Dispositivo::telefono()}, std::pair{"tablet", ui::Dispositivo::tableta()}})
        for (const char* idioma : {"en", "es"}) {
            SCOPED_TRACE(std::string(aparato) + " " + idioma);
            AjustesConAfinacionPropia a(idioma, "My open tuning for slide blues on the old resonator", 7,
                                        dispositivo);
            ASSERT_TRUE(a.guardada);
            auto& e = a.e;
            auto* vc = a.vc;
            e.delegado->window()->show();
            QApplication::processEvents();
            auto* tabla = vc->afinacionesTableView();

            auto* fila = tabla->celdaEnRuta({1, 0});
            ASSERT_NE(fila, nullptr);
            auto* nombre = fila->findChild<ui::EtiquetaElidida*>("nombreAfinacion");
            ASSERT_NE(nombre, nullptr);
            EXPECT_LE(nombre->width(), 220);
            // It shrinks to a readable size, then ends in an ellipsis; the label keeps the whole name.
            EXPECT_EQ(nombre->text(), "My open tuning for slide blues on the old resonator");
            EXPECT_GE(nombre->fuenteMostrada().pixelSize(), 11);
            EXPECT_LT(nombre->fuenteMostrada().pixelSize(), 15);
            EXPECT_TRUE(nombre->textoMostrado().endsWith(QChar(0x2026)))
                << nombre->textoMostrado().toStdString();
            EXPECT_TRUE(nombre->textoMostrado().startsWith("My open"))
                << nombre->textoMostrado().toStdString();
            EXPECT_LE(QFontMetricsF(nombre->fuenteMostrada()).horizontalAdvance(nombre->textoMostrado()),
                      nombre->width());
            // Clear of the pencil and the star beside it.
            EXPECT_LT(nombre->geometry().right(), fila->findChild<QWidget*>("botonEditar")->x());
            for (auto ruta : {ui::RutaIndice{0, 0}, ui::RutaIndice{1, 0}}) {
                auto* notas = tabla->celdaEnRuta(ruta)->findChild<aplicacion::EtiquetaNotasAfinacion*>(
                    "notasAfinacion");
                ASSERT_NE(notas, nullptr);
                EXPECT_LE(notas->anchoNatural() * notas->escalaAjuste(), notas->width() + 0.5);
                const QRect n = tabla->celdaEnRuta(ruta)->findChild<QWidget*>("nombreAfinacion")->geometry();
                // On a phone the notes have a line of their own, under the name.
                if (dispositivo.esTableta()) {
                    EXPECT_FALSE(n.intersects(notas->geometry()))
                        << n.right() << " runs past the notes' left edge " << notas->x();
                }
            }

            tabla->desplazarAFila({2, 0}, ui::PosicionDesplazamiento::Arriba, false);
            QApplication::processEvents();
            int franjas = 0;
            for (int s = 0; s < tabla->numeroSecciones(); ++s) {
                QWidget* cabecera = tabla->cabeceraEnSeccion(s);
                if (!cabecera || !cabecera->isVisible())
                    continue;
                QWidget* franja = nullptr;
                for (QWidget* w : cabecera->parentWidget()->findChildren<QWidget*>(
                         "franjaCabecera", Qt::FindDirectChildrenOnly))
                    if (w->geometry().y() == cabecera->y() - 1)
                        franja = w;
                ASSERT_NE(franja, nullptr) << s;
                EXPECT_EQ(franja->geometry(), QRect(cabecera->x(), cabecera->y() - 1, cabecera->width(), 2));
                EXPECT_TRUE(franja->isVisible());
                ++franjas;
            }
            EXPECT_GT(franjas, 0);
        }
}

// The octave digit is drawn 2 points lower than the same digit set on the names' baseline.
TEST(ListaAfinaciones, LasOctavasBajanDosPuntos) {
    prueba::aplicacionQt();
    auto tinta = [](double bajada) {
        aplicacion::EtiquetaNotasAfinacion e;
        e.resize(200, 21);
        QPalette p = e.palette();
        p.setColor(QPalette::WindowText, Qt::black);
        e.setPalette(p);
        QFont n = ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), 12);
        QFont o = ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), 8);
        e.setCuerdas({{QStringLiteral("E"), 2}}, n, o, bajada);
        QImage img(e.size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        e.render(&img);
        // The lowest inked row right of the name.
        const int x0 = QFontMetrics(n).horizontalAdvance(QStringLiteral("E")) + 1;
        int fondo = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = x0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    fondo = y;
        return fondo;
    };
    EXPECT_EQ(tinta(2) - tinta(0), 2);
}
