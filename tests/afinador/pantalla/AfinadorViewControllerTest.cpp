#include "afinador/pantalla/AfinadorViewController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <random>

#include "afinador/FuenteAfinador.h"
#include "afinador/pantalla/GraficaOndaView.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/audio/PermisoMicrofonoFalso.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/PopoverView.h"

namespace afinador::pantalla {

namespace {

// The shipped base store, opened once for the program.
class Base {
  public:
    static Base& instancia() {
        static Base b;
        return b;
    }
    almacen::ContextoObjetos* contexto() { return contexto_.get(); }

  private:
    Base() {
        const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("dq_afinador_" + std::to_string(std::random_device{}()));
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{base, carpeta_, "Usuario.sqlite"});
        if (base.empty() || !coordinador_->abrir())
            ADD_FAILURE() << "the base store has not been built";
        contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
        if (!contexto_->cargar())
            ADD_FAILURE() << "base store not loaded";
    }
    ~Base() {
        contexto_.reset();
        coordinador_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    std::filesystem::path carpeta_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};

// The engine's readout, counting its switches.
class FuenteContada final : public FuenteAfinador {
  public:
    double frequency() const override { return 0.0; }
    double amplitude() const override { return 0.0; }
    bool start() override {
        ++arranques;
        return true;
    }
    void stop() override { ++paradas; }
    int arranques = 0;
    int paradas = 0;
};

class PantallaAfinador : public testing::Test {
  protected:
    void SetUp() override { crear(audio::EstadoPermiso::Concedido); }

    void crear(audio::EstadoPermiso estado) {
        pantalla.reset();
        guitarra::OpcionesDudavura o;
        o.contexto = Base::instancia().contexto();
        o.dispositivo = std::make_shared<audio::DispositivoNulo>();
        guitarra = std::make_shared<guitarra::Dudavura>(o);
        guitarra->afinar(std::shared_ptr<modelo::Afinaciones>());
        permiso = std::make_shared<audio::PermisoMicrofonoFalso>(estado);
        secciones::ContextoSeccion c{Base::instancia().contexto(), guitarra, [] { return std::string("en"); },
                                     [] { return 1; }};
        creados = 0;
        pantalla = std::make_unique<AfinadorViewController>(
            c, permiso,
            [this] {
                ++creados;
                auto f = std::make_unique<FuenteContada>();
                fuente = f.get();
                return std::make_unique<Tuner>(&reloj, std::move(f));
            },
            &reloj);
        pantalla->resize(375, 667);
        pantalla->viewDidLoad();
    }

    template <class T>
    T* hijo(const char* nombre) const {
        return pantalla->findChild<T*>(QString::fromUtf8(nombre));
    }
    // A plucked string's readings through the engine's delegate call.
    void pulsar(double hz, int lecturas) {
        for (int i = 0; i < 8; ++i) {
            auto p = std::make_shared<Pitch>(pantalla->frecuenciaReferencia());
            p->ObtenerPitchMasCercano(0.0);
            pantalla->tunerDidMeasurePitch(p, 0.0, 0.03);
        }
        for (int i = 0; i < lecturas; ++i) {
            auto p = std::make_shared<Pitch>(pantalla->frecuenciaReferencia());
            p->ObtenerPitchMasCercano(hz);
            pantalla->tunerDidMeasurePitch(p, 0.0, 3.0);
        }
    }

