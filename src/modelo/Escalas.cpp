#include "modelo/Escalas.h"

#include <string>

#include "modelo/Localizador.h"
#include "modelo/Notas.h"
#include "modelo/Rango.h"
#include "modelo/internal/NombresIdioma.h"
#include "plataforma/almacen/ContextoObjetos.h"

namespace modelo {

void Escalas::alCargarValores() {
    for (int i = 0; i < 12; ++i) {
        const std::string base = "intervalo" + std::to_string(i);
        intervalos_[i] = static_cast<int>(entero(base).value_or(0));
        simbolosIntervalos_[i] = texto(base + "_simbolo");
        simbolosNotasIntervalos_[i] = texto(base + "_simbolo_nota");
    }
    actualizarSimboloTonica();
}

void Escalas::actualizarSimboloTonica() {
    simbolosIntervalos_[0] = localizado("SimboloTonica");
}

void Escalas::actualizarSimbolosTonica(const almacen::ContextoObjetos& contexto) {
    const std::string texto = localizado("SimboloTonica");
    for (const auto& objeto : contexto.objetosEntidad("Escalas"))
        if (auto* escala = dynamic_cast<Escalas*>(objeto.get()))
            escala->simbolosIntervalos_[0] = texto;
}

int Escalas::esNotaNatural(int nota) {
    return NotaNatural::esNotaNatural(nota);
}

std::string Escalas::obtenberSimboloNota(int intervalo, int intervaloNotaNatural) {
    return NotaNatural::obtenberSimboloNota(intervalo, intervaloNotaNatural);
}

int Escalas::obtenerNotaNaturalDeNota(int nota, const std::string& simboloIntervalo,
                                      int seleccionSostenidoOBemol, int tonica) const {
    return NotaNatural::obtenerNotaNaturalDeNotaEscala(nota, simboloIntervalo, seleccionSostenidoOBemol,
                                                       tonica, notasEscala_, simbolosNotasIntervalos_);
}

void Escalas::obtenerNotasEscala(int tonica, const ListaNombresNotas& notas, int sostenidoOBemol) {
    colocar(tonica);
    // The letter rule reads the membership just placed, so spelling comes second.
    NotaNatural::deletrear(ReglaLetra::Escala, tonica, notas, sostenidoOBemol, notasEnOrden_, numeroNotas_,
                           notasEscala_, simbolosNotasIntervalos_, nombresNotas_, simbolosNotas_,
                           simbolosNotasPentagrama_, notasNaturales_);
}

void Escalas::obtenerNotasEscala(const Notas& tonica, const std::vector<std::shared_ptr<Notas>>& notas,
                                 int sostenidoOBemol) {
    obtenerNotasEscala(tonica.identificador(), NotaNatural::listaDeNotas(notas), sostenidoOBemol);
}

void Escalas::colocar(int tonica) {
    numeroNotas_ = 0;
    if (!enRango(tonica, 12)) {
        notasEscala_.fill(0);
        return;
    }
    for (int p = 0; p < 12; ++p) {
        // A stored value other than 0 or 1 counts as present, so the count and the order agree.
        notasEscala_[p] = intervalos_[NotaNatural::intervalo(p, tonica)] != 0 ? 1 : 0;
        numeroNotas_ += notasEscala_[p];
    }
    int k = 0;
    for (int paso = 0; paso < 12; ++paso) {
        const int p = (tonica + paso) % 12;
        if (notasEscala_[p] == 1)
            notasEnOrden_[k++] = p;
    }
}

int Escalas::notaExisteEnEscala(int nota) const {
    return enRango(nota, 12) ? notasEscala_[nota] : 0;
}

int Escalas::obtenerIntervaloDeNota(int nota, int tonica) const {
    return NotaNatural::intervalo(nota, tonica);
}

int Escalas::obtenerSiguienteNotaEnOrdenALaRecibida(int nota) const {
    for (int k = 0; k < numeroNotas_; ++k)
        if (notasEnOrden_[k] == nota)
            return k + 1 < numeroNotas_ ? notasEnOrden_[k + 1] : notasEnOrden_[0];
    return numeroNotas_ > 0 ? notasEnOrden_[0] : -1;
}

void Escalas::setNumeroNotas(int numero) {
    // Only the members placed so far are valid order entries.
    int miembros = 0;
    for (int v : notasEscala_)
        miembros += v;
    numeroNotas_ = numero < 0 ? 0 : (numero > miembros ? miembros : numero);
}

std::string Escalas::nombreEscala() const {
    return nombreEnIdiomaNombres(*this);
}

std::string Escalas::nombreEscalaAlt() const {
    return nombreEnIdiomaNombres(*this, "_alt");
}

std::string Escalas::nombreEscalaEnIdioma(const std::string& codigo) const {
    return nombreEnIdioma(*this, codigo);
}

std::string Escalas::nombreEscalaAltEnIdioma(const std::string& codigo) const {
    return nombreEnIdioma(*this, codigo, "_alt");
}

}  // namespace modelo
