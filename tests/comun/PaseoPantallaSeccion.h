#pragma once

// The walk's side of a section screen: the actions every section screen offers under the same
// widget names (tonic, category, type, signs, labels, search on and off, result rows, take-over,
// clearing, banners, the settings hand-off from home, language, rotation) and the checks they
// share. A screen's own walk adds its own taps, its compatible jump in and its own checks.
#include <QAbstractButton>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>

#include "comun/ClicReal.h"
#include "comun/PaseoSeccion.h"
#include "comun/PruebaPantallaSeccion.h"
#include "guitarra/Dudavura.h"
#include "motorAcordes/nombrado/BusquedaTiposAcorde.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/DiccionarioConfiguracion.h"
#include "vistas/botones/BotonDibujado.h"
#include "vistas/mastil/BusquedaMastil.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace comun {

template <class Pantalla>
class FixturaPaseo : public FixturaPantallaSeccion<Pantalla> {
    using Base = FixturaPantallaSeccion<Pantalla>;

  protected:
    explicit FixturaPaseo(ui::Dispositivo d) : Base(d, OpcionesFixturaSeccion{100, "standard"}) {}

    // The languages follow what the walk set, as the application's selections do.
    std::unique_ptr<Pantalla> crearPantalla(secciones::ContextoSeccion c) override {
        c.idiomaSeleccionado = [this] { return idioma_; };
        c.idiomaNotas = [this] { return idiomaNotas_; };
        return std::make_unique<Pantalla>(std::move(c));
    }

    void SetUp() override {
        // A fresh program: the fretboards' shared search input starts empty, the bundle in English.
        vistas::trastesBusquedaAcorde.fill(-1);
        vistas::notasBusquedaArpegio.fill(0);
        vistas::notasBusquedaEscala.fill(0);
        idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en"));
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en"));
    }

    Pantalla& p() { return *this->pantalla; }
    vistas::MastilDudavuraView* mastil() {
        return this->template hijo<vistas::MastilDudavuraView>("mastilDudavura");
    }
    ui::TablaView* tabla(const char* nombre) { return this->template hijo<ui::TablaView>(nombre); }

