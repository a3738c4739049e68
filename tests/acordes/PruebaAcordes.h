#pragma once

// The chords screen on the shipped base store, with an instrument whose samples are fake levels
// (a short block of one level per note, so notes never overlap), rendered offline in step with a virtual main
// loop, in-memory defaults and fake arpeggios and scales screens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "acordes/SeccionAcordesViewController.h"
#include "comun/DispositivoTemporal.h"
#include "comun/SeccionesFalsas.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "modelo/Escalas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/BufferPcm.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/recursos/Recursos.h"

namespace prueba {

// The shipped base store, opened once for the program.
class BaseAcordes {
  public:
    static BaseAcordes& instancia() {
        static BaseAcordes b;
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
    BaseAcordes() {
        const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
        std::random_device r;
        carpeta_ = std::filesystem::temp_directory_path() / ("dq_acordes_" + std::to_string(r()));
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{base, carpeta_, "Usuario.sqlite"});
        if (base.empty() || !coordinador_->abrir())
            ADD_FAILURE() << "the base store has not been built";
        contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
        if (!contexto_->cargar())
            ADD_FAILURE() << contexto_->ultimoError();
    }
    ~BaseAcordes() {
        contexto_.reset();
        coordinador_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    std::filesystem::path carpeta_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};

constexpr int kTasa = 48000;
constexpr int kBloque = 48;
constexpr int kSilencio = 1440;  // the instrument's 0.03 s settle

// Which note a fake sample is: 1 + pitch class + 12 x octave.
inline int codigo(int nota, int octava) {
    return 1 + nota + 12 * octava;
}

class FixturaAcordes : public ::testing::Test {
  protected:
    explicit FixturaAcordes(ui::Dispositivo d = ui::Dispositivo::telefono()) : dispositivoTemporal(d) {}

    void SetUp() override {
        guitarra::OpcionesDudavura o;
        o.contexto = BaseAcordes::instancia().contexto();
        o.dispositivo = salida;
        o.despachador = &despachador;
        o.buscarRecurso = [](const std::string& nombre, const std::string& tipo) {
            return std::filesystem::path("/muestras") / (nombre + "." + tipo);
        };
        o.cargarMuestra = [](const std::filesystem::path& ruta, double tasa) -> audio::BufferPcmPtr {
            int nota = -1, octava = -1;
            if (std::sscanf(ruta.stem().c_str(), "%d-%d", &nota, &octava) != 2)
                return nullptr;
            return audio::BufferPcm::crear(std::vector<float>(100, codigo(nota, octava) / 128.0f), tasa);
        };
        guitarra = std::make_shared<guitarra::Dudavura>(o);
        guitarra->afinar(std::shared_ptr<modelo::Afinaciones>());
        secciones::ContextoSeccion c;
        c.contexto = BaseAcordes::instancia().contexto();
        c.guitarra = guitarra;
        c.idiomaSeleccionado = [] { return std::string("en"); };
        c.idiomaNotas = [] { return 1; };
        pantalla = crearPantalla(c);
        pantalla->setPreferencias(&prefs);
        pantalla->setNavegador(&navegador);
        const auto& d = ui::Dispositivo::actual();
        pantalla->resize(d.esHorizontal() ? std::max(d.limitesPantalla.width(), d.limitesPantalla.height())
                                          : std::min(d.limitesPantalla.width(), d.limitesPantalla.height()),
                         d.esHorizontal() ? std::min(d.limitesPantalla.width(), d.limitesPantalla.height())
                                          : std::max(d.limitesPantalla.width(), d.limitesPantalla.height()));
    }
    void TearDown() override {
        pantalla.reset();
        guitarra->conmutarSonido(true);
    }

    virtual std::unique_ptr<acordes::SeccionAcordesViewController> crearPantalla(
        secciones::ContextoSeccion c) {
        return std::make_unique<acordes::SeccionAcordesViewController>(std::move(c));
    }

    void cargar() {
        pantalla->viewDidLoad();
        pantalla->show();
        pantalla->viewWillAppear(false);
    }

    template <class W = QWidget>
    W* hijo(const char* nombre) const {
        return pantalla->findChild<W*>(QString::fromLatin1(nombre));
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
    // Start frame and code of every note heard (after `desde` frames), in order.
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
    std::unique_ptr<acordes::SeccionAcordesViewController> pantalla;
};

}  // namespace prueba
