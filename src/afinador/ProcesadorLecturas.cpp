/*
 * Turns each tuner reading and its amplitude into what the tuner screen shows: note, cents, needle
 * step, colours and the tuned mark of each string. fijarCuerdas loads the string targets; procesar
 * then takes one reading per call through level, pluck, silence and agreement stages, several of
 * which can end the call early. Arrays with a fill index carry the history between calls: levels,
 * background, and the note keys, cents and analysis counts that silence clears together. A note
 * reaches the screen only after a pluck, once enough recent readings share its key and do not all
 * repeat one analysis.
 */
#include "afinador/ProcesadorLecturas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace afinador {

namespace {

// The rings are fixed arrays with a fill index: write at the index, then advance it until it
// reaches the last used slot; from then on every write shifts the used slots one place towards
// slot 0, so a full ring holds the newest value in its last two slots.
template <typename T>
void escribirAnillo(std::array<T, 50>& anillo, int& indice, int ultimo, T valor) {
    anillo[indice] = valor;
    if (indice < ultimo) {
        ++indice;
    } else {
        // The index stays at the last used slot from here on, so the slots just below it end in
        // the newest value, as they do while the ring fills; contarUltimas and variasMedidas rely
        // on this.
        std::move(anillo.begin() + 1, anillo.begin() + ultimo + 1, anillo.begin());
    }
}

std::string textoCentsConSigno(int cents) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%s%i cents", cents > 0 ? "+" : "", cents);
    return texto;
}

}  // namespace

ProcesadorLecturas::ProcesadorLecturas() {
    reiniciarPantalla();
}

// Strings must come from highest to lowest pitch, because the nearest-string search stops at the
// first target not above the measured frequency. Both tables are cleared first, so a list that is
// too long leaves no strings instead of the previous set.
bool ProcesadorLecturas::fijarCuerdas(const std::vector<Cuerda>& cuerdas, const Pitch& referencia) {
    objetivos_.fill(0.0f);
    clavesCuerda_.fill(0);
    if (cuerdas.size() > static_cast<std::size_t>(kCuerdasMaximas)) {
        numeroCuerdas_ = 0;
        return false;
    }
    numeroCuerdas_ = static_cast<int>(cuerdas.size());
    for (int i = 0; i < numeroCuerdas_; ++i) {
        objetivos_[i] = referencia.obtenerFrecuenciaParaNota(cuerdas[i].nota, cuerdas[i].octava);
        clavesCuerda_[i] = formatearPitchConOctava(cuerdas[i].octava, cuerdas[i].nota);
    }
    return true;
}

float ProcesadorLecturas::frecuenciaObjetivo(int cuerda) const {
    return cuerda >= 0 && cuerda < numeroCuerdas_ ? objetivos_[cuerda] : 0.0f;
}

double ProcesadorLecturas::calcularDecibelios(double amplitud) {
    // The negated comparison sends NaN to the floor as well as zero and negative amplitudes.
    if (!(amplitud > 0.0) || !std::isfinite(amplitud)) {
        return kMinimoDb;
    }
    return std::max(kMinimoDb, 20.0 * std::log10(amplitud));
}

// Rounds the magnitude to the nearest multiple of 5 and then restores the sign, so both sides
// behave alike: 7 gives 5, 8 gives 10 and -8 gives -10.
int ProcesadorLecturas::pasoAguja(int cents) {
    const int paso = static_cast<int>(std::round(std::fabs(static_cast<double>(cents)) / 5.0)) * 5;
    return cents < 0 ? -paso : paso;
}

// Blends from green at 0 cents to an even grey of 190 at 50 cents or more. At 25 cents k is 0.5,
// so red is (95 + 24.5) / 255, about 0.47.
ColorLectura ProcesadorLecturas::colorCerca(int cents) {
    const float k = std::min(1.0f, 2.0f * static_cast<float>(std::abs(cents)) / 100.0f);
    auto mezcla = [k](int c) { return (190.0f * k + static_cast<float>(c) * (1.0f - k)) / 255.0f; };
    return {mezcla(49), mezcla(221), mezcla(94), 1.0f};
}

// Left edge of the circle: step 0 centres it and steps of -50 and 50 leave a margin of 5 to the
// panel's edge. With a panel 210 wide and a circle of 10, step 10 moves it 19 from the centre.
double ProcesadorLecturas::xCirculo(double panelX, double panelAncho, double circuloAncho, int paso) {
    return panelX + panelAncho / 2.0 - circuloAncho / 2.0 +
           paso * ((panelAncho - 10.0) / 2.0 - circuloAncho / 2.0) / 50.0;
}

