// The generator shares a request's start frets and checks among threads: whatever their number,
// the list, its order, the stop and the keys left in the duplicate table are those one thread
// gives, which is how the engine always built them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "MotorAcordesPrueba.h"
#include "comun/TipoAcordeFalso.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

namespace {

constexpr OpcionesPosicionesAcorde kTodas{true, true, true, true, true, true};

// A cluster of the first `notas` pitch classes from the root, `necesarias` of them required: far
// more fingerings than any stored chord type gives, enough to fill a start fret's duplicate table
// or the list.
class Racimo : public comun::TipoAcordeFalso {
  public:
    Racimo(std::shared_ptr<modelo::Acordes> base, int notas, int necesarias)
        : TipoAcordeFalso(std::move(base)), notas_(notas), necesarias_(necesarias) {}
    void obtenerNotasAcorde(int tonica, const modelo::ListaNombresNotas& nombres,
                            int sostenidoOBemol) override {
        TipoAcordeFalso::obtenerNotasAcorde(tonica, nombres, sostenidoOBemol);
        enAcorde_ = necesariasA_ = orden_ = enOrden_ = {};
        for (int i = 0; i < notas_; ++i) {
            const int nota = (tonica + i) % 12;
            enAcorde_[static_cast<std::size_t>(nota)] = 1;
            necesariasA_[static_cast<std::size_t>(nota)] = i < necesarias_ ? 1 : 0;
            orden_[static_cast<std::size_t>(nota)] = i + 1;
            enOrden_[static_cast<std::size_t>(i)] = nota;
        }
    }
    void obtenerNotasNecesariasAcorde(int) override {}
    int numeroNotas() const override { return notas_; }
    int numeroNotasNecesarias() const override { return necesarias_; }
    const Enteros12& getArrayNotasAcorde() const override { return enAcorde_; }
    const Enteros12& getArrayNotasNecesariasAcorde() const override { return necesariasA_; }
    const Enteros12& getArrayOrdenNotasAcorde() const override { return orden_; }
    const Enteros12& getArrayNotasEnOrdenAcorde() const override { return enOrden_; }

  private:
    int notas_;
    int necesarias_;
    Enteros12 enAcorde_{}, necesariasA_{}, orden_{}, enOrden_{};
};

// What a run leaves behind: the list byte for byte, the stop and the duplicate table.
struct Resultado {
    std::vector<unsigned char> lista;
    bool detenida = false;
    std::vector<std::int64_t> claves;
};

class HilosGenerador : public motor_prueba::Motor {
  protected:
    Resultado ejecutar(int hilos, int nota, bool bajo) {
        motor.hilosGenerador = hilos;
        motor.modoAcordesSeleccionPorNotaMasBaja = bajo;
        motor.seleccionarNotaMasBajaOAguda(nota);
        Resultado r;
        const auto* p = reinterpret_cast<const unsigned char*>(motor.arrayPosicionesAcordes);
        r.lista.assign(p, p + static_cast<std::size_t>(motor.contadorPosicionesAcordes) *
                                  sizeof(RegistroPosicionAcorde));
        r.detenida = motor.ejecucionDetenida;
        r.claves.assign(motor.arrayTemporalControlDuplicados,
                        motor.arrayTemporalControlDuplicados + motor.contadorControlDuplicados + 1);
        return r;
    }
};

// Clusters that fill the list (the run stops at the fingering after the last place) and a start
// fret's duplicate table (the run stops there, short of a full list), and the longest stored list.
TEST_F(HilosGenerador, LaMismaListaYLaMismaParadaConCualquierNumeroDeHilos) {
    afinar("standard7");
    motor.ActualizarOpcionesPosicionesAcorde(kTodas);
    struct Caso {
        int notas;  // 0: G maj13, F# in the bass
        bool bajo;
        bool listaLlena;
        bool tablaLlena;
    };
    const Caso casos[] = {
        {0, true, false, false}, {9, true, true, false},  {10, false, true, false},
        {11, true, false, true}, {12, true, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("cluster of " + std::to_string(c.notas) + (c.bajo ? " lowest" : " highest"));
        int nota = 0;
        if (c.notas == 0) {
            acorde("maj13", 7);
            nota = 3;
        } else {
            motor.tipoAcordeSeleccionado =
                std::make_shared<Racimo>(motor_prueba::Base::instancia().acorde("maj13"), c.notas, 0);
            motor.tonicaSeleccionadaInt = 0;
        }
        motor.procesar();
        const Resultado uno = ejecutar(1, nota, c.bajo);
        EXPECT_EQ(uno.detenida, c.listaLlena || c.tablaLlena);
        EXPECT_EQ(motor.contadorPosicionesAcordes == MotorAcordes::kCapacidadPosiciones, c.listaLlena);
        EXPECT_EQ(motor.contadorControlDuplicados == MotorAcordes::kCapacidadControlDuplicados - 1,
                  c.tablaLlena);
        for (const int hilos : {3, 8}) {
            SCOPED_TRACE(std::to_string(hilos) + " threads");
            const Resultado varios = ejecutar(hilos, nota, c.bajo);
            EXPECT_EQ(varios.detenida, uno.detenida);
            EXPECT_EQ(varios.claves, uno.claves);
            ASSERT_EQ(varios.lista.size(), uno.lista.size());
            EXPECT_TRUE(varios.lista == uno.lista);
        }
    }
}

// A six-string request is short: waking a worker for its start frets or its checks would cost more
// than it saves, so with eight threads on offer every stored chord type on several roots, with the
// usual options and with all of them, hands the workers no task. Seven strings share their start
// frets from the first request.
TEST_F(HilosGenerador, SeisCuerdasNoDespiertanANingunTrabajador) {
    motor.hilosGenerador = 8;
    const auto acordes = motor_prueba::Base::instancia().acordes();
    ASSERT_FALSE(acordes.empty());
    for (const OpcionesPosicionesAcorde& opciones : {OpcionesPosicionesAcorde{}, kTodas}) {
        motor.ActualizarOpcionesPosicionesAcorde(opciones);
        for (const auto& a : acordes)
            for (const int tonica : {0, 4, 10}) {
                motor.tipoAcordeSeleccionado = a;
                motor.tonicaSeleccionadaInt = tonica;
                motor.procesar();
                // The generator itself, as a tap on the root's and the third's lowest-note buttons.
                for (const int boton : {0, 1}) {
                    motor.seleccionarNotaMasBajaOAguda(boton);
                    ASSERT_EQ(motor.tareasRepartidasGenerador(), 0u)
                        << a->id_acorde() << " on " << tonica << " from note " << boton << ", "
                        << motor.contadorPosicionesAcordes << " voicings"
                        << (opciones == kTodas ? ", every option" : "");
                }
            }
    }
    afinar("standard7");
    acorde("m7", 0);
    motor.procesar();
    EXPECT_GT(motor.tareasRepartidasGenerador(), 0u);
}

}  // namespace

}  // namespace motorAcordes
