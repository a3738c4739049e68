// Stored recommended voicings: conversion onto the root and capo, duplicate control, kinds and
// order, the query keys, and how a request falls back to the generator.
#include <gtest/gtest.h>

#include "MotorAcordesPrueba.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/almacen/ObjetoSuelto.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

using motor_prueba::formaDe;

namespace {

class FuenteFalsa : public FuentePosicionesRecomendadas {
  public:
    bool obtenerPosiciones(const std::string& idAcorde, const std::string& a, const std::string& b,
                           std::vector<FilaPosicionRecomendada>& salida) override {
        consultas.push_back({idAcorde, a, b});
        salida = filas;
        return !falla;
    }
    std::vector<FilaPosicionRecomendada> filas;
    std::vector<std::array<std::string, 3>> consultas;
    bool falla = false;
};

FilaPosicionRecomendada fila(int id, const char* tipo, std::array<int, 7> intervalos, int cuerdas = -1) {
    FilaPosicionRecomendada f;
    f.identificador = id;
    f.tipo = tipo;
    f.intervalos = intervalos;
    f.numeroCuerdas = cuerdas;
    return f;
}

class Recomendadas : public motor_prueba::Motor {
  protected:
    void SetUp() override {
        Motor::SetUp();
        motor.fuentePosicionesRecomendadas = fuente;
    }
    // Frets of a row on the current root and capo, lowest string first ("" when skipped).
    std::string convertir(std::array<int, 7> intervalos, int* inicio = nullptr, int cuerdasFila = -1) {
        motor.actualizarInstrumento();
        std::int32_t t[7];
        int ti = -1;
        if (!motor.convertirFilaRecomendada(fila(1, "1", intervalos, cuerdasFila), t, ti))
            return "";
        if (inicio)
            *inicio = ti;
        RegistroPosicionAcorde r{};
        std::copy(t, t + 7, r.arrayCuerdasTrastes);
        return formaDe(r, cuerdas());
    }
    std::shared_ptr<FuenteFalsa> fuente = std::make_shared<FuenteFalsa>();
};

constexpr int X = -1;

TEST_F(Recomendadas, ConversionYPliegueDeOctava) {
    acorde("mayor", 0);
    motor.procesar();
    int ti = -1;
    // First frets 0, 1, 0, 10 spread over 10 frets: folded up to 12, 13, 12, 10.
    EXPECT_EQ(convertir({4, 0, 7, 0, X, X, X}, &ti), "xx(10)(12)(13)(12)");
    EXPECT_EQ(ti, 10);
    // With the capo at 2 the treble notes lie above 12 and the shape folds the other way.
    guitarra.setCapoEnTraste(2);
    EXPECT_EQ(convertir({4, 0, 7, 4, 0, X, X}, &ti), "x(15)(14)(12)(13)(12)");
    EXPECT_EQ(ti, 12);
    // Rows that give no voicing.
    guitarra.setCapoEnTraste(0);
    EXPECT_EQ(convertir({X, X, X, X, X, X, X}), "");  // nothing played
    EXPECT_EQ(convertir({2, X, X, X, X, X, X}), "");  // D is no note of C major
    guitarra.setCapoEnTraste(13);
    EXPECT_EQ(convertir({4, 0, X, X, X, X, X}), "");  // E at 24, C at 13: the fold reaches 25
    guitarra.setCapoEnTraste(23);
    EXPECT_EQ(convertir({X, X, X, 0, X, X, X}), "");  // no C on the D string from 23 to 24
    guitarra.setCapoEnTraste(25);
    EXPECT_EQ(convertir({0, X, X, X, X, X, X}), "");
}

TEST_F(Recomendadas, FilaDeSeisCuerdasEnSieteCuerdas) {
    afinar("standard7");
    acorde("mayor", 0);
    motor.procesar();
    // A stored 0 on the seventh string of a six-string row is not the root.
    EXPECT_EQ(convertir({4, 0, 7, 4, 0, X, 0}, nullptr, 6), "xx32010");
    EXPECT_EQ(convertir({4, 0, 7, 4, 0, X, 0}), "1x32010");
}

TEST_F(Recomendadas, TiposOrdenYDuplicados) {
    // On G: the open G, the E-shape barre at 3, the D-shape at 5 and the A-shape barre at 10.
    fuente->filas = {
        fila(4, "2", {7, 4, 0, 7, 0, X, X}),  // A-shape: folds to fret 10
        fila(1, "1", {0, 7, 4, 0, 7, 0, X}),  // E-shape: 355433, basic below fret 5
        fila(2, "1", {0, 4, 0, 7, 4, 0, X}),  // 320003
        fila(3, "2", {4, 0, 7, 0, X, X, X}),  // D-shape: xx5787
        fila(5, "1", {0, 4, 0, 7, 4, 0, X}),  // 320003 again: dropped as a duplicate
    };
    acorde("mayor", 7);
    motor.procesar();
    EXPECT_FALSE(motor.generadorEjecutadoEnUltimaPeticion);
    EXPECT_TRUE(motor.posicionesRecomendadasEncontradas);
    EXPECT_TRUE(motor.botonSugerenciasEsVisible);
    EXPECT_EQ(motor.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas, -1);
    EXPECT_EQ(formas(), (std::vector<std::string>{"320003", "355433", "xx5787", "x(10)(12)(12)(12)(10)"}));
    const int tipos[] = {1, 1, 2, 2};
    const int ids[] = {2, 1, 3, 4};
    for (int i = 0; i < motor.contadorPosicionesAcordes && i < 4; ++i) {
        EXPECT_EQ(motor.arrayPosicionesAcordes[i].tipoPosicion, tipos[i]);
        EXPECT_EQ(motor.arrayPosicionesAcordes[i].esBasico, tipos[i] == 1 ? 1 : 0);
        EXPECT_EQ(motor.arrayPosicionesAcordes[i].identificadorPosicionRecomendada, ids[i]);
    }
    // The same basic row at start fret 5 (on A) is no longer basic.
    fuente->filas = {fila(1, "1", {0, 7, 4, 0, 7, 0, X})};
    acorde("mayor", 9);
    motor.procesar();
    ASSERT_EQ(formas(), (std::vector<std::string>{"577655"}));
    EXPECT_EQ(motor.arrayPosicionesAcordes[0].tipoPosicion, 2);
    EXPECT_EQ(motor.arrayPosicionesAcordes[0].esBasico, 0);
}

TEST_F(Recomendadas, ClavesDeLaConsulta) {
    acorde("m7", 2);
    motor.procesar();
    afinar("eb_standard");
    motor.procesar();
    // A user's own tuning (category 1) asks with its own key twice.
    auto propia = almacen::crearObjetoSuelto<modelo::Afinaciones>("AfinacionesUsuario",
                                                                  {{"id_afinacion", "mia"},
                                                                   {"id_afinacion_compatible", "standard"},
                                                                   {"categoria", 1},
                                                                   {"numero_cuerdas", 6},
                                                                   {"cuerda1", 4},
                                                                   {"cuerda2", 11},
                                                                   {"cuerda3", 7},
                                                                   {"cuerda4", 2},
                                                                   {"cuerda5", 9},
                                                                   {"cuerda6", 4},
                                                                   {"cuerda1_octava", 4},
                                                                   {"cuerda2_octava", 3},
                                                                   {"cuerda3_octava", 3},
                                                                   {"cuerda4_octava", 3},
                                                                   {"cuerda5_octava", 2},
                                                                   {"cuerda6_octava", 2}});
    ASSERT_TRUE(propia);
    ASSERT_TRUE(guitarra.afinar(propia));
    motor.procesar();
    using C = std::array<std::string, 3>;
    EXPECT_EQ(fuente->consultas, (std::vector<C>{C{"m7", "standard", "standard"},
                                                 C{"m7", "eb_standard", "standard"}, C{"m7", "mia", "mia"}}));
}

TEST_F(Recomendadas, TipoSinClaveNoConsulta) {
    auto sinClave = almacen::crearObjetoSuelto<modelo::Acordes>(
        "Acordes", {{"intervalo0", 1}, {"intervalo4", 1}, {"intervalo7", 1}});
    ASSERT_TRUE(sinClave);
    motor.tipoAcordeSeleccionado = sinClave;
    motor.tonicaSeleccionadaInt = 0;
    motor.obtenerPosicionesAcordesRecomendadas();
    EXPECT_TRUE(fuente->consultas.empty());
    EXPECT_EQ(motor.contadorPosicionesAcordes, 0);
    EXPECT_FALSE(motor.posicionesRecomendadasEncontradas);
    EXPECT_FALSE(motor.botonSugerenciasEsVisible);
}

TEST_F(Recomendadas, ConsultaFallidaEsFatal) {
    std::string motivo;
    auto previo = almacen::FalloFatal::establecerManejador([&](const std::string& m) { motivo = m; });
    fuente->falla = true;
    acorde("mayor", 0);
    motor.obtenerPosicionesAcordesRecomendadas();
    almacen::FalloFatal::establecerManejador(previo);
    EXPECT_FALSE(motivo.empty());
    EXPECT_EQ(motor.contadorPosicionesAcordes, 0);
}

TEST_F(Recomendadas, SinVozGuardadaQueValgaCorreElGenerador) {
    // C shapes with unplayed strings inside: stored only while inner gaps are allowed.
    fuente->filas = {fila(1, "1", {4, 0, X, 4, 0, X, X}), fila(2, "1", {4, X, 7, X, 0, X, X})};
    acorde("mayor", 0);
    // Without the option every stored row fails the save step: the request generates instead.
    motor.procesar();
    EXPECT_TRUE(motor.generadorEjecutadoEnUltimaPeticion);
    EXPECT_FALSE(motor.posicionesRecomendadasEncontradas);
    EXPECT_EQ(motor.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas, 0);
    motor.ActualizarOpcionesPosicionesAcorde({.configPosicionCuerdasEnMedioSinUsar = true});
    motor.procesar();
    EXPECT_FALSE(motor.generadorEjecutadoEnUltimaPeticion);
    EXPECT_EQ(formas(), (std::vector<std::string>{"x32x10", "x3x0x0"}));
    // The option goes: no stored voicing fits, and the list is generated instead of kept.
    EXPECT_TRUE(motor.ActualizarOpcionesPosicionesAcorde({}));
    EXPECT_EQ(motor.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas, 0);
    EXPECT_GT(motor.contadorPosicionesAcordes, 2);
    EXPECT_EQ(buscar("x32x10"), nullptr);
    EXPECT_FALSE(motor.posicionesRecomendadasEncontradas);
}

TEST_F(Recomendadas, LaFundamentalPuedeDoblarseSeaCualSeaLaNotaAnterior) {
    // A stored C7 row played as 8 x 10 9 8 x (C C E G): four strings for four notes count as
    // complete, so the doubling rule judges the root on two strings.
    fuente->filas = {fila(1, "2", {X, 7, 4, 0, X, 0, X})};
    acorde("7", 0);
    motor.procesar();
    for (int previa : {0, 4, 7}) {
        motor.notaBajoOAgudaSeleccionada = previa;  // left by an earlier generator run
        motor.obtenerPosicionesAcordesRecomendadas();
        EXPECT_EQ(formas(), (std::vector<std::string>{"8x(10)98x"})) << previa;
    }
}

}  // namespace

}  // namespace motorAcordes