// Distance is measured in Hz and a tie goes to the higher string. With targets 330 and 247, 280
// stops at the second and keeps it, 33 away against 50. A frequency below every target gives the
// last string; with no strings the answer is 0, so callers must check numeroCuerdas_ before using
// it.
int ProcesadorLecturas::obtenerCuerdaConFrecuenciaMasProxima(float f) const {
    for (int i = 0; i < numeroCuerdas_; ++i) {
        if (objetivos_[i] <= f) {
            if (i == 0) {
                return 0;
            }
            return std::fabs(objetivos_[i] - f) < std::fabs(objetivos_[i - 1] - f) ? i : i - 1;
        }
    }
    return numeroCuerdas_ > 0 ? numeroCuerdas_ - 1 : 0;
}

double ProcesadorLecturas::calcularMediaDecibelios() const {
    if (iNivel_ <= 0) {
        return 0.0;
    }
    double suma = 0.0;
    for (int j = 0; j <= iNivel_; ++j) {
        suma += nivel_[j];
    }
    return suma / iNivel_;
}

// A zero amplitude is no level of the input: the tracker is stopped, or has nothing to track.
void ProcesadorLecturas::actualizarArrayDecibelios(double db) {
    if (db > kMinimoDb) {
        escribirAnillo(nivel_, iNivel_, kUltimoGlobal, static_cast<float>(db));
    }
}

void ProcesadorLecturas::actualizarArrayDecibeliosRuidoFondo(double db) {
    if (db > kMinimoDb) {
        escribirAnillo(fondo_, iFondo_, kUltimoGlobal, static_cast<float>(db));
    }
}

// The background is the lowest stored level that agrees within 20 dB with the running mean and
// with the previous estimate, so it can only fall: a sustained loud note never lifts it.
void ProcesadorLecturas::actualizarDecibeliosRuidoDeFondo() {
    const double anterior = fondoDb_;
    double minimo = std::min(anterior, 0.0);
    // Slot 0 starts the running mean without a window check. With a previous estimate of -50 and
    // levels -48, -52 and -25, the -52 is accepted and becomes the background, while -25 is
    // rejected.
    double suma = fondo_[0];
    int cuenta = 1;
    minimo = std::min(minimo, static_cast<double>(fondo_[0]));
    for (int j = 1; j <= iFondo_; ++j) {
        const double b = fondo_[j];
        if (std::fabs(suma / cuenta - b) <= kVentanaFondo && std::fabs(anterior - b) <= kVentanaFondo) {
            suma += b;
            ++cuenta;
            minimo = std::min(minimo, b);
        }
    }
    fondoDb_ = minimo;
}

// Averages the cents of stored readings that have this note's key and were marked reliable, and
// falls back to the raw cents when there are none. Integer division drops the fraction towards
// zero, so a sum of -7 over 2 gives -3.
int ProcesadorLecturas::suavizarCents(const Pitch& p, bool fiable) {
    escribirAnillo(cents_, iCents_, kUltimoGlobal, p.cents());
    escribirAnillo(fiables_, iFiables_, kUltimoGlobal, fiable ? 1 : 0);
    if (iClaves_ >= 1) {
        const int clave = formatearPitch(p);
        long suma = 0;
        int cuenta = 0;
        for (int j = 1; j <= kUltimoGlobal; ++j) {
            if (claves_[j] == clave && fiables_[j]) {
                suma += cents_[j];
                ++cuenta;
            }
        }
        if (cuenta > 0) {
            return static_cast<int>(suma / cuenta);
        }
    }
    return p.cents();
}

// Looks at the last kCoincidencias keys, or fewer while the ring is filling. Cleared slots hold 0
// and never count.
int ProcesadorLecturas::contarUltimas(int clave) const {
    const int desde = std::max(iClaves_, kCoincidencias) - kCoincidencias;
    int cuenta = 0;
    for (int j = desde; j < iClaves_; ++j) {
        if (claves_[j] > 0 && claves_[j] == clave) {
            ++cuenta;
        }
    }
    return cuenta;
}

// Keeps one analysis that is handed over repeatedly from confirming itself: the matching readings
// must show two different counts. An unknown count, below 0, is accepted as a separate
// measurement.
bool ProcesadorLecturas::variasMedidas(int clave) const {
    const int desde = std::max(iClaves_, kCoincidencias) - kCoincidencias;
    std::int64_t primera = -1;
    for (int j = desde; j < iClaves_; ++j) {
        if (claves_[j] != clave) {
            continue;
        }
        const std::int64_t a = analisisClaves_[j];
        if (a < 0 || (primera >= 0 && a != primera)) {
            return true;
        }
        primera = a;
    }
    return false;
}

