#pragma once

#include <array>
#include <string>

#include "modelo/InterfazTipoAcorde.h"
#include "modelo/NotaNatural.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

namespace modelo {

// A chord type of the base store: twelve interval slots (0 absent, 1 present, 2 an octave higher),
// the intervals a voicing may leave out, their symbols and the accidental each symbol gives its note.
// Placed on a root it works out its members, their chord order (the value-1 members upward from the
// root, then the value-2 members upward from the root), the required notes and the spelled names.
// The context hands out one object per row, so every reader shares its last placement; a reader
// that shows the type holds its own copy().
class Acordes : public almacen::ObjetoAlmacenado, public InterfazTipoAcorde {
  public:
    using InterfazTipoAcorde::obtenerNotasAcorde;
    using InterfazTipoAcorde::obtenerNotasNecesariasAcorde;

    // Stored attributes. Numbers absent from the row read as 0 (identificador -1).
    int identificador() const override;
    const std::string& id_acorde() const override { return texto("id_acorde"); }
    int categoria() const;
    int basico() const;
    int intervalo(int i) const override;
    int intervalo_es_opcional(int i) const override;
    const std::string& intervalo_simbolo(int i) const override;
    const std::string& intervalo_simbolo_nota(int i) const override;
    const std::string& simbolo_corto_principal() const override { return texto("simbolo_corto_principal"); }
    const std::string& simbolo_largo_principal() const override { return texto("simbolo_largo_principal"); }
    const std::string& simbolos_cortos_alternativos() const { return texto("simbolos_cortos_alternativos"); }
    const std::string& simbolos_largos_alternativos() const { return texto("simbolos_largos_alternativos"); }

    // Derived at load, indexed by slot. Slot 0's symbol is the interface-language text of
    // "SimboloFundamental" at load; actualizarSimboloFundamental() refreshes it after a language change.
    const Enteros12& arrayIntervalosEnTipoDeAcorde() const override { return intervalos_; }
    const Enteros12& arrayIntervalosOmisionAceptadaEnTipoDeAcorde() const override { return opcionales_; }
    const Textos12& arraySimbolosIntervalosEnTipoDeAcorde() const override { return simbolosIntervalos_; }
    const Textos12& arraySimbolosNotasIntervalosEnTipoDeAcorde() const override {
        return simbolosNotasIntervalos_;
    }
    void actualizarSimboloFundamental();
    void actualizarSimboloFundamental(const std::string& texto);
    // The same for every chord type the context holds: the one call a language switch makes.
    static void actualizarSimbolosFundamentales(const almacen::ContextoObjetos& contexto);

    const Textos12& arrayNombresNotasEnTipoDeAcordeSegunSeleccion() const override { return nombresNotas_; }
    const Textos12& arraySimbolosNotasEnTipoDeAcordeSegunSeleccion() const override { return simbolosNotas_; }
    const Textos12& arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama() const override {
        return simbolosNotasPentagrama_;
    }

    // Name in the chord/scale name language, read at call time; an empty attribute gives "".
    std::string nombreAcorde() const override;
    // The same for a language code ("en", "zh-Hans", ...); a code outside the nine reads `en`.
    const std::string& nombreAcordeEnIdioma(const std::string& codigo) const;

    int numeroNotas() const override { return numeroNotas_; }
    int numeroNotasEnUnaOctavaMasAlta() const { return numeroNotasEnUnaOctavaMasAlta_; }
    int numeroNotasNecesarias() const override { return numeroNotasNecesarias_; }
    // Kept within 0..12 so no reader walks past the order list.
    void setNumeroNotas(int numero);
    void setNumeroNotasNecesarias(int numero);

    void obtenerNotasAcorde(int tonica, const ListaNombresNotas& notas, int sostenidoOBemol) override;
    void obtenerNotasNecesariasAcorde(int tonica) override;
    // A loose object (no context, no row) with this row's values, its root symbol and its placement.
    std::shared_ptr<InterfazTipoAcorde> copia() const override;
    std::shared_ptr<Acordes> copiaAcorde() const;

    const Enteros12& getArrayNotasAcorde() const override { return notasAcorde_; }
    const Enteros12& getArrayOrdenNotasAcorde() const override { return ordenNotas_; }
    const Enteros12& getArrayNotasEnOrdenAcorde() const override { return notasEnOrden_; }
    const Enteros12& getArrayNotasNaturalesDeNotasEnTipoDeAcorde() const override { return notasNaturales_; }
    const Enteros12& getArrayNotasNecesariasAcorde() const override { return notasNecesarias_; }

    // Spelling rules (chord letter rule), as the shared note spelling gives them.
    static int esNotaNatural(int nota);
    static std::string obtenberSimboloNota(int intervalo, int intervaloNotaNatural);
    // Letter index 0..6 for `nota`; the root counts as natural when the type lacks slot 0.
    int obtenerNotaNaturalDeNota(int nota, const std::string& simboloIntervalo, int seleccionSostenidoOBemol,
                                 int tonica) const;

  protected:
    void alCargarValores() override;

  private:
    Enteros12 intervalos_{};
    Enteros12 opcionales_{};
    Textos12 simbolosAlmacenados_;  // as stored; slot 0 of the list below is the localized root symbol
    Textos12 simbolosIntervalos_;
    Textos12 simbolosNotasIntervalos_;

    int numeroNotas_ = 0;
    int numeroNotasEnUnaOctavaMasAlta_ = 0;
    int numeroNotasNecesarias_ = 0;
    Enteros12 notasAcorde_{};
    Enteros12 ordenNotas_{};
    Enteros12 notasEnOrden_{};
    Enteros12 notasNaturales_{};
    Enteros12 notasNecesarias_{};
    Textos12 nombresNotas_;
    Textos12 simbolosNotas_;
    Textos12 simbolosNotasPentagrama_;
};

inline const bool registradaAcordes = almacen::registrarClase<Acordes>("Acordes");

}  // namespace modelo
