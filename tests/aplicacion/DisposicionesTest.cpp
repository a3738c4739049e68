#include <gtest/gtest.h>

#include "aplicacion/DisposicionConfiguracion.h"
#include "aplicacion/DisposicionHome.h"
#include "aplicacion/DispositivoArranque.h"
#include "aplicacion/PaginasGuia.h"

using aplicacion::DisposicionConfiguracion;

namespace {

ui::Dispositivo dispositivo(bool tableta, double ancho, double alto, int orientacion, double barra) {
    ui::Dispositivo d = tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
    d.limitesPantalla = {ancho, alto};
    d.orientacion = orientacion;
    d.alturaBarraEstado = barra;
    return d;
}

void esperarRect(const QRectF& r, double x, double y, double w, double h, const char* que) {
    EXPECT_NEAR(r.x(), x, 0.01) << que;
    EXPECT_NEAR(r.y(), y, 0.01) << que;
    EXPECT_NEAR(r.width(), w, 0.01) << que;
    EXPECT_NEAR(r.height(), h, 0.01) << que;
}

}  // namespace

TEST(DisposicionHome, TelefonoVertical) {
    const auto h = aplicacion::calcularDisposicionHome(dispositivo(false, 375, 667, 1, 20));
    EXPECT_FLOAT_EQ(h.margen, 18.75f);
    EXPECT_NEAR(h.cabecera, 66.7, 1e-4);
    EXPECT_FLOAT_EQ(h.anchoColumna, 112.5f);
    EXPECT_NEAR(h.altoFila, 177.87, 0.005);
    EXPECT_FLOAT_EQ(h.ladoBoton, 90.0f);
    esperarRect(h.fondoCabecera, 0, 0, 375, 66.7, "cabecera");
    esperarRect(h.logo, 18.75, 20, 46.7, 46.7, "logo");
    esperarRect(h.titulo, 65.45, 20, 309.55, 46.7, "titulo");
    esperarRect(h.botones[0], 30, 110.63, 90, 90, "acordes");
    esperarRect(h.botones[5], 255, 288.5, 90, 90, "metronomo");
    esperarRect(h.botones[8], 255, 466.37, 90, 90, "resena");
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(h.etiquetas[i].y(), h.botones[i].bottom(), 1e-3);
        EXPECT_DOUBLE_EQ(h.etiquetas[i].height(), 20);
    }
}

TEST(DisposicionHome, TelefonoHorizontalYTableta) {
    // Bounds as the device reports them in landscape; the sides are what count.
    const auto h = aplicacion::calcularDisposicionHome(dispositivo(false, 667, 375, 3, 0));
    EXPECT_NEAR(h.margen, 66.7, 1e-4);
    EXPECT_FLOAT_EQ(h.cabecera, 37.5f);
    EXPECT_NEAR(h.anchoColumna, 177.87, 0.005);
    EXPECT_FLOAT_EQ(h.altoFila, 100.0f);
    EXPECT_FLOAT_EQ(h.ladoBoton, 60.0f);
    esperarRect(h.logo, 66.7, 0, 37.5, 37.5, "logo sin barra");

    const auto t = dispositivo(true, 768, 1024, 1, 20);
    const auto ht = aplicacion::calcularDisposicionHome(t);
    EXPECT_FLOAT_EQ(ht.ladoBoton, std::min(ht.anchoColumna, ht.altoFila) * 3 / 5);  // a = 3 on a tablet
    EXPECT_NEAR(aplicacion::factorTamanoHome(t), 1.535, 0.001);
    EXPECT_EQ(aplicacion::tamanoFuenteTituloHome(t), 31);
    EXPECT_EQ(aplicacion::tamanoFuenteEtiquetaHome(t), 18);
    EXPECT_EQ(aplicacion::tamanoFuenteTituloHome(dispositivo(false, 375, 667, 1, 20)), 20);
}

