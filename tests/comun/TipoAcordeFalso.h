/*
 * Wraps a stored chord type and forwards the interface calls to it, so the class holds no chord
 * data apart from an optional set of note names. Those names replace a single answer,
 * arrayNombresNotasEnTipoDeAcordeSegunSeleccion; symbols, intervals and computed notes still come
 * from the wrapped type. The wrapped object is shared with whoever passed it in, so the calls that
 * compute notes act on that same object. copia breaks this sharing by wrapping a copy of the base.
 */
#pragma once

// A chord type that is not a stored one, as a chord-search result is: it answers the chord-type
// interface from a stored type it wraps, with note names of its own when a test gives them.

#include <memory>
#include <optional>

#include "modelo/Acordes.h"
#include "modelo/InterfazTipoAcorde.h"

namespace comun {

class TipoAcordeFalso : public modelo::InterfazTipoAcorde {
  public:
    // base must not be null: the forwarding methods dereference it without a check.
    explicit TipoAcordeFalso(std::shared_ptr<modelo::Acordes> base) : b_(std::move(base)) {}
    // Takes effect from the next read. There is no way back to the base's names, since even an
    // array of empty texts counts as given.
    void fijarNombres(const Textos12& nombres) { nombres_ = nombres; }

    int identificador() const override { return b_->identificador(); }
    const std::string& id_acorde() const override { return b_->id_acorde(); }
    int intervalo(int i) const override { return b_->intervalo(i); }
    int intervalo_es_opcional(int i) const override { return b_->intervalo_es_opcional(i); }
    const std::string& intervalo_simbolo(int i) const override { return b_->intervalo_simbolo(i); }
    const std::string& intervalo_simbolo_nota(int i) const override { return b_->intervalo_simbolo_nota(i); }
    const std::string& simbolo_corto_principal() const override { return b_->simbolo_corto_principal(); }
    const std::string& simbolo_largo_principal() const override { return b_->simbolo_largo_principal(); }
    const Enteros12& arrayIntervalosEnTipoDeAcorde() const override {
        return b_->arrayIntervalosEnTipoDeAcorde();
    }
    const Enteros12& arrayIntervalosOmisionAceptadaEnTipoDeAcorde() const override {
        return b_->arrayIntervalosOmisionAceptadaEnTipoDeAcorde();
    }
    const Textos12& arraySimbolosIntervalosEnTipoDeAcorde() const override {
        return b_->arraySimbolosIntervalosEnTipoDeAcorde();
    }
    const Textos12& arraySimbolosNotasIntervalosEnTipoDeAcorde() const override {
        return b_->arraySimbolosNotasIntervalosEnTipoDeAcorde();
    }
    const Textos12& arrayNombresNotasEnTipoDeAcordeSegunSeleccion() const override {
        // Both branches are existing const arrays, so the reference returned points at stored data
        // and not at a temporary. It is valid while this object and its base live.
        return nombres_ ? *nombres_ : b_->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
    }
    const Textos12& arraySimbolosNotasEnTipoDeAcordeSegunSeleccion() const override {
        return b_->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
    }
    const Textos12& arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama() const override {
        return b_->arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama();
    }
    std::string nombreAcorde() const override { return b_->nombreAcorde(); }
    int numeroNotas() const override { return b_->numeroNotas(); }
    int numeroNotasNecesarias() const override { return b_->numeroNotasNecesarias(); }
    // Runs on the wrapped type, and getArrayNotasAcorde and its siblings read from that same
    // object afterwards. Two wrappers built over one base therefore share its results.
    void obtenerNotasAcorde(int tonica, const modelo::ListaNombresNotas& notas,
                            int sostenidoOBemol) override {
        b_->obtenerNotasAcorde(tonica, notas, sostenidoOBemol);
    }
    void obtenerNotasNecesariasAcorde(int tonica) override { b_->obtenerNotasNecesariasAcorde(tonica); }
    std::shared_ptr<modelo::InterfazTipoAcorde> copia() const override {
        // The base is copied too; passing b_ itself would let notes computed through the copy
        // reach the original.
        auto c = std::make_shared<TipoAcordeFalso>(b_->copiaAcorde());
        // The constructor takes just the base, so the names have to be carried over by hand, or
        // the copy would answer with the stored ones.
        c->nombres_ = nombres_;
        return c;
    }
    const Enteros12& getArrayNotasAcorde() const override { return b_->getArrayNotasAcorde(); }
    const Enteros12& getArrayOrdenNotasAcorde() const override { return b_->getArrayOrdenNotasAcorde(); }
    const Enteros12& getArrayNotasEnOrdenAcorde() const override { return b_->getArrayNotasEnOrdenAcorde(); }
    const Enteros12& getArrayNotasNaturalesDeNotasEnTipoDeAcorde() const override {
        return b_->getArrayNotasNaturalesDeNotasEnTipoDeAcorde();
    }
    const Enteros12& getArrayNotasNecesariasAcorde() const override {
        return b_->getArrayNotasNecesariasAcorde();
    }

  private:
    std::shared_ptr<modelo::Acordes> b_;
    std::optional<Textos12> nombres_;
};

}  // namespace comun
