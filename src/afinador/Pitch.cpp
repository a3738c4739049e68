/*
 * Maps a frequency to the nearest note of an equal-tempered table, with its name, octave and
 * deviation in cents. The frequency and name tables are shared by all Pitch objects and rewritten
 * by each construction, so the latest reference pitch applies to every instance.
 * ObtenerPitchMasCercano stores its result in the object and returns that same object, so a later
 * call replaces the earlier reading.
 */
#include "afinador/Pitch.h"

#include <cassert>
#include <cmath>
#include <thread>

namespace afinador {

namespace {

float tablaFrecuenciasPitch[Pitch::kNumeroNotasTabla];
std::string nombresNotasPitch[12];

Pitch::BuscadorTextos& buscadorTextos() {
    // A local static is built on first use, so the lookup can be set or read during the start-up
    // of other static objects.
    static Pitch::BuscadorTextos buscador;
    return buscador;
}

std::string buscar(const std::string& clave) {
    const auto& buscador = buscadorTextos();
    return buscador ? buscador(clave) : clave;
}

// The shared tables are rewritten without a lock, so they belong to one thread.
void comprobarHilo() {
#ifndef NDEBUG
    // Set once, by the first thread to get here; in debug builds a call from another thread then
    // fails the assertion.
    static const std::thread::id propietario = std::this_thread::get_id();
    assert(propietario == std::this_thread::get_id());
#endif
}

std::string conAlteracion(const std::string& base, const char* alteracion) {
    return base + alteracion;
}

// Sharps and flats are written with their signs, as every other note name of the application is.
void reconstruirNombres() {
    const std::string doT = buscar("Do"), re = buscar("Re"), mi = buscar("Mi"), fa = buscar("Fa"),
                      sol = buscar("Sol"), la = buscar("La"), si = buscar("Si");
    nombresNotasPitch[0] = doT;
    nombresNotasPitch[1] = conAlteracion(doT, "\u266F");
    nombresNotasPitch[2] = re;
    nombresNotasPitch[3] = conAlteracion(mi, "\u266D");
    nombresNotasPitch[4] = mi;
    nombresNotasPitch[5] = fa;
    nombresNotasPitch[6] = conAlteracion(fa, "\u266F");
    nombresNotasPitch[7] = sol;
    nombresNotasPitch[8] = conAlteracion(la, "\u266D");
    nombresNotasPitch[9] = la;
    nombresNotasPitch[10] = conAlteracion(si, "\u266D");
    nombresNotasPitch[11] = si;
}

}  // namespace

// Names already in the table stay as they are until the next Pitch is constructed.
void Pitch::fijarBuscadorTextos(BuscadorTextos buscador) {
    buscadorTextos() = std::move(buscador);
}

Pitch::Pitch(int frecuenciaReferenciaA4) {
    comprobarHilo();
    frecuenciaReferenciaA4_ = frecuenciaReferenciaA4 > 0 ? frecuenciaReferenciaA4 : 440;
    reconstruirNombres();
    for (int i = 0; i < kNumeroNotasTabla; ++i) {
        // Index 57 is the reference A4, as 4 * 12 + 9. At 440 Hz, index 0 comes out near 16.35 Hz.
        tablaFrecuenciasPitch[i] =
            static_cast<float>(std::pow(2.0, (i - 57) / 12.0) * frecuenciaReferenciaA4_);
    }
}

// Finds the first entry not below x and picks the closer of it and the one before, measured in Hz.
// For 450 Hz these are 466.16 and 440, at distances 16.16 and 10, so index 57 wins. Zero, negative
// and non-finite input gives no note, and anything above the table gives its last entry.
Pitch& Pitch::ObtenerPitchMasCercano(double x) {
    comprobarHilo();
    frecuenciaExacta_ = std::isfinite(x) ? x : 0.0;
    int k = -1;
    if (std::isfinite(x) && x > 0.0) {
        int i = 0;
        while (i < kNumeroNotasTabla && static_cast<double>(tablaFrecuenciasPitch[i]) < x) {
            ++i;
        }
        if (i == kNumeroNotasTabla) {
            k = kNumeroNotasTabla - 1;
        } else {
            const double superior = tablaFrecuenciasPitch[i];
            const double inferior = i == 0 ? 0.0 : tablaFrecuenciasPitch[i - 1];
            // A tie goes to the lower candidate; below entry 0 that is the no-note sentinel.
            k = (superior - x < x - inferior) ? i : i - 1;
        }
    }
    if (k < 0) {
        nota_ = 0;
        octava_ = 0;
        frecuencia_ = 0.0;
    } else {
        nota_ = k % 12;
        octava_ = k / 12;
        frecuencia_ = tablaFrecuenciasPitch[k];
    }
    indiceNotaEnArrayFrecuencias_ = k;
    // Without a note nota_ is 0, so the name is that of the first note; only the index of -1 tells
    // the two cases apart.
    nombreNota_ = nombresNotasPitch[nota_];
    nombre_ = nombreNota_ + std::to_string(octava_);
    cents_ = calcularCentsFrecuenciaDetectada(frecuenciaExacta_, k);
    return *this;
}

// Interpolates linearly in Hz towards the neighbouring note instead of using a logarithm: 450 Hz
// against 440 gives 10 * 100 / 26.16, rounded to 38. At either end of the table there is no
// neighbour to measure against, so the result is 0.
int Pitch::calcularCentsFrecuenciaDetectada(double x, int k) const {
    if (k < 0 || k >= kNumeroNotasTabla || !std::isfinite(x)) {
        return 0;
    }
    const double b = tablaFrecuenciasPitch[k];
    if (b > x) {
        if (k - 1 < 0) {
            return 0;
        }
        return -static_cast<int>(std::lround((b - x) * 100.0 / (b - tablaFrecuenciasPitch[k - 1])));
    }
    if (k + 1 >= kNumeroNotasTabla) {
        return 0;
    }
    return static_cast<int>(std::lround((x - b) * 100.0 / (tablaFrecuenciasPitch[k + 1] - b)));
}

// Returns 0 for a note outside 0 to 11 or an octave outside 0 to 9; without the note check, note
// 12 would pass as the first of the next octave.
float Pitch::obtenerFrecuenciaParaNota(int nota, int octava) const {
    if (nota < 0 || nota > 11 || octava < 0 || octava > 9) {
        return 0.0f;
    }
    return frecuenciaTabla(octava * 12 + nota);
}

float Pitch::frecuenciaTabla(int i) {
    return (i >= 0 && i < kNumeroNotasTabla) ? tablaFrecuenciasPitch[i] : 0.0f;
}

}  // namespace afinador
