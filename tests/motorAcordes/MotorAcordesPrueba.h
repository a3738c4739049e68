/*
 * Opens the base store once per test process and gives each fixture a silent guitar with a chord
 * engine on it. A test starts in standard tuning, may choose another, then sets a chord type and
 * root and runs the engine itself. The text helpers turn a shape such as x32010 into frets by
 * string index and records back into text, so voicings can be compared as strings.
 */
#pragma once

// Shared set-up of the chord engine's tests: the shipped base store (chord types and tunings),
// a silent instrument, and helpers that write shapes the way guitarists do (lowest string first).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "motorAcordes/MotorAcordes.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/recursos/Recursos.h"

namespace motorAcordes {

namespace motor_prueba {

class Base {
  public:
    static Base& instancia() {
        static Base b;
        return b;
    }
    almacen::ContextoObjetos* contexto() { return contexto_.get(); }
    std::shared_ptr<modelo::Acordes> acorde(const std::string& clave) const {
        for (const auto& o : contexto_->objetosEntidad("Acordes"))
            if (auto a = std::dynamic_pointer_cast<modelo::Acordes>(o); a && a->id_acorde() == clave)
                return a;
        return nullptr;
    }
    std::vector<std::shared_ptr<modelo::Acordes>> acordes() const {
        std::vector<std::shared_ptr<modelo::Acordes>> v;
        for (const auto& o : contexto_->objetosEntidad("Acordes"))
            if (auto a = std::dynamic_pointer_cast<modelo::Acordes>(o))
                v.push_back(a);
        return v;
    }
    std::shared_ptr<modelo::Afinaciones> afinacion(const std::string& clave) const {
        for (const auto& o : contexto_->objetosEntidad("Afinaciones"))
            if (auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o); a && a->id_afinacion() == clave)
                return a;
        return nullptr;
    }

  private:
    // A constructor cannot use the ASSERT macros, which return from the function, so failures are
    // recorded with ADD_FAILURE and construction goes on. They count against the test that first
    // calls instancia().
    Base() {
        const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{base, carpeta_.ruta(), "Usuario.sqlite"});
        if (base.empty() || !coordinador_->abrir())
            ADD_FAILURE() << "the base store has not been built";
        contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
        if (!contexto_->cargar())
            ADD_FAILURE() << contexto_->ultimoError();
    }
    // Built on first use, after the statics it relies on, so it goes before them.
    ~Base() {
        // The context was built on the coordinator, so it has to go first.
        contexto_.reset();
        coordinador_.reset();
    }
    // Declared first, so the folder is there when the coordinator is given its path and outlives
    // both objects below.
    comun::CarpetaTemporal carpeta_{"dq_motor_"};
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};

inline guitarra::OpcionesDudavura sinSonido() {
    guitarra::OpcionesDudavura o;
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    return o;
}

// "x32010" (lowest string first, x = not played, digits or "(12)" for frets) -> frets by string
// index, string 0 the highest.
inline std::array<std::int32_t, 7> forma(const std::string& texto) {
    // Read lowest string first, then reversed into t: x32010 gives v = -1 3 2 0 1 0 and t = 0 1 0
    // 2 3 -1 -1. Slots beyond the text stay -1; the text may name seven strings at most.
    std::vector<int> v;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char ch = texto[i];
        if (ch == 'x')
            v.push_back(-1);
        else if (ch == '(') {
            // In 8x(10)98x the bracket opens at 2 and closes at 5, so two characters from 3 are
            // read as fret 10. Moving i to the closing bracket lets the loop step past it.
            const auto fin = texto.find(')', i);
            v.push_back(std::stoi(texto.substr(i + 1, fin - i - 1)));
            i = fin;
        } else
            v.push_back(ch - '0');
    }
    std::array<std::int32_t, 7> t{-1, -1, -1, -1, -1, -1, -1};
    for (std::size_t k = 0; k < v.size(); ++k)
        t[v.size() - 1 - k] = v[k];
    return t;
}