TEST(DisposicionConfiguracion, BarraYContenedorSegunOrientacionYMargenes) {
    auto vertical = dispositivo(false, 375, 812, 1, 44);
    vertical.margenesSeguros = QMarginsF(0, 44, 0, 34);
    const auto v = aplicacion::calcularDisposicionConfiguracion(vertical);
    esperarRect(v.fondoArribaView, 0, 0, 375, 94, "barra");
    EXPECT_DOUBLE_EQ(v.configuracionLabel.y(), 69);
    EXPECT_DOUBLE_EQ(v.botonVolver.y(), 64);
    esperarRect(v.scrollContenedor, 0, 94, 375, 812 - 94, "scroll");

    auto horizontal = dispositivo(false, 812, 375, 3, 0);
    horizontal.margenesSeguros = QMarginsF(44, 0, 44, 21);
    const auto h = aplicacion::calcularDisposicionConfiguracion(horizontal);
    esperarRect(h.fondoArribaView, 44, 0, 812 - 88, 50, "barra horizontal");
    esperarRect(h.scrollContenedor, 44, 50, 812 - 88, 375 - 50, "scroll horizontal");
    EXPECT_DOUBLE_EQ(h.botonVolver.x(), 44);
    EXPECT_DOUBLE_EQ(h.configuracionLabel.x(), 44 + (812 - 88 - 200) / 2.0);
    // The content keeps the short side, whatever the orientation.
    EXPECT_EQ(h.contenido, QSizeF(375, 990));
}

TEST(DisposicionConfiguracion, TodosLosControlesCabenEnElContenido) {
    for (const auto& d : {dispositivo(false, 320, 568, 1, 20), dispositivo(false, 375, 667, 1, 20),
                          dispositivo(false, 667, 375, 4, 0), dispositivo(true, 768, 1024, 1, 20),
                          dispositivo(true, 1024, 768, 3, 20)}) {
        const auto c = aplicacion::calcularDisposicionConfiguracion(d);
        const QRectF contenido(QPointF(0, 0), c.contenido);
        // A small phone puts the labels of its narrow column above their controls, in a longer content.
        const bool pequeno = std::min(d.limitesPantalla.width(), d.limitesPantalla.height()) < 375;
        EXPECT_EQ(c.contenido.height() > DisposicionConfiguracion::kAltoContenido, pequeno);
        const double web = c.contenido.height() - 75;
        EXPECT_DOUBLE_EQ(c.dudavuQuillfretBoton.y(), web);
        EXPECT_DOUBLE_EQ(c.versionLabel.y(), c.dudavuQuillfretBoton.bottom() + 5);
        EXPECT_TRUE(contenido.contains(c.versionLabel));
        // Every other control ends above the web-site button, inside the column.
        const QRectF controles[] = {
            c.afinacionLabel,        c.campoTextoBusqueda,  c.botonNuevaAfinacion,
            c.afinacionesTableView,  c.capoEnTrasteSlider,  c.modoZurdoSwitch,
            c.controlSegmentadoModo, c.botonAyuda,          c.idiomaAcordesEscalasLabel,
            c.fondoOpcionesAcorde,   c.switchesOpciones[5], c.rateUsBoton,
            c.feedbackBoton};
        for (const QRectF& r : controles) {
            EXPECT_LE(r.bottom(), web);
            EXPECT_TRUE(contenido.contains(r)) << r.x() << "," << r.y();
        }
        EXPECT_TRUE(c.fondoOpcionesAcorde.contains(c.switchesOpciones[5]));
        EXPECT_DOUBLE_EQ(c.botonNuevaAfinacion.right(), c.afinacionesTableView.right());
        EXPECT_DOUBLE_EQ(c.botonNuevaAfinacion.center().y(), c.campoTextoBusqueda.center().y());
        EXPECT_DOUBLE_EQ(c.botonAyuda.x(), c.controlSegmentadoModo.right() + 20);
        EXPECT_DOUBLE_EQ(c.botonAyuda.y(), c.controlSegmentadoModo.y());
    }
}

TEST(DisposicionConfiguracion, EtiquetaDelTraste) {
    const QRectF slider(100, 287, 160, 30);
    const QRectF pulgar(40, 2, 26, 26);
    EXPECT_EQ(DisposicionConfiguracion::numeroTrasteLabel(slider, pulgar, true), QRectF(138, 291, 30, 20));
    EXPECT_EQ(DisposicionConfiguracion::numeroTrasteLabel(slider, pulgar, false), QRectF(270, 291, 30, 20));
}

TEST(PaginasGuia, PaginacionYTamanos) {
    using aplicacion::PaginasGuia;
    EXPECT_EQ(PaginasGuia::anterior(0), std::nullopt);
    EXPECT_EQ(PaginasGuia::anterior(3), 2);
    EXPECT_EQ(PaginasGuia::siguiente(2), 3);
    EXPECT_EQ(PaginasGuia::siguiente(3), std::nullopt);
    EXPECT_EQ(PaginasGuia::siguiente(-1), std::nullopt);

    using T = PaginasGuia::Tamanos;
    const auto tableta = dispositivo(true, 768, 1024, 1, 20);
    const auto telefono = dispositivo(false, 375, 667, 1, 20);
    const auto pequeno = dispositivo(false, 320, 568, 1, 20);
    const T esperado[4][3] = {{{30, 22}, {20, 18}, {18, 16}},
                              {{30, 22}, {17, 15}, {15, 13}},
                              {{30, 22}, {20, 18}, {18, 16}},
                              {{30, 22}, {19, 17}, {17, 15}}};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(PaginasGuia::tamanos(p, tableta), esperado[p][0]) << p;
        EXPECT_EQ(PaginasGuia::tamanos(p, telefono), esperado[p][1]) << p;
        EXPECT_EQ(PaginasGuia::tamanos(p, pequeno), esperado[p][2]) << p;
    }
}