    despacho::DespachadorVirtual reloj;
    std::shared_ptr<guitarra::Dudavura> guitarra;
    std::shared_ptr<audio::PermisoMicrofonoFalso> permiso;
    std::unique_ptr<AfinadorViewController> pantalla;
    FuenteContada* fuente = nullptr;
    int creados = 0;
};

TEST_F(PantallaAfinador, LecturasEnPantallaYMarcaDeAfinada) {
    ASSERT_TRUE(pantalla->estadoActivo());
    ASSERT_TRUE(pantalla->tuner()->estaActivo());
    EXPECT_EQ(hijo<QLabel>("labelNombreAfinacion")->text(), "Standard");
    pulsar(110.0 * std::pow(2.0, 2 / 1200.0), 22);
    EXPECT_TRUE(hijo<QLabel>("labelNota")->text().contains(">A<"));
    EXPECT_EQ(hijo<QLabel>("labelCentsPositivo")->text(), "+2 cents");
    EXPECT_EQ(pantalla->procesador().afinadas()[4], 1);
    EXPECT_TRUE(hijo<GraficaOndaView>("audioPlot")->isVisibleTo(pantalla.get()));
    // A reading without a frequency clears the display and hides the plot.
    auto vacio = std::make_shared<Pitch>(440);
    pantalla->tunerDidMeasurePitch(vacio, 0.0, 3.0);
    EXPECT_EQ(hijo<QLabel>("labelNota")->text(), "");
    EXPECT_EQ(hijo<QLabel>("labelCentsPositivo")->text(), "");
    EXPECT_FALSE(hijo<GraficaOndaView>("audioPlot")->isVisibleTo(pantalla.get()));
    // Coming into view again clears the marks.
    pantalla->viewWillAppear(false);
    EXPECT_EQ(pantalla->procesador().afinadas()[4], 0);
}

TEST_F(PantallaAfinador, FrecuenciaDeReferencia) {
    pantalla->mostrarPopoverReferencia();
    ASSERT_TRUE(pantalla->popoverReferencia());
    auto* reset = pantalla->popoverReferencia()->findChild<QPushButton*>("botonRestaurarReferencia");
    auto* mas = pantalla->popoverReferencia()->findChild<QPushButton*>("mas");
    ASSERT_TRUE(reset && mas);
    EXPECT_FALSE(reset->isVisibleTo(pantalla->popoverReferencia()));
    pulsar(110.0, 22);
    ASSERT_EQ(pantalla->procesador().afinadas()[4], 1);
    const int arranques = fuente->arranques;
    QTest::mouseClick(mas, Qt::LeftButton);
    EXPECT_EQ(pantalla->frecuenciaReferencia(), 441);
    EXPECT_EQ(hijo<QPushButton>("botonFrecuencia")->text(), "A 441 Hz");
    EXPECT_TRUE(reset->isVisibleTo(pantalla->popoverReferencia()));
    EXPECT_EQ(pantalla->procesador().afinadas()[4], 0);  // every change clears the marks
    EXPECT_NEAR(pantalla->procesador().frecuenciaObjetivo(4), 110.25, 1e-3);
    EXPECT_EQ(fuente->arranques, arranques + 1);  // stopped and listening again
    EXPECT_TRUE(pantalla->tuner()->estaActivo());
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(hijo<QPushButton>("botonFrecuencia")->text(), "A 440 Hz");
    EXPECT_FALSE(reset->isVisibleTo(pantalla->popoverReferencia()));
    // The range ends hold.
    for (int i = 0; i < 15; ++i) {
        pantalla->aumentarReferencia();
    }
    EXPECT_EQ(pantalla->frecuenciaReferencia(), 450);
    for (int i = 0; i < 50; ++i) {
        pantalla->disminuirReferencia();
    }
    EXPECT_EQ(pantalla->frecuenciaReferencia(), 410);
    pantalla->popoverReferencia()->cerrar(false);
}

TEST_F(PantallaAfinador, ToqueDeCuerdaPausaYElijeEnManual) {
    pantalla->cuerdaTocadaEnMastil(3);
    pantalla->seleccionarCuerda(3);  // automatic: nothing is chosen
    EXPECT_EQ(pantalla->cuerdaSeleccionada(), -1);
    EXPECT_FALSE(pantalla->tuner()->estaActivo());
    reloj.avanzar(1'000'000'000);
    EXPECT_TRUE(pantalla->tuner()->estaActivo());

    pantalla->conmutarModo();
    ASSERT_TRUE(pantalla->modoManual());
    pantalla->cuerdaTocadaEnMastil(2);
    pantalla->seleccionarCuerda(2);
    EXPECT_EQ(pantalla->cuerdaSeleccionada(), 2);
    reloj.avanzar(600'000'000);
    pantalla->cuerdaTocadaEnMastil(2);  // a second tap in the pause: still one resume, the first
    reloj.avanzar(400'000'000);
    EXPECT_TRUE(pantalla->tuner()->estaActivo());
    EXPECT_FALSE(pantalla->pausaTrasToqueActiva());
    // Not shown any more: the pause ends without listening again.
    pantalla->cuerdaTocadaEnMastil(1);
    pantalla->viewDidDisappear(false);
    reloj.avanzar(1'000'000'000);
    EXPECT_FALSE(pantalla->tuner()->estaActivo());
    // Leaving manual mode forgets the string.
    pantalla->conmutarModo();
    EXPECT_EQ(pantalla->cuerdaSeleccionada(), -1);
}

TEST_F(PantallaAfinador, SinPermisoSeMuestraElAccesoHastaQueSeConcede) {
    crear(audio::EstadoPermiso::NoDeterminado);
    auto* acceso = hijo<QPushButton>("botonAccesoMicrofono");
    EXPECT_TRUE(acceso->isVisibleTo(pantalla.get()));
    EXPECT_EQ(pantalla->tuner(), nullptr);
    EXPECT_FALSE(hijo<GraficaOndaView>("audioPlot")->isVisibleTo(pantalla.get()));
    // Without an engine the reference changes only the title.
    pantalla->aumentarReferencia();
    EXPECT_EQ(hijo<QPushButton>("botonFrecuencia")->text(), "A 441 Hz");
    pantalla->restaurarReferencia();
    permiso->responder(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(acceso->isVisibleTo(pantalla.get()));
    ASSERT_NE(pantalla->tuner(), nullptr);
    EXPECT_TRUE(pantalla->estadoActivo());
    // The first reading that passes brings the plot back.
    pulsar(110.0, 12);
    EXPECT_TRUE(hijo<GraficaOndaView>("audioPlot")->isVisibleTo(pantalla.get()));
}

TEST_F(PantallaAfinador, RecargaSinDuplicarMotorYMetronomo) {
    pantalla->viewDidLoad();  // a language reload: load again, then deactivate
    pantalla->desactivar();
    EXPECT_EQ(creados, 1);
    EXPECT_EQ(pantalla->findChildren<QLabel*>("labelNota").size(), 1);
    EXPECT_FALSE(pantalla->tuner()->estaActivo());

    bool sonando = true;
    int alternadas = 0;
    int homes = 0;
    pantalla->setMetronomo([&] { return sonando; },
                           [&] {
                               ++alternadas;
                               sonando = !sonando;
                           });
    pantalla->setAlVolverAHome([&] { ++homes; });
    pantalla->viewWillAppear(false);
    EXPECT_EQ(alternadas, 1);
    EXPECT_FALSE(sonando);
    pantalla->viewDidAppear(false);
    pantalla->volverAHome();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(alternadas, 2);
    EXPECT_TRUE(sonando);
    EXPECT_FALSE(pantalla->estadoActivo());
    // Not playing: home leaves it alone.
    sonando = false;
    pantalla->viewWillAppear(false);
    pantalla->volverAHome();
    EXPECT_EQ(alternadas, 2);
}

}  // namespace

}  // namespace afinador::pantalla
