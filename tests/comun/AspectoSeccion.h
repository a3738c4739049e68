#pragma once

// What the three section screens share in their look, checked the same way on each: the inner
// shadows around what they frame, the notched panel under the tonic row, the banners, the home
// button's white and the buttons beside the neck that hand their drags to it. A suite instantiates
// it with its screen type (INSTANTIATE_TYPED_TEST_SUITE_P with AspectoSeccion).
#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "comun/ClicReal.h"
#include "comun/PaseoSeccion.h"
#include "comun/PruebaPantallaSeccion.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/BlurView.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/VistaAyuda.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonDibujado.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/FondoSelectorView.h"
#include "vistas/celdas/LineaSeparadoraView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/SombraCeldaView.h"
#include "vistas/fondos/SombraView.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace comun {

// The tablet's settings button has its texts laid out for the frame it shows in: the tuning along
// its bottom, the capo and the gear along its top, all inside it.
inline void comprobarTextosBotonAjustes(const vistas::BotonConfiguracionView& b) {
    const double m = b.margenVertical();
    const QRectF capo = b.textoCapoCapa()->marco, afinacion = b.textoNotasAfinacionCapa()->marco;
    EXPECT_NEAR(afinacion.bottom(), b.height() - m, 0.5);
    EXPECT_NEAR(capo.top(), m, 0.5);
    EXPECT_NEAR(b.configCapa().top(), m, 0.5);
    EXPECT_LE(capo.bottom(), afinacion.center().y());
    const QRectF dentro = QRectF(b.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QRectF& r : {capo, afinacion, b.configCapa()})
        EXPECT_TRUE(dentro.contains(r));
}

// A screen type with the device it is shown on.
template <class P, bool Tableta>
struct EnDispositivo {
    using Pantalla = P;
    static ui::Dispositivo dispositivo() {
        return Tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
    }
};

template <class T>
class AspectoSeccion : public FixturaPantallaSeccion<typename T::Pantalla> {
  protected:
    AspectoSeccion() : FixturaPantallaSeccion<typename T::Pantalla>(T::dispositivo()) {}

    // Whether `w` lies right above `debajo` among their parent's children.
    static bool justoEncima(const QWidget* w, const QWidget* debajo) {
        const QObjectList& h = w->parentWidget()->children();
        return h.indexOf(const_cast<QWidget*>(w)) == h.indexOf(const_cast<QWidget*>(debajo)) + 1;
    }
    // Each shadow frames its widget: same frame, shown with it, stacked right above it.
    void comprobarSombras(const std::vector<std::string>& nombres) {
        for (const std::string& n : nombres) {
            auto* s = this->template hijo<vistas::SombraView>(QString::fromStdString(n));
            ASSERT_NE(s, nullptr) << n;
            ASSERT_NE(s->objetivo(), nullptr) << n;
            EXPECT_EQ(s->geometry(), s->objetivo()->geometry()) << n;
            EXPECT_EQ(s->isVisible(), s->objetivo()->isVisible()) << n;
            if (s->isVisible()) {
                EXPECT_TRUE(justoEncima(s, s->objetivo())) << n;
            }
        }
    }
};

TYPED_TEST_SUITE_P(AspectoSeccion);