TEST(DisposicionConfiguracion, LasFilasOcultasDejanSuSitio) {
    const auto d = dispositivo(false, 375, 667, 1, 20);
    const auto todas = aplicacion::calcularDisposicionConfiguracion(d);
    aplicacion::FilasConfiguracion sinIdiomas;
    sinIdiomas.idioma = sinIdiomas.idiomaNombres = false;
    const auto menos = aplicacion::calcularDisposicionConfiguracion(d, sinIdiomas);
    EXPECT_DOUBLE_EQ(menos.fondoOpcionesAcorde.y(), todas.fondoOpcionesAcorde.y() - 80);
    EXPECT_DOUBLE_EQ(menos.controlSegmentadoIdiomaNotas.y(), todas.controlSegmentadoIdiomaNotas.y());
    aplicacion::FilasConfiguracion basico;
    basico.opcionesAvanzadas = false;
    const auto b = aplicacion::calcularDisposicionConfiguracion(d, basico);
    EXPECT_DOUBLE_EQ(b.rateUsBoton.y(), b.fondoOpcionesAcorde.y());
    EXPECT_DOUBLE_EQ(b.dudavuQuillfretBoton.y(), 915);
    // In English no language row shows and every basic row fits in the phone's container: the
    // content is as high as it, no higher, with the web site at its end.
    aplicacion::FilasConfiguracion basicoIngles = basico;
    basicoIngles.nombreNotas = basicoIngles.idioma = basicoIngles.idiomaNombres = false;
    const auto bi = aplicacion::calcularDisposicionConfiguracion(d, basicoIngles);
    EXPECT_DOUBLE_EQ(bi.contenido.height(), bi.scrollContenedor.height());
    EXPECT_DOUBLE_EQ(bi.dudavuQuillfretBoton.y(), bi.contenido.height() - 75);
}

TEST(DispositivoArranque, TabletaPorDefectoQueCabeEnLaPantalla) {
    using aplicacion::dispositivoDeArranque;
    const auto libre = dispositivoDeArranque({}, {});
    EXPECT_TRUE(libre.esTableta());
    EXPECT_EQ(libre.limitesPantalla, QSizeF(768, 1024));
    // A 1280 x 1024 screen: the window keeps the tablet's proportions and fits with its frame.
    const auto ajustada = dispositivoDeArranque({}, QSize(1280, 1024));
    EXPECT_LE(ajustada.limitesPantalla.height(), 1024 - 80);
    EXPECT_NEAR(ajustada.limitesPantalla.width() / ajustada.limitesPantalla.height(), 0.75, 0.01);
    // A laptop's 1366 x 768: shrunk as far as it must, but no narrower than the tablet's layouts need,
    // since the screen is wide enough for that.
    const auto portatil = dispositivoDeArranque({}, QSize(1366, 768));
    EXPECT_EQ(portatil.limitesPantalla, QSizeF(700, 768 - 80));
    const auto telefono = dispositivoDeArranque({"--telefono", "--horizontal"}, QSize(1920, 1080));
    EXPECT_FALSE(telefono.esTableta());
    EXPECT_EQ(telefono.limitesPantalla, QSizeF(667, 375));
    EXPECT_EQ(telefono.alturaBarraEstado, 0);
}

TEST(DisposicionConfiguracion, EnUnPopoverLaColumnaCabeEnLoVisible) {
    const auto d = dispositivo(true, 768, 1024, 1, 20);
    const auto pantalla = aplicacion::calcularDisposicionConfiguracion(d);
    const auto popover = aplicacion::calcularDisposicionConfiguracion(d, {}, 400);
    // The bar, the container and the content still take the main screen's short side.
    EXPECT_EQ(popover.fondoArribaView, pantalla.fondoArribaView);
    EXPECT_EQ(popover.contenido, QSizeF(768, 990));
    EXPECT_LE(popover.switchesOpciones[5].right(), 400);
    EXPECT_LE(popover.botonAyuda.right(), 400);
    EXPECT_GT(pantalla.switchesOpciones[5].right(), 400);
}

