#pragma once

// A section screen on the shipped base store, with an instrument whose samples are fake levels (one
// level per note), rendered offline in step with a virtual main loop, in-memory defaults and fake
// peers. The chords, arpeggios and scales suites share it, each with its own screen type.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "comun/DispositivoTemporal.h"
#include "comun/SeccionesFalsas.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/BufferPcm.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/ContextoSeccion.h"

namespace comun {

// The shipped base store, opened once for the program.
class BasePantallaSeccion {
  public:
    static BasePantallaSeccion& instancia() {
        static BasePantallaSeccion b;
        return b;
    }
    almacen::ContextoObjetos* contexto() { return contexto_.get(); }
    template <class T>
    std::shared_ptr<T> buscar(const std::string& entidad, const std::string& atributo,
                              const std::string& valor) {
        for (const auto& o : contexto_->objetosEntidad(entidad))
            if (auto t = std::dynamic_pointer_cast<T>(o); t && t->texto(atributo) == valor)
                return t;
        return nullptr;
    }

  private:
    BasePantallaSeccion() {
        const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{base, carpeta_.ruta(), "Usuario.sqlite"});
        if (base.empty() || !coordinador_->abrir())
            ADD_FAILURE() << "the base store has not been built";
        contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
        if (!contexto_->cargar())
            ADD_FAILURE() << contexto_->ultimoError();
    }
    comun::CarpetaTemporal carpeta_{"dq_seccion_"};
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};

constexpr int kTasa = 48000;
constexpr int kBloque = 48;

// Which note a fake sample is: 1 + pitch class + 12 x octave.
inline int codigo(int nota, int octava) {
    return 1 + nota + 12 * octava;
}

// What a suite may change about the instrument it starts with.
struct OpcionesFixturaSeccion {
    // Frames of each fake sample: long ones overlap the next note, short ones never do.
    int longitudMuestra = 20000;
    // The tuning's id_afinacion; empty leaves the instrument on its own default.
    std::string afinacion = "standard";
};

template <class Pantalla>
class FixturaPantallaSeccion : public ::testing::Test {
  protected:
    explicit FixturaPantallaSeccion(ui::Dispositivo d = ui::Dispositivo::telefono(),
                                    OpcionesFixturaSeccion opciones = {})
        : dispositivoTemporal(d), opciones_(std::move(opciones)) {}

    void SetUp() override {
        guitarra::OpcionesDudavura o;
        o.contexto = BasePantallaSeccion::instancia().contexto();
        o.dispositivo = salida;
        o.despachador = &despachador;
        o.buscarRecurso = [](const std::string& nombre, const std::string& tipo) {
            return std::filesystem::path("/muestras") / (nombre + "." + tipo);
        };
        o.cargarMuestra = [longitud = opciones_.longitudMuestra](const std::filesystem::path& ruta,
                                                                 double tasa) -> audio::BufferPcmPtr {
            int nota = -1, octava = -1;
            if (std::sscanf(ruta.stem().c_str(), "%d-%d", &nota, &octava) != 2)
                return nullptr;
            return audio::BufferPcm::crear(
                std::vector<float>(static_cast<std::size_t>(longitud), codigo(nota, octava) / 128.0f), tasa);
        };
        guitarra = std::make_shared<guitarra::Dudavura>(o);
        guitarra->afinar(opciones_.afinacion.empty() ? std::shared_ptr<modelo::Afinaciones>()
                                                     : afinacion(opciones_.afinacion));
        secciones::ContextoSeccion c;
        c.contexto = BasePantallaSeccion::instancia().contexto();
        c.guitarra = guitarra;
        c.idiomaSeleccionado = [] { return std::string("en"); };
        c.idiomaNotas = [] { return 1; };
        pantalla = crearPantalla(std::move(c));
        pantalla->setPreferencias(&prefs);
        pantalla->setNavegador(&navegador);
        const auto& d = ui::Dispositivo::actual();
        const double corto = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
        const double largo = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
        pantalla->resize(static_cast<int>(d.esHorizontal() ? largo : corto),
                         static_cast<int>(d.esHorizontal() ? corto : largo));
    }
    void TearDown() override {
        pantalla.reset();
        guitarra->conmutarSonido(true);
    }

    // A suite may build a screen of a derived type.
    virtual std::unique_ptr<Pantalla> crearPantalla(secciones::ContextoSeccion c) {
        return std::make_unique<Pantalla>(std::move(c));
    }

