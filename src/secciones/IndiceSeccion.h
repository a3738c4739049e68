#pragma once

namespace secciones {

// The application's tabs, in the order the tab controller holds them.
enum class IndiceSeccion : int {
    Home = 0,
    Acordes = 1,
    Arpegios = 2,
    Escalas = 3,
    Afinador = 4,
    Metronomo = 5,
    Lecciones = 6,
};

// The three mode words: basic wins when both stored flags say YES.
enum class ModoSeccion { Basico, Intermedio, Avanzado };

inline ModoSeccion modoSeccion(bool modoBasico, bool modoAvanzado) {
    if (modoBasico)
        return ModoSeccion::Basico;
    return modoAvanzado ? ModoSeccion::Avanzado : ModoSeccion::Intermedio;
}

}  // namespace secciones