// Remembers the count it sees, so call it once per reading; a second call with the same known
// count answers false.
bool ProcesadorLecturas::contarMedida(const Pitch& p) {
    if (p.analisis() >= 0 && p.analisis() == ultimoAnalisis_) {
        return false;
    }
    ultimoAnalisis_ = p.analisis();
    return true;
}

// These rings are reset together so that their slots keep describing the same readings. The level
// and background rings are left alone and outlast a silence.
void ProcesadorLecturas::reiniciarAnillos() {
    for (int c = 0; c < kCuerdasMaximas; ++c) {
        std::fill(porCuerda_[c].begin(), porCuerda_[c].begin() + kUltimoCuerda + 1, 0);
        iPorCuerda_[c] = 0;
    }
    std::fill(claves_.begin(), claves_.begin() + kUltimoGlobal + 1, 0);
    iClaves_ = 0;
    std::fill(analisisClaves_.begin(), analisisClaves_.begin() + kUltimoGlobal + 1, 0);
    iAnalisisClaves_ = 0;
    std::fill(cents_.begin(), cents_.begin() + kUltimoGlobal + 1, 0);
    iCents_ = 0;
    std::fill(fiables_.begin(), fiables_.begin() + kUltimoGlobal + 1, 0);
    iFiables_ = 0;
}

void ProcesadorLecturas::reiniciarNivel() {
    std::fill(nivel_.begin(), nivel_.begin() + kUltimoGlobal + 1, 0.0f);
    iNivel_ = 0;
}

void ProcesadorLecturas::reiniciarPantalla() {
    estado_ = EstadoLectura{};
    estado_.bordeExterior = kColorBorde;
    estado_.colorNota = kColorTextoNota;
    estado_.fondoCirculo = ColorLectura::transparente();
    colorCerca_ = kColorAfinado;
    pitchAnterior_.reset();
    pitchAnteriorCents_ = 0;
    pulsacion_ = false;
}

// Blanks the note but, unlike reiniciarPantalla, keeps the needle step, the previous pitch and the
// pluck state.
void ProcesadorLecturas::borrarPantalla() {
    estado_.fondoCirculo = ColorLectura::transparente();
    estado_.bordeExterior = kColorBorde;
    estado_.colorNota = kColorTextoNota;
    estado_.textoNota = EstadoLectura::TextoNota::Vacio;
    estado_.textoCents.clear();
    estado_.claveDemasiado.clear();
}