    static std::shared_ptr<modelo::Afinaciones> afinacion(const std::string& id) {
        return BasePantallaSeccion::instancia().buscar<modelo::Afinaciones>("Afinaciones", "id_afinacion",
                                                                            id);
    }

    void cargar() {
        pantalla->viewDidLoad();
        pantalla->show();
        pantalla->viewWillAppear(false);
    }

    template <class W = QWidget>
    W* hijo(const QString& nombre) const {
        return pantalla->template findChild<W*>(nombre);
    }
    template <class W = QWidget>
    W* hijo(const char* nombre) const {
        return pantalla->template findChild<W*>(QString::fromLatin1(nombre));
    }

    // A tap on a row of a table, brought into view first.
    static void clickFila(ui::TablaView* t, ui::RutaIndice r) {
        t->desplazarAFila(r, ui::PosicionDesplazamiento::Ninguna, false);
        const QPointF p = t->rectanguloFila(r).center() - t->offsetContenido();
        QTest::mouseClick(t, Qt::LeftButton, {}, p.toPoint());
    }
    // The index path of row `fila` counted over all the table's sections; invalid past the end.
    static ui::RutaIndice rutaPlana(const ui::TablaView* t, int fila) {
        for (int s = 0; s < t->numeroSecciones(); ++s) {
            if (fila < t->numeroFilas(s))
                return {s, fila};
            fila -= t->numeroFilas(s);
        }
        return {};
    }
    static int filasTotales(const ui::TablaView* t) {
        int n = 0;
        for (int s = 0; s < t->numeroSecciones(); ++s)
            n += t->numeroFilas(s);
        return n;
    }
    // The selected row counted over all sections; -1 when none.
    static int filaSeleccionadaPlana(const ui::TablaView* t) {
        const auto sel = t->filaSeleccionada();
        if (!sel.valida())
            return -1;
        int n = 0;
        for (int s = 0; s < sel.seccion; ++s)
            n += t->numeroFilas(s);
        return n + sel.fila;
    }
    static void clickFila(ui::TablaView* t, int fila) { clickFila(t, rutaPlana(t, fila)); }
    // The text of the label with `tag` in the row at `r`, as the row shows it (brought into view).
    static QString textoFila(ui::TablaView* t, ui::RutaIndice r, int tag = 1) {
        t->desplazarAFila(r, ui::PosicionDesplazamiento::Ninguna, false);
        auto* c = t->celdaEnRuta(r);
        auto* l = c ? c->contentView()->findChild<QLabel*>(QStringLiteral("linea%1").arg(tag)) : nullptr;
        return l && l->isVisibleTo(c) ? l->text() : QString();
    }
    // The row (counted over all sections) whose first line is `texto`; -1 when none.
    static int filaCon(ui::TablaView* t, const QString& texto) {
        for (int i = 0; i < filasTotales(t); ++i)
            if (textoFila(t, rutaPlana(t, i)) == texto)
                return i;
        return -1;
    }

    // Renders `segundos` with the main loop following the audio clock.
    void ejecutar(double segundos) {
        despachador.ejecutarPendientes();
        const auto frames = static_cast<std::int64_t>(std::llround(segundos * kTasa));
        for (std::int64_t hecho = 0; hecho < frames; hecho += kBloque) {
            salida->ejecutar(kBloque);
            despachador.avanzar(1'000'000);
        }
    }

    struct Nota {
        std::int64_t inicio;
        int codigo;
        friend bool operator==(const Nota&, const Nota&) = default;
    };
    // Start frame and code of every note heard after `desde` frames, in order.
    std::vector<Nota> notasOidas(std::size_t desde = 0) const {
        std::vector<Nota> n;
        const auto& s = salida->salida();
        int anterior = 0;
        for (std::size_t i = desde; i < s.size(); ++i) {
            const int c = static_cast<int>(std::lround(s[i] * 256.0f));
            if (c != anterior && c != 0)
                n.push_back({static_cast<std::int64_t>(i - desde), c});
            anterior = c;
        }
        return n;
    }

    comun::DispositivoTemporal dispositivoTemporal;
    despacho::DespachadorVirtual despachador;
    std::shared_ptr<audio::DispositivoOffline> salida = std::make_shared<audio::DispositivoOffline>();
    std::shared_ptr<guitarra::Dudavura> guitarra;
    preferencias::PreferenciasMemoria prefs;
    NavegadorFalso navegador;
    std::unique_ptr<Pantalla> pantalla;

  private:
    OpcionesFixturaSeccion opciones_;
};

}  // namespace comun