inline std::string formaDe(const guitarra::RegistroPosicionAcorde& r, int cuerdas) {
    std::string s;
    for (int k = cuerdas - 1; k >= 0; --k) {
        const int f = r.arrayCuerdasTrastes[k];
        s += f < 0 ? "x" : f < 10 ? std::to_string(f) : "(" + std::to_string(f) + ")";
    }
    return s;
}

// The finger on each string, lowest string first: "-" not played, "0" open, "1".."4", "5" thumb.
inline std::string dedosDe(const guitarra::RegistroPosicionAcorde& r, int cuerdas) {
    std::string s;
    for (int k = cuerdas - 1; k >= 0; --k) {
        const int f = r.arrayCuerdasTrastes[k];
        if (f < 0) {
            s += '-';
            continue;
        }
        // Rows of the finger table count from the start fret: with start fret 3, fret 5 is read
        // from row 2. An open string below the start fret gives a negative row, which is not
        // looked up and is written as 0.
        const int rel = f - r.trasteInicio;
        const int dedo = rel >= 0 && rel < 25 ? r.arrayDedosEnUsoPorTrasteCuerda[rel][k] : -1;
        s += dedo < 0 ? '0' : static_cast<char>('0' + dedo);
    }
    return s;
}

// An instrument in a stored tuning and an engine over it, with a chord type on a root.
class Motor : public ::testing::Test {
  protected:
    void SetUp() override { afinar("standard"); }
    // A failed ASSERT here leaves only this helper; the calling test carries on, already marked as
    // failed.
    void afinar(const std::string& clave) {
        auto a = Base::instancia().afinacion(clave);
        ASSERT_TRUE(a) << clave;
        ASSERT_TRUE(guitarra.afinar(a));
    }
    // Only sets up the request; the voicing list stays as it was until the test runs the engine.
    void acorde(const std::string& clave, int tonica) {
        motor.tipoAcordeSeleccionado = Base::instancia().acorde(clave);
        ASSERT_TRUE(motor.tipoAcordeSeleccionado) << clave;
        motor.tonicaSeleccionadaInt = tonica;
    }
    int cuerdas() const { return guitarra.numeroCuerdas(); }
    // Runs the check on a shape with the lowest played fret as start fret.
    guitarra::RegistroPosicionAcorde verificar(const std::string& texto, bool* valida = nullptr) {
        guitarra::RegistroPosicionAcorde r{};
        const auto t = forma(texto);
        // Open strings count, so x32010 starts at fret 0 and 133211 at 1. With no string played,
        // 99 is passed on as the start fret.
        int inicio = 99;
        for (int k = 0; k < 7; ++k) {
            r.arrayCuerdasTrastes[k] = k < cuerdas() ? t[static_cast<std::size_t>(k)] : -1;
            if (r.arrayCuerdasTrastes[k] >= 0)
                inicio = std::min(inicio, r.arrayCuerdasTrastes[k]);
        }
        r.trasteInicio = inicio;
        const bool ok = motor.verificarPosicion(&r, inicio);
        if (valida)
            *valida = ok;
        return r;
    }
    std::vector<std::string> formas() const {
        std::vector<std::string> v;
        for (int i = 0; i < motor.contadorPosicionesAcordes; ++i)
            v.push_back(formaDe(motor.arrayPosicionesAcordes[i], guitarra.numeroCuerdas()));
        return v;
    }
    // Returns the first match in the engine's list, or null; a later request can overwrite the
    // record behind the pointer.
    const guitarra::RegistroPosicionAcorde* buscar(const std::string& texto) const {
        for (int i = 0; i < motor.contadorPosicionesAcordes; ++i)
            if (formaDe(motor.arrayPosicionesAcordes[i], guitarra.numeroCuerdas()) == texto)
                return &motor.arrayPosicionesAcordes[i];
        return nullptr;
    }

    // Declared before the engine, which is given its address and is destroyed first.
    guitarra::Dudavura guitarra{sinSonido()};
    MotorAcordes motor{&guitarra};
};

}  // namespace motor_prueba

}  // namespace motorAcordes