TYPED_TEST_P(AspectoSeccion, SombrasPanelDeTonicasBannersYBotonesJuntoAlMastil) {
    auto* p = this->pantalla.get();
    // Loaded and not yet shown: what the first display draws.
    p->viewDidLoad();
    // The tablet's settings button is laid out for its frame from the first display on.
    auto* ajustes = this->template hijo<vistas::BotonConfiguracionView>("botonConfiguracion");
    if (ajustes->esTableta())
        comprobarTextosBotonAjustes(*ajustes);
    p->show();
    p->viewWillAppear(false);

    std::vector<std::string> sombras{
        "sombraTablaTiposView", "sombraGridPosicionesView",  "sombraTablaTiposAcordeBusquedaView",
        "sombraFiltroBusqueda", "sombraTablaCategoriasView", "sombraPentagramaView"};
    if (this->template hijo("panelFiltro")) {
        sombras.push_back("sombraFiltro");
        EXPECT_NE(this->template hijo<vistas::PanelFiltroView>("panelFiltro"), nullptr);
    }
    EXPECT_NE(this->template hijo<vistas::PanelFiltroBusquedaView>("panelFiltroBusqueda"), nullptr);
    this->comprobarSombras(sombras);

    // The grid's rim shows: darker just inside its top edge than further in.
    auto* grid = this->template hijo("gridPosiscionesView");
    const QImage foto = p->grab().toImage();
    const QPoint borde = grid->geometry().topLeft() + QPoint(grid->width() / 2, 0);
    EXPECT_LT(foto.pixelColor(borde + QPoint(0, 1)).lightness(),
              foto.pixelColor(borde + QPoint(0, 12)).lightness() - 40);

    // The search mode brings its table with its shadow; a turn keeps every shadow on its widget.
    QTest::mouseClick(this->template hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    this->comprobarSombras(sombras);
    EXPECT_TRUE(this->template hijo("sombraTablaTiposAcordeBusquedaView")->isVisible());
    QTest::mouseClick(this->template hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    p->rotacionDesdeOtroControladorDelTabController();
    this->comprobarSombras(sombras);

    // The black panel lies under the tonic buttons and points at the chosen tonic.
    auto* panel = this->template hijo<vistas::FondoSelectorView>("fondoSelectorNotas");
    ASSERT_NE(panel, nullptr);
    for (int tonica : {0, 7}) {
        auto* b = this->template hijo<QAbstractButton>(QStringLiteral("botonNota%1").arg(tonica));
        if (tonica)
            QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(panel->elementoSeleccionado(), b) << tonica;
        EXPECT_EQ(panel->parentWidget(), b->parentWidget());
        const QRect r = panel->geometry(), rb = b->geometry();
        EXPECT_TRUE(r.left() <= rb.left() && r.right() >= rb.right() && r.contains(rb.center())) << tonica;
        EXPECT_LT(panel->parentWidget()->children().indexOf(panel),
                  panel->parentWidget()->children().indexOf(b));
        EXPECT_TRUE(panel->isVisible());
    }

    // The category rows: a separator under each row not chosen, and the chosen row's shadow along its
    // top.
    ui::TablaView* categorias = nullptr;
    for (auto* t : p->template findChildren<ui::TablaView*>())
        if (t->objectName().startsWith(QStringLiteral("categorias")))
            categorias = t;
    ASSERT_NE(categorias, nullptr);
    if (categorias->isVisible()) {
        auto* elegida = categorias->celdaEnRuta(categorias->filaSeleccionada());
        auto* otra = categorias->celdaEnRuta({0, categorias->filaSeleccionada().fila + 1});
        ASSERT_TRUE(elegida && otra);
        auto* linea = otra->contentView()->template findChild<vistas::LineaSeparadoraView*>();
        ASSERT_NE(linea, nullptr);
        EXPECT_TRUE(linea->isVisible());
        EXPECT_EQ(linea->geometry().bottom(), otra->contentView()->height() - 1);
        EXPECT_FALSE(elegida->contentView()->template findChild<vistas::LineaSeparadoraView*>()->isVisible());
        auto* sombra = elegida->contentView()->template findChild<vistas::SombraCeldaView*>();
        ASSERT_NE(sombra, nullptr);
        EXPECT_TRUE(sombra->isVisible());
        EXPECT_EQ(sombra->geometry().topLeft(), QPoint(0, 0));
        EXPECT_FALSE(otra->contentView()->template findChild<vistas::SombraCeldaView*>()->isVisible());
    }

    // Home is white at 0.6; it, the settings button and the section buttons hand their drags on.
    EXPECT_DOUBLE_EQ(this->template hijo<vistas::BotonDibujado>("botonHome")->opacidad(), 0.6);
    auto* mastil = this->template hijo<vistas::MastilDudavuraView>("mastilDudavura");
    for (const char* n : {"botonHome", "botonConfiguracion", "botonSeccionAcordes", "botonSeccionArpegios",
                          "botonSeccionEscalas"})
        EXPECT_EQ(this->template hijo<vistas::BotonDibujado>(n)->panDelegate(), mastil) << n;
}

// The blur behind the settings dims the whole screen in both modes: nothing on view but the gear it
// points from lies above it, also after the screen lays itself out again with the blur up.
TYPED_TEST_P(AspectoSeccion, ElFondoBorrosoCubreTodoMenosElEngranaje) {
    for (bool basico : {true, false}) {
        SCOPED_TRACE(testing::Message() << "basico=" << basico);
        this->prefs.escribirBool(QString::fromLatin1(preferencias::claves::configModo), basico);
        this->cargar();
        auto* p = this->pantalla.get();
        ASSERT_EQ(p->modoBasico(), basico);
        auto* gear = this->template hijo("botonConfiguracion");
        p->mostrarFondoBlur();
        auto encima = [&] {
            QStringList nombres;
            auto* blur = p->template findChild<ui::BlurView*>();
            if (!blur)
                return QStringList{QStringLiteral("no blur")};
            const QObjectList& hijos = p->children();
            for (qsizetype i = hijos.indexOf(blur) + 1; i < hijos.size(); ++i)
                if (auto* w = qobject_cast<QWidget*>(hijos[i]); w && w->isVisible() && w != gear)
                    nombres << w->objectName();
            return nombres;
        };
        EXPECT_EQ(encima().join(u' ').toStdString(), "") << "shown";
        p->rotacionDesdeOtroControladorDelTabController();
        EXPECT_EQ(encima().join(u' ').toStdString(), "") << "laid out again";
        p->borrarFondoBlur();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Where a widget's own drawing puts ink, in its parent's coordinates (drawn alone on a clear ground).
inline QRect tinta(QWidget* w) {
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 40)
                r |= QRect(x, y, 1, 1);
    return r.translated(w->pos());
}

// The compatible section's title keeps clear of the scales title before it and of the help button
// after it, in every language and also in a small window: a few points of bar lie between their inks.
TYPED_TEST_P(AspectoSeccion, ElTituloDeCompatiblesNoTocaLaAyuda) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const ui::Dispositivo inicial = ui::Dispositivo::actual();
    struct AlSalir {
        ui::Dispositivo d;
        ~AlSalir() {
            idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en"));
            ui::Dispositivo::establecer(d);
        }
    } alSalir{inicial};
    const QSizeF pequeno = TypeParam::Pantalla::esTelefono() ? QSizeF(320, 568) : QSizeF(700, 820);
    for (QSizeF tamano : {QSizeF(inicial.limitesPantalla), pequeno})
        for (const char* idioma : {"es", "ja", "en"}) {
            SCOPED_TRACE(testing::Message() << idioma << " " << tamano.width() << "x" << tamano.height());
            ui::Dispositivo d = inicial;
            d.limitesPantalla = tamano;
            ui::Dispositivo::establecer(d);
            bundle.setLanguage(QString::fromLatin1(idioma));
            this->pantalla->resize(tamano.toSize());
            this->cargar();
            QWidget* titulo = nullptr;
            for (const char* n : {"botonSeccionEscalasCompatibles", "botonSeccionAcordesCompatibles"})
                if (!titulo)
                    titulo = this->template hijo(n);
            QWidget* escalas = this->template hijo("botonSeccionEscalas");
            QWidget* ayuda = this->template hijo("botonAyuda");
            ASSERT_TRUE(titulo && escalas && ayuda);
            const QRect t = tinta(titulo), e = tinta(escalas), a = tinta(ayuda);
            EXPECT_GE(a.left() - t.right() - 1, 6)
                << "title ink ends at " << t.right() << ", help at " << a.left();
            EXPECT_GE(t.left() - e.right() - 1, 6)
                << "scales ink ends at " << e.right() << ", title at " << t.left();
        }
}

// The help popovers are as large as what they say: the tour's first step holds its lines with room
// for its arrows only, and the first-visit hint, which stands over the buttons beside the neck,
// goes by itself once read and leaves them to the finger.
TYPED_TEST_P(AspectoSeccion, LaAyudaOcupaLoQueDiceYElIndicadorSeVaSolo) {
    this->cargar();
    auto* p = this->pantalla.get();
    const auto vista = [&] {
        return p->window()->template findChild<secciones::VistaAyuda*>("popoverAyuda");
    };
    p->viewDidAppear(false);
    ASSERT_TRUE(vista());
    auto* reloj = vista()->template findChild<QTimer*>("temporizadorIndicadorAyuda");
    ASSERT_NE(reloj, nullptr);
    EXPECT_TRUE(reloj->isActive());
    EXPECT_GE(reloj->interval(), 3000);
    const auto* texto = vista()->etiqueta();
    EXPECT_LE(vista()->height(), texto->heightForWidth(texto->width()) + 12);
    QWidget* buscar = this->template hijo("botonBuscar");
    EXPECT_TRUE(alcanzable(buscar));
    reloj->start(0);
    QTest::qWait(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    comun::terminarAnimaciones(p->window());
    EXPECT_EQ(p->presentado(), nullptr);
    EXPECT_TRUE(alcanzable(buscar));

    QTest::mouseClick(this->template hijo<QAbstractButton>("botonAyuda"), Qt::LeftButton);
    ASSERT_TRUE(vista());
    ASSERT_EQ(p->recorridoAyuda().pasoActual(), 1);
    texto = vista()->etiqueta();
    // The text, its margin above and the arrows' row below.
    EXPECT_LE(vista()->height(), texto->heightForWidth(texto->width()) + 40);
    EXPECT_GE(texto->height(), texto->heightForWidth(texto->width()));
}

// A first-visit hint stands over the buttons beside the neck and takes none of their taps: a tap on
// the sound switch, on search or on a voicing closes the hint and does what it does there; a tap on
// the hint itself closes it and does nothing else.
TYPED_TEST_P(AspectoSeccion, UnIndicadorDejaCadaToqueASuControl) {
    this->cargar();
    auto* p = this->pantalla.get();
    auto* sonido = this->template hijo<vistas::BotonVectorView>("botonConmutadorSonidoDudavura");
    auto* buscar = this->template hijo<vistas::BotonVectorView>("botonBuscar");
    auto* grid = this->template hijo<ui::GridView>("gridPosiscionesView");
    ASSERT_TRUE(sonido && buscar && grid);
    const auto indicador = [&] {
        this->prefs.escribirBool(QString::fromLatin1(preferencias::claves::indicadorAyudaMostrado), false);
        p->viewDidAppear(false);
        return p->window()->template findChild<secciones::VistaAyuda*>("popoverAyuda");
    };
    const auto cerrado = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return p->presentado() == nullptr;
    };
    struct Estado {
        bool sonido, busqueda;
        int elegida;
        bool operator==(const Estado&) const = default;
    };
    const auto estado = [&] {
        return Estado{sonido->estado(), buscar->estado(), grid->indiceSeleccionado()};
    };

    ASSERT_TRUE(indicador());
    Estado antes = estado();
    clicEnCentro(sonido);
    EXPECT_TRUE(cerrado()) << "sound";
    EXPECT_NE(sonido->estado(), antes.sonido) << "the tap on sound only closed the hint";

    ASSERT_TRUE(indicador());
    clicEnCentro(buscar);
    EXPECT_TRUE(cerrado()) << "search";
    EXPECT_TRUE(buscar->estado()) << "the tap on search only closed the hint";
    clicEnCentro(buscar);
    ASSERT_FALSE(buscar->estado());

    ASSERT_TRUE(indicador());
    antes = estado();
    QWidget* otra = nullptr;  // a voicing on view other than the one chosen
    for (int i = 0; i < 40 && !otra; ++i)
        if (QWidget* c = p->celdaVisible(i);
            c && i != antes.elegida && grid->rect().contains(c->mapTo(grid, c->rect().center())))
            otra = c;
    ASSERT_TRUE(otra);
    clicEnCentro(otra);
    EXPECT_TRUE(cerrado()) << "voicing";
    EXPECT_NE(grid->indiceSeleccionado(), antes.elegida) << "the tap on a voicing only closed the hint";

    QWidget* vista = indicador();
    ASSERT_TRUE(vista);
    antes = estado();
    clicEnCentro(vista);
    EXPECT_TRUE(cerrado()) << "a tap on the hint leaves it up";
    EXPECT_TRUE(estado() == antes) << "a tap on the hint reached what lies under it";
}

// A window that changes size while the screen runs takes the bar titles of the size it has: a phone
// narrowed to 320 by 568 has the small phone's smaller titles, as one loaded at that size, and its
// own again once widened.
TYPED_TEST_P(AspectoSeccion, LosTitulosDeLaBarraSiguenElTamanoDeLaVentana) {
    this->cargar();
    auto* p = this->pantalla.get();
    auto* titulo = this->template hijo("botonSeccionAcordes");
    const ui::Dispositivo inicial = ui::Dispositivo::actual();
    const auto llevarA = [&](QSizeF tamano) {
        ui::Dispositivo d = inicial;
        d.limitesPantalla = tamano;
        ui::Dispositivo::establecer(d);
        p->resize(tamano.toSize());
        p->transicionarATamano(tamano);
    };
    const int propio = titulo->font().pixelSize();
    llevarA({320, 568});
    const int estrecho = titulo->font().pixelSize();
    p->viewDidLoad();
    EXPECT_EQ(estrecho, titulo->font().pixelSize());
    if (TypeParam::Pantalla::esTelefono()) {
        EXPECT_LT(estrecho, propio);
    }
    llevarA(inicial.limitesPantalla);
    EXPECT_EQ(titulo->font().pixelSize(), propio);
    ui::Dispositivo::establecer(inicial);
}

REGISTER_TYPED_TEST_SUITE_P(AspectoSeccion, SombrasPanelDeTonicasBannersYBotonesJuntoAlMastil,
                            ElFondoBorrosoCubreTodoMenosElEngranaje, ElTituloDeCompatiblesNoTocaLaAyuda,
                            LaAyudaOcupaLoQueDiceYElIndicadorSeVaSolo, UnIndicadorDejaCadaToqueASuControl,
                            LosTitulosDeLaBarraSiguenElTamanoDeLaVentana);

}  // namespace comun