// Sideways the container would run on past the popover's right edge: it ends there, never narrower
// than the content, and the column of controls is centred in the part of the container that shows
// (the content is centred in the container), and so is the title. On a phone the content is narrower than the
// popover, on a tablet wider; a left inset moves the container's start.
TEST(DisposicionConfiguracion, DeLadoEnUnPopoverLaColumnaVaEnMedio) {
    struct Caso {
        bool tableta;
        double ancho, alto, izquierda, popover;
        double xContenedor, anchoContenedor;
    };
    for (const Caso c : {Caso{false, 667, 375, 0, 528, 0, 528}, Caso{false, 812, 375, 44, 540, 44, 496},
                         Caso{true, 1024, 768, 0, 540, 0, 768}}) {
        SCOPED_TRACE(testing::Message() << c.ancho << "x" << c.alto << " in " << c.popover);
        ui::Dispositivo d = dispositivo(c.tableta, c.ancho, c.alto, 3, 0);
        d.margenesSeguros = QMarginsF(c.izquierda, 0, c.izquierda, 21);
        const auto r = aplicacion::calcularDisposicionConfiguracion(d, {}, c.popover);
        EXPECT_DOUBLE_EQ(r.scrollContenedor.x(), c.xContenedor);
        EXPECT_DOUBLE_EQ(r.scrollContenedor.width(), c.anchoContenedor);
        EXPECT_EQ(r.contenido.width(), c.alto);
        const double xContenido = r.scrollContenedor.x() + (r.scrollContenedor.width() - c.alto) / 2;
        const double izquierda = xContenido + r.afinacionesTableView.x() - r.scrollContenedor.x();
        const double derecha =
            std::min(c.popover, r.scrollContenedor.right()) - (xContenido + r.afinacionesTableView.right());
        EXPECT_NEAR(izquierda, derecha, 0.01);
        EXPECT_GE(derecha, 10);
        for (const QRectF& f : {r.switchesOpciones[5], r.botonAyuda, r.feedbackBoton})
            EXPECT_LE(xContenido + f.right(), c.popover);
        // The title over the column's middle.
        EXPECT_NEAR(r.configuracionLabel.center().x(), xContenido + r.afinacionesTableView.center().x(),
                    0.01);
    }
}

// The phone's popover is too narrow for a label beside a segmented control: each such label, and the
// capo's, goes above its control, which takes the column's width; the content grows to hold them and
// the web site stays at its end.
TEST(DisposicionConfiguracion, EnUnPopoverEstrechoLasEtiquetasVanEncima) {
    const auto d = dispositivo(false, 375, 667, 1, 20);
    const auto c = aplicacion::calcularDisposicionConfiguracion(d, {}, 270);
    const double x0 = c.afinacionLabel.x(), ancho = c.afinacionLabel.width();
    EXPECT_DOUBLE_EQ(ancho, 240);
    const std::pair<QRectF, QRectF> filas[] = {
        {c.capoEnTrasteLabel, c.capoEnTrasteSlider},
        {c.modoLabel, c.controlSegmentadoModo},
        {c.nombreNotasLabel, c.controlSegmentadoIdiomaNotas},
        {c.idiomaLabel, c.controlSegmentadoIdioma},
        {c.idiomaAcordesEscalasLabel, c.controlSegmentadoIdiomaAcordesEscalas}};
    for (const auto& [etiqueta, control] : filas) {
        EXPECT_DOUBLE_EQ(etiqueta.width(), ancho);
        EXPECT_LE(etiqueta.bottom(), control.top());
        EXPECT_DOUBLE_EQ(control.x(), x0);
    }
    EXPECT_GE(c.capoEnTrasteSlider.width(), 150);
    EXPECT_DOUBLE_EQ(c.controlSegmentadoIdioma.right(), x0 + ancho);
    EXPECT_LE(c.botonAyuda.right(), x0 + ancho);
    // Each row below the one before.
    EXPECT_LE(c.capoEnTrasteSlider.bottom(), c.modoZurdoSwitch.top());
    EXPECT_LE(c.controlSegmentadoIdiomaAcordesEscalas.bottom(), c.fondoOpcionesAcorde.top());
    EXPECT_GT(c.contenido.height(), DisposicionConfiguracion::kAltoContenido);
    EXPECT_DOUBLE_EQ(c.dudavuQuillfretBoton.y(), c.contenido.height() - 75);
    EXPECT_LT(c.feedbackBoton.bottom(), c.dudavuQuillfretBoton.y());
}