ProcesadorLecturas::Resultado ProcesadorLecturas::procesar(const std::shared_ptr<Pitch>& pitch,
                                                           double amplitud) {
    Resultado r;
    if (!pitch) {
        return r;
    }
    const Pitch& p = *pitch;
    if (!pitchAnterior_) {
        pitchAnterior_ = pitch;
    }
    const bool nuevaEstimacion = contarMedida(p);
    const bool retenida = p.antiguedad() > kAntiguedadViva;

    if (modoManual_ && cuerdaSeleccionada_ == -1) {
        estado_.textoNota = EstadoLectura::TextoNota::Sugerencia;
        estado_.claveSugerencia = kClaveSugerencia;
        estado_.colorNota = kColorSugerencia;
        estado_.claveDemasiado.clear();
        estado_.textoCents.clear();
        estado_.graficaVisible = false;
        estado_.circuloVisible = false;
        return r;
    }

    const double db = calcularDecibelios(amplitud);
    const bool apagada = db < dbAnterior_ - kCaidaApagado;
    dbAnterior_ = db;
    // Only a rise is a pluck: a level falling below the running mean is a note dying away.
    const bool subida = iNivel_ >= 6 && db - calcularMediaDecibelios() >= kSaltoPulsacion;
    // Only the first reading of a rise restarts the attack count. Until kAnalisisDeAtaque new
    // analyses have passed, cents are stored as unreliable and stay out of later averages.
    if (subida && !pulsacion_) {
        analisisDesdePulsacion_ = 0;
    } else if (nuevaEstimacion && analisisDesdePulsacion_ < kAnalisisDeAtaque) {
        ++analisisDesdePulsacion_;
    }

    const int x = suavizarCents(p, analisisDesdePulsacion_ >= kAnalisisDeAtaque);
    const int paso = pasoAguja(x);
    const bool centrado = std::abs(paso) == 5;

    // A rising level is kept out of the mean, which would otherwise climb towards the pluck and
    // hide it.
    if (subida) {
        pulsacion_ = true;
    } else {
        actualizarArrayDecibelios(db);
    }
    actualizarArrayDecibeliosRuidoFondo(db);
    actualizarDecibeliosRuidoDeFondo();

    if (p.frecuencia() == 0.0 || retenida || apagada || db - fondoDb_ < kSobreFondo || !pulsacion_) {
        borrarPantalla();
        estado_.graficaVisible = false;
        pulsacion_ = false;
        reiniciarAnillos();
        // A rise was not stored above; storing it here lets loud input without a usable pitch lift
        // the mean.
        actualizarArrayDecibelios(db);
        r.redibujarMastil = modoManual_ ? cuerdaSeleccionada_ : -1;
        return r;
    }

    estado_.graficaVisible = true;
    estado_.circuloVisible = true;
    colorCerca_ = colorCerca(x);

    const int c = obtenerCuerdaConFrecuenciaMasProxima(static_cast<float>(p.frecuencia()));
    const int clave = formatearPitch(p);
    // With no strings the key is -2, distinct from the -1 that marks a reading outside the cents
    // window.
    const int claveCuerda = numeroCuerdas_ > 0 ? clavesCuerda_[c] : -2;
    const int claveLectura = (x >= -kVentanaCents && x <= kVentanaCents) ? clave : -1;
    int enTono = 0;
    int otra = 0;
    if (numeroCuerdas_ > 0) {
        escribirAnillo(porCuerda_[c], iPorCuerda_[c], kUltimoCuerda, claveLectura);
        for (int j = 0; j <= kUltimoCuerda; ++j) {
            const int v = porCuerda_[c][j];
            if (v == claveCuerda) {
                ++enTono;
            } else if (v == claveLectura) {
                ++otra;
            }
        }
    }

    escribirAnillo(claves_, iClaves_, kUltimoGlobal, clave);
    escribirAnillo(analisisClaves_, iAnalisisClaves_, kUltimoGlobal, p.analisis());
    if (contarUltimas(clave) < kCoincidencias || !variasMedidas(clave)) {
        const int sostenidas = pitchAnterior_ ? contarUltimas(formatearPitch(*pitchAnterior_)) : 0;
        // The previous note stays on screen while enough recent keys still match it. Otherwise
        // clearing pulsacion_ makes the next reading that is not a rise empty the rings.
        if (sostenidas < kRetencion) {
            borrarPantalla();
            pulsacion_ = false;
        }
        return r;
    }

    r.aceptada = true;
    pitchAnterior_ = pitch;
    pitchAnteriorCents_ = x;
    // A step of 5 is shown as 0, so the needle rests in the centre up to 7 cents either way and
    // first moves at 8, to 10.
    estado_.pasoAguja = centrado ? 0 : paso;
    estado_.agujaColocada = true;

    const bool otraCuerda = modoManual_ && c != cuerdaSeleccionada_;
    if (numeroCuerdas_ > 0 && enTono >= kLecturasAfinada) {
        if (otraCuerda) {
            r.redibujarMastil = cuerdaSeleccionada_;
        } else {
            afinadas_[c] = 1;
            r.redibujarMastil = modoManual_ ? cuerdaSeleccionada_ : c;
        }
        estado_.claveDemasiado.clear();
    } else {
        // Readings outside the cents window share the key -1, so enough of them also remove the
        // tuned mark.
        if (numeroCuerdas_ > 0 && otra >= kLecturasAfinada && (!modoManual_ || c == cuerdaSeleccionada_)) {
            afinadas_[c] = 0;
        }
        r.redibujarMastil = modoManual_ ? cuerdaSeleccionada_ : -1;
        // The comparison relies on keys growing with pitch. Equal keys clear the hint even when
        // the cents are off.
        if (numeroCuerdas_ > 0 && clave < claveCuerda) {
            estado_.claveDemasiado = kClaveGrave;
        } else if (numeroCuerdas_ > 0 && clave > claveCuerda) {
            estado_.claveDemasiado = kClaveAgudo;
        } else {
            estado_.claveDemasiado.clear();
        }
    }

    if (clave == claveCuerda && !otraCuerda) {
        if (x >= kUmbralColor || x <= -kUmbralColor) {
            estado_.fondoCirculo = colorCerca_;
            estado_.textoCents = textoCentsConSigno(x);
            estado_.colorNota = kColorTextoNota;
            estado_.bordeExterior = kColorBorde;
        } else {
            estado_.fondoCirculo = kColorAfinado;
            estado_.textoCents = textoCentsConSigno(x);
            estado_.colorNota = kColorAfinado;
            estado_.bordeExterior = kColorAfinado;
        }
    } else {
        estado_.fondoCirculo = kColorDesafinado;
        estado_.textoCents = textoCentsConSigno(x);
        estado_.colorNota = kColorTextoNota;
        estado_.bordeExterior = kColorBorde;
    }
    estado_.cuerdaIncorrectaVisible = otraCuerda;
    estado_.textoNota = EstadoLectura::TextoNota::Nota;
    estado_.nombreNota = p.nombreNota();
    estado_.octava = p.octava();
    return r;
}

}  // namespace afinador
