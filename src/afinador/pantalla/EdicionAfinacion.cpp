/*
 * Holds one tuning as plain string values and converts them to and from the note strip's item
 * numbers and the stored object. Note choices act on the selected string, so a selection comes
 * before a choice. Saving and previewing share one routine that copies the values into a tuning
 * object, one from the store and one outside it. After a successful save the edit adopts the
 * written object, so the next save updates that row instead of adding another.
 */
#include "afinador/pantalla/EdicionAfinacion.h"

#include <algorithm>
#include <cstdio>

#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ObjetoSuelto.h"

namespace afinador::pantalla {

EdicionAfinacion::EdicionAfinacion(std::shared_ptr<modelo::Afinaciones> recibida)
    : recibida_(std::move(recibida)) {
    if (!recibida_) {
        const int notas[6][2] = {{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}};
        for (int i = 0; i < 6; ++i) {
            cuerdas_[static_cast<std::size_t>(i)] = {notas[i][0], notas[i][1], ""};
        }
        numeroCuerdas_ = 6;
    } else {
        // A missing count is read as 6 and others are brought into 6..7, the two counts the editor
        // can switch between. Slots past the count are left as absent strings, whatever the
        // received tuning holds there.
        numeroCuerdas_ = std::clamp(recibida_->numero_cuerdas().value_or(6), 6, kCuerdasMaximas);
        for (int i = 0; i < 8; ++i) {
            const int nota = recibida_->notaCuerda(i);
            cuerdas_[static_cast<std::size_t>(i)] =
                i < numeroCuerdas_ ? Cuerda{nota, recibida_->octavaCuerda(i), recibida_->simboloCuerda(i)}
                                   : Cuerda{};
        }
        nombre_ = recibida_->nombre_usuario();
    }
    // Strings run from the highest to the lowest in a new tuning, so its editing starts at the low
    // E, index 5.
    seleccionada_ = numeroCuerdas_ - 1;
}

std::string EdicionAfinacion::nuevoIdAfinacion(const QDateTime& ahora, std::uint32_t aleatorio) {
    const QDate d = ahora.date();
    const QTime t = ahora.time();
    const int desplazamiento = ahora.offsetFromUtc();
    char zona[24];
    if (desplazamiento == 0) {
        std::snprintf(zona, sizeof zona, "Z");
    } else {
        const int minutos = std::abs(desplazamiento) / 60;
        // An offset of -12600 seconds becomes 210 minutes and prints as -03:30; the sign is
        // written apart because the division works on the absolute value.
        std::snprintf(zona, sizeof zona, "%c%02d:%02d", desplazamiento < 0 ? '-' : '+', minutos / 60,
                      minutos % 60);
    }
    char id[96];
    // The last number runs from 100000 to 999998, so it has six digits whatever the random value
    // is.
    std::snprintf(id, sizeof id, "%04d%02d%02dT%02d%02d%02d%s%u", d.year(), d.month(), d.day(), t.hour(),
                  t.minute(), t.second(), zona, static_cast<unsigned>(aleatorio % 899999u + 100000u));
    return id;
}

std::string EdicionAfinacion::alteracion(int nota) {
    if (nota < 0 || nota > 11 || modelo::NotaNatural::esNotaNatural(nota))
        return "";
    return std::string(kSostenido);
}

std::vector<std::string> EdicionAfinacion::etiquetasSelector(const std::array<std::string, 12>& nombres) {
    std::vector<std::string> r;
    r.reserve(kElementosSelector);
    for (int i = 0; i < kElementosSelector; ++i) {
        r.push_back(nombres[static_cast<std::size_t>(i % 12)] + std::to_string(i / 12));
    }
    return r;
}

bool EdicionAfinacion::fijarNumeroCuerdas(int n) {
    if (n == 7) {
        numeroCuerdas_ = 7;
        cuerdas_[6] = {11, 1, ""};
    } else if (n == 6) {
        numeroCuerdas_ = 6;
        cuerdas_[6] = {};
        // Index 6 stops being valid with six strings; without this step elegirElemento() would
        // ignore choices until another string was selected.
        if (seleccionada_ == 6) {
            seleccionada_ = 5;
        }
    } else {
        return false;
    }
    cuerdas_[7] = {};
    return true;
}

int EdicionAfinacion::indiceSelector(int s) const {
    if (s < 0 || s >= numeroCuerdas_) {
        return -1;
    }
    const Cuerda& c = cuerdas_[static_cast<std::size_t>(s)];
    if (c.nota < 0) {
        return -1;
    }
    // A4 is 9 + 12 * 4 = 57. Notes above B6 stop at item 83, and those below C0 at item 0.
    return std::clamp(c.nota + 12 * c.octava, 0, kElementosSelector - 1);
}

int EdicionAfinacion::seleccionarCuerda(int s) {
    if (s < 0 || s >= numeroCuerdas_) {
        return -1;
    }
    seleccionada_ = s;
    return indiceSelector(s);
}

void EdicionAfinacion::elegirElemento(int i) {
    if (i < 0 || i >= kElementosSelector || seleccionada_ < 0 || seleccionada_ >= numeroCuerdas_) {
        return;
    }
    // The reverse of indiceSelector(): item 57 gives pitch class 9 in octave 4.
    cuerdas_[static_cast<std::size_t>(seleccionada_)] = {i % 12, i / 12, alteracion(i % 12)};
}

bool EdicionAfinacion::guardar(almacen::ContextoObjetos& contexto, std::string& error, const QDateTime& ahora,
                               std::uint32_t aleatorio) {
    causaFallo_.clear();
    std::shared_ptr<modelo::Afinaciones> destino = recibida_;
    const bool nueva = !destino;
    if (nueva) {
        destino = contexto.insertar<modelo::Afinaciones>("AfinacionesUsuario");
        if (!destino) {
            error = "AfinacionesUsuario";
            return false;
        }
        destino->definirIdAfinacion(nuevoIdAfinacion(ahora, aleatorio));
    }
    const bool ok = escribirEn(*destino);
    // A refused attribute stops here before the context is asked to save; it may leave no error
    // text behind, hence the fixed one below.
    if (!ok || !contexto.guardar()) {
        error = contexto.ultimoError().empty() ? std::string("write refused") : contexto.ultimoError();
        causaFallo_ = contexto.claveCausaError();
        // Back to the stored state (no half-written row); the edit stays here for another try.
        contexto.deshacer();
        return false;
    }
    destino->inicializarArrays();
    // From here on esNueva() is false, and a later save writes to this same object and keeps its
    // id.
    recibida_ = destino;
    guardado_ = true;
    return true;
}

bool EdicionAfinacion::escribirEn(modelo::Afinaciones& destino) const {
    bool ok = destino.definirCategoria(1) && destino.definirNumeroCuerdas(numeroCuerdas_) &&
              destino.definirNombreUsuario(nombre_);
    // All eight slots are written, the absent ones as -1, so a tuning cut from seven strings to
    // six does not keep its old seventh. The first refusal ends the loop.
    for (int i = 0; i < 8 && ok; ++i) {
        const Cuerda& c = cuerdas_[static_cast<std::size_t>(i)];
        ok = destino.definirNota(c.nota, c.octava, c.simbolo, i);
    }
    return ok;
}

std::shared_ptr<modelo::Afinaciones> EdicionAfinacion::vistaPrevia() const {
    auto previa = almacen::crearObjetoSuelto<modelo::Afinaciones>("AfinacionesUsuario", {});
    if (previa) {
        escribirEn(*previa);
        previa->inicializarArrays();
    }
    return previa;
}

bool EdicionAfinacion::borrar(almacen::ContextoObjetos& contexto, std::string& error) {
    if (!recibida_) {
        return true;
    }
    if (!contexto.eliminar(recibida_) || !contexto.guardar()) {
        error = contexto.ultimoError();
        contexto.deshacer();
        return false;
    }
    // With the pointer dropped the edit counts as new again, though its strings and name stay as
    // they were.
    recibida_.reset();
    guardado_ = false;
    return true;
}

}  // namespace afinador::pantalla