    bool visible(QWidget* w) { return w && w->isVisibleTo(this->pantalla.get()); }
    // A click as a user makes it: only on a control that shows and takes it.
    void pulsar(const char* nombre) {
        auto* b = this->template hijo<QAbstractButton>(nombre);
        if (visible(b) && b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // A row of a table a finger reaches (a banner or the staff may lie over it).
    void pulsarFila(ui::TablaView* t, std::mt19937& r) {
        const int n = Base::filasTotales(t);
        if (visible(t) && alcanzable(t) && n > 0)
            Base::clickFila(t, azar(r, n));
    }
    // The arrow of a result row, brought into view first.
    void pulsarFlecha(ui::TablaView* t, std::mt19937& r) { pulsarFlechaAlAzar(t, visible(t), r); }
    // A finger drags a table's rows to somewhere along their length.
    void desplazar(ui::TablaView* t, std::mt19937& r) {
        if (!visible(t))
            return;
        const double maximo = t->offsetMaximo().y();
        t->setOffsetContenido({0, maximo * azar(r, 101) / 100.0}, false);
        desplazadaConSeleccion_ = seleccionActual_;
    }

    // The settings as home hands them on: the shared instrument is re-tuned first (home did it),
    // then the screen receives the dictionary passed on.
    secciones::DiccionarioConfiguracion ajustesAlAzar(std::mt19937& r) {
        static const char* afinaciones[] = {"standard", "d_standard", "drop_d",
                                            "open_g",   "standard7",  "dadgad"};
        auto d = ajustes();
        switch (azar(r, 6)) {
            case 0:
                d.afinacion = Base::afinacion(afinaciones[azar(r, 6)]);
                break;
            case 1:
                d.trasteCapo = azar(r, 6);
                break;
            case 2:
                d.modoZurdo = !*d.modoZurdo;
                break;
            case 3:
                d.modo = !*d.modo;
                break;
            case 4:
                d.modoAvanzado = !*d.modoAvanzado;
                break;
            default:
                d.idiomaNotas = !*d.idiomaNotas;
                break;
        }
        return d;
    }
    // The settings as they stand, the start of a change.
    secciones::DiccionarioConfiguracion ajustes() {
        secciones::DiccionarioConfiguracion d;
        d.afinacion = this->guitarra->afinacion();
        d.trasteCapo = this->guitarra->capoEnTraste();
        d.modoZurdo = this->guitarra->modoZurdo();
        d.modo = this->prefs.boolParaClave("configModo");
        d.modoAvanzado = this->prefs.boolParaClave("configModoAvanzado");
        d.idiomaNotas = idiomaNotas_ != 0;
        return d;
    }
    // Home passes the settings on, having applied them itself.
    void desdeHome(const secciones::DiccionarioConfiguracion& d) {
        aplicarComoHome(d);
        p().ActualizarConfiguracionDesdeOtroControlador(d);
    }
    // What home does before it passes the settings on: the instrument, the defaults, the languages.
    void aplicarComoHome(const secciones::DiccionarioConfiguracion& d) {
        if (d.afinacionCambiada(this->guitarra->afinacion().get()))
            this->guitarra->afinar(d.afinacion);
        this->guitarra->setCapoEnTraste(d.capo());
        this->guitarra->setModoZurdo(d.modoZurdo.value_or(false));
        this->prefs.escribirEntero("configModo", d.modo.value_or(false) ? 1 : 0);
        this->prefs.escribirBool("configModoAvanzado", d.modoAvanzado.value_or(false));
        idiomaNotas_ = d.idiomaNotas.value_or(false) ? 1 : 0;
    }
    void cambiarIdioma(std::mt19937& r) {
        static const char* idiomas[] = {"en", "es", "fr", "de", "ja", "zh-Hans"};
        idioma_ = idiomas[azar(r, 6)];
        idiomas::BundleLocalization::sharedInstance().setLanguage(QString::fromStdString(idioma_));
        p().viewDidLoad();
    }
    // A turn of the device: the other orientation, the screen told as the visible one is.
    void girar() {
        auto d = ui::Dispositivo::actual();
        d.orientacion = d.esHorizontal() ? 1 : 3;
        ui::Dispositivo::establecer(d);
        const double corto = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
        const double largo = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
        const QSizeF tamano = d.esHorizontal() ? QSizeF(largo, corto) : QSizeF(corto, largo);
        p().resize(tamano.toSize());
        p().transicionarATamano(tamano);
    }

    // The actions every section screen shares.
    void accionesComunes(Paseo& paseo) {
        paseo.anadir("tonica", 8, [this](std::mt19937& r) {
            pulsarTonicaAlAzar(
                this->pantalla.get(), r, [this](QWidget* w) { return visible(w); },
                [this] { tonicaArrastrada_ = tonicaEnVista_; }, [this](const char* n) { pulsar(n); });
        });
        paseo.anadir("categoria", 4, [this](std::mt19937& r) { pulsarCategoria(r); });
        paseo.anadir("tipo", 6, [this](std::mt19937& r) { pulsarFila(tabla("tiposTableView"), r); });
        paseo.anadir("signos", 3, [this](std::mt19937&) { pulsar("botonSelectorBemolSostenido"); });
        paseo.anadir("notas", 2, [this](std::mt19937&) { pulsar("botonMastilNotas"); });
        paseo.anadir("intervalos", 2, [this](std::mt19937&) { pulsar("botonMastilIntervalos"); });
        paseo.anadir("pentagrama", 1, [this](std::mt19937&) { pulsar("botonPentagrama"); });
        paseo.anadir("lupa", 6, [this](std::mt19937&) { pulsar("botonBuscar"); });
        paseo.anadir("cerrar", 3, [this](std::mt19937&) { pulsar(nombreCerrar()); });
        paseo.anadir("limpiar", 2, [this](std::mt19937&) { pulsar("botonLimpiarDiapason"); });
        paseo.anadir("resultado", 4, [this](std::mt19937& r) { pulsarFila(tabla(nombreResultados()), r); });
        paseo.anadir("flecha", 3, [this](std::mt19937& r) { pulsarFlecha(tabla(nombreResultados()), r); });
        paseo.anadir("desplazar", 2, [this](std::mt19937& r) { desplazar(tabla(nombreResultados()), r); });
        paseo.anadir("salirBusqueda", 1, [this](std::mt19937&) { pulsar("panelFiltroBusqueda"); });
        paseo.anadir("salirCompatibles", 1, [this](std::mt19937&) { pulsar("panelFiltro"); });
        paseo.anadir("ajustesHome", 3, [this](std::mt19937& r) { desdeHome(ajustesAlAzar(r)); });
        paseo.anadir("idioma", 1, [this](std::mt19937& r) { cambiarIdioma(r); });
        paseo.anadir("girar", 1, [this](std::mt19937&) { girar(); });
        paseo.anadir("girarOtra", 1, [this](std::mt19937&) {
            auto d = ui::Dispositivo::actual();
            d.orientacion = d.esHorizontal() ? 1 : 3;
            ui::Dispositivo::establecer(d);
            p().rotacionDesdeOtroControladorDelTabController();
        });
    }

    virtual void pulsarCategoria(std::mt19937& r) { pulsarFila(tabla(nombreCategorias()), r); }
    // A screen's walk: the shared actions and its own, and its checks after every step.
    virtual void preparar(Paseo& paseo) { accionesComunes(paseo); }
    virtual std::string comprobar() { return {}; }
    void andar(unsigned semilla, int pasos) {
        this->cargar();
        Paseo paseo;
        preparar(paseo);
        paseo.andar(semillaPaseo(semilla), pasosPaseo(pasos), this->pantalla.get(),
                    [this] { return comprobar(); });
    }
    // A list of steps as a failed walk printed it ("name:draw"), replayed on a fresh screen.
    void andarLista(const std::vector<std::string>& lista) {
        this->cargar();
        Paseo paseo;
        preparar(paseo);
        paseo.andarLista(lista, this->pantalla.get(), [this] { return comprobar(); });
    }
    // Whether DQ_PASEO_TODAS=1 asks for the checks that wait for a mend.
    static bool todasLasComprobaciones() {
        const char* v = std::getenv("DQ_PASEO_TODAS");
        return v && *v == '1';
    }
    virtual const char* nombreCerrar() const = 0;
    virtual const char* nombreResultados() const = 0;
    virtual const char* nombreCategorias() const = 0;

    // ---- Checks every screen shares ----

    // The result table shows the rows of the list, and a selected row the user can see, unless the
    // user scrolled it away since it was chosen. `elegida` tells one chosen result from another.
    std::string comprobarTablaResultados(int filasLista, int filaElegida, const void* elegida) {
        auto* t = tabla(nombreResultados());
        std::ostringstream f;
        if (t->numeroFilas(0) != filasLista)
            f << "result table shows " << t->numeroFilas(0) << " rows, its list holds " << filasLista << "; ";
        seleccionActual_ = {filaElegida, filasLista, elegida};
        const bool apartada = desplazadaConSeleccion_ == seleccionActual_;
        if (!apartada)
            desplazadaConSeleccion_ = {};
        if (!apartada && visible(t) && filaElegida >= 0 && filaElegida < t->numeroFilas(0)) {
            const QRectF fila = t->rectanguloFila({0, filaElegida});
            const double arriba = t->offsetContenido().y();
            if (fila.top() < arriba - 0.5 || fila.bottom() > arriba + t->height() + 0.5)
                f << "selected result row " << filaElegida << " is out of view; ";
        }
        return f.str();
    }
    // Coming back to the search with its results as they were, the result chosen before is still
    // chosen. `lista` tells one list of results from another.
    std::string comprobarVueltaABusqueda(bool activa, const void* lista, int filas, int fila) {
        std::ostringstream f;
        if (busquedaAntes_ && !activa)
            alSalir_ = {fila, filas, lista};
        else if (!busquedaAntes_ && activa && alSalir_.elegida == lista && alSalir_.filas == filas && lista &&
                 alSalir_.fila != fila)
            f << "back in the search, row " << fila << " is chosen instead of row " << alSalir_.fila << "; ";
        busquedaAntes_ = activa;
        return f.str();
    }
    // Both checks above, for a search whose results are chord readings.
    std::string comprobarResultadosAcorde(const motorAcordes::BusquedaTiposAcorde& b, bool activa, int fila) {
        const auto& lista = b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
        const int filas = static_cast<int>(lista.size());
        std::string f = comprobarTablaResultados(filas, fila, b.tipoAcordeSeleccionadoEnModoBusqueda.get());
        f += comprobarVueltaABusqueda(activa, lista.empty() ? nullptr : lista[0].get(), filas, fila);
        return f;
    }
    // The reading's root is one of `notas` and every one of `notas` is one of its notes. (Whether a
    // two-note reading may leave a fifth unsaid is the naming's business.)
    static bool nombraLasNotas(const motorAcordes::TipoAcordeBusqueda& r, const std::set<int>& notas) {
        std::set<int> todas{r.tonica()};
        for (int i = 0; r.numeroNotas() >= 2 && i < 12; ++i)
            if (r.intervalo(i) != 0)
                todas.insert((r.tonica() + i) % 12);
        return notas.count(r.tonica()) &&
               std::includes(todas.begin(), todas.end(), notas.begin(), notas.end());
    }
    // The tonic buttons mark the tonic alone and, on a phone, the tonic's button is in view.
    std::string comprobarTonica(int tonica, bool enBusqueda) {
        std::ostringstream f;
        if (!enBusqueda)
            for (int n = 0; n < 12; ++n) {
                auto* b = this->hijo(qPrintable(QStringLiteral("botonNota%1").arg(n)));
                if (b->property("seleccionado").toBool() != (n == tonica))
                    f << "tonic button " << n << (n == tonica ? " not marked; " : " marked; ");
            }
        // Once the user dragged the row away from the tonic, the tonic may stay out of view until it changes.
        if (tonica != tonicaArrastrada_)
            tonicaArrastrada_ = -1;
        tonicaEnVista_ = tonica;
        auto* scroll = this->template hijo<ui::ScrollView>("selectorNotasScroll");
        if (!enBusqueda && tonicaArrastrada_ < 0 && visible(scroll) && !this->pantalla->isHidden()) {
            auto* b = this->hijo(qPrintable(QStringLiteral("botonNota%1").arg(tonica)));
            const QRect g = b->geometry();
            const double x = scroll->offsetContenido().x();
            if (g.left() < x - 0.5 || g.right() + 1 > x + scroll->width() + 0.5)
                f << "tonic button " << tonica << " out of view (at " << g.left() << ".." << g.right()
                  << ", view " << x << ".." << x + scroll->width() << "); ";
        }
        return f.str();
    }

    // The selected row of a table that shows is inside its view.
    std::string comprobarSeleccionEnVista(const char* nombre) {
        auto* t = tabla(nombre);
        const auto r = t ? t->filaSeleccionada() : ui::RutaIndice{};
        if (!comprobaciones_.seleccionEnVista || !visible(t) || !r.valida())
            return {};
        const QRectF fila = t->rectanguloFila(r);
        const double arriba = t->offsetContenido().y();
        if (fila.top() < arriba - 0.5 || fila.bottom() > arriba + t->height() + 0.5) {
            std::ostringstream f;
            f << nombre << ": selected row " << r.seccion << "." << r.fila << " (at " << fila.top()
              << ") is out of view (offset " << arriba << "); ";
            return f.str();
        }
        return {};
    }
    // Outside search mode: every tonic button takes a tap but those `fuera` marks, and the rows chosen
    // in the categories and types tables are in view.
    std::string comprobarFueraDeBusqueda(const std::array<bool, 12>& fuera = {}) {
        return comprobarTonicasActivas(fuera) + comprobarSeleccionEnVista(nombreCategorias()) +
               comprobarSeleccionEnVista("tiposTableView");
    }
    // Every tonic button takes a tap, but those `fuera` marks (a filter leaves them out).
    std::string comprobarTonicasActivas(const std::array<bool, 12>& fuera = {}) {
        std::ostringstream f;
        for (int n = 0; n < 12; ++n) {
            auto* b =
                this->template hijo<vistas::BotonDibujado>(qPrintable(QStringLiteral("botonNota%1").arg(n)));
            if (!fuera[static_cast<std::size_t>(n)] && b && (!b->isEnabled() || b->opacidad() < 1.0))
                f << "tonic button " << n << " does not take a tap; ";
        }
        return f.str();
    }

    // Each reload a user can cause (the interface language, basic mode, the note names),
    // made in search mode after `tocarUnaNota` chose a note, ends search mode with every tonic free.
    void recargarEnModoBusqueda(const std::function<void()>& tocarUnaNota) {
        const std::function<void()> recargas[] = {
            [this] { p().viewDidLoad(); },
            [this] {
                auto d = ajustes();
                d.modo = !*d.modo;
                desdeHome(d);
            },
            [this] {
                auto d = ajustes();
                d.idiomaNotas = !*d.idiomaNotas;
                desdeHome(d);
            },
        };
        for (std::size_t i = 0; i < std::size(recargas); ++i) {
            pulsar("botonBuscar");
            tocarUnaNota();
            ASSERT_TRUE(p().estadoConmutadorModoBusqueda());
            ASSERT_NE(comprobarTonicasActivas(), "");
            recargas[i]();
            EXPECT_FALSE(p().estadoConmutadorModoBusqueda()) << "reload " << i;
            EXPECT_EQ(comprobarTonicasActivas(), "") << "reload " << i;
            p().seleccionarNota(5);
            EXPECT_EQ(p().tonicaSeleccionadaInt(), 5) << "reload " << i;
        }
    }

    // Which shared checks run. All are on; one that trips over a fault still being mended elsewhere
    // is turned off by name in the screen's walk, and on again once the mend is on main.
    struct Comprobaciones {
        bool seleccionEnVista = true;  // the selected category and type rows are in view
    };
    Comprobaciones comprobaciones_;
    // DQ_PASEO_TODAS=1 turns every check on, those waiting for a mend too.
    void esperarMend(bool& comprobacion) {
        const char* v = std::getenv("DQ_PASEO_TODAS");
        if (!(v && *v == '1'))
            comprobacion = false;
    }

    struct Seleccion {
        int fila = -1, filas = -1;
        const void* elegida = nullptr;
        bool operator==(const Seleccion&) const = default;
    };
    Seleccion seleccionActual_, desplazadaConSeleccion_{-2, -2, nullptr}, alSalir_;
    bool busquedaAntes_ = false;
    int tonicaEnVista_ = 0, tonicaArrastrada_ = -1;
    std::string idioma_ = "en";
    int idiomaNotas_ = 1;
};

}  // namespace comun
