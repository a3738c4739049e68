#pragma once

// A seeded random walk over what a user does on a section screen. Each step draws one action by
// weight, runs it, lets every running animation reach its end (as the eye sees the screen once it
// settles) and asks the screen's checks. The first failed check stops the walk and names the seed,
// the step and the trail of actions that led there, so the sequence can be replayed.
//
// DQ_PASEO_PASOS sets the number of steps (a long walk), DQ_PASEO_SEMILLA the seed.
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QObject>

#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace comun {

inline int pasosPaseo(int porDefecto) {
    if (const char* v = std::getenv("DQ_PASEO_PASOS"); v && std::atoi(v) > 0)
        return std::atoi(v);
    return porDefecto;
}

inline unsigned semillaPaseo(unsigned porDefecto) {
    if (const char* v = std::getenv("DQ_PASEO_SEMILLA"); v && *v)
        return static_cast<unsigned>(std::strtoul(v, nullptr, 10));
    return porDefecto;
}

// Every running animation under `raiz` jumps to its end, the way the screen looks once it settles.
// A decay without a fixed length is stopped where it is.
inline void terminarAnimaciones(QObject* raiz) {
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        bool alguna = false;
        for (QAbstractAnimation* a : raiz->findChildren<QAbstractAnimation*>()) {
            if (a->state() != QAbstractAnimation::Running || a->parent() == nullptr)
                continue;
            if (qobject_cast<QAbstractAnimation*>(a->parent()))
                continue;  // a group's member follows its group
            alguna = true;
            if (a->totalDuration() > 0)
                a->setCurrentTime(a->totalDuration());
            else
                a->stop();
        }
        if (!alguna)
            break;
    }
}

// Uniform integer in [0, n).
inline int azar(std::mt19937& r, int n) {
    return n <= 1 ? 0 : static_cast<int>(r() % static_cast<unsigned>(n));
}

class Paseo {
  public:
    using Accion = std::function<void(std::mt19937&)>;

    void anadir(const char* nombre, int peso, Accion a) { acciones_.push_back({nombre, peso, std::move(a)}); }

    // Walks `pasos` steps from `semilla`. `comprobar` answers "" when every check holds, else what
    // failed; `estado` answers a digest of what the screen shows, collected into the result so two
    // walks from one seed can be compared. `raiz` is where animations are run to their end.
    std::vector<std::string> andar(unsigned semilla, int pasos, QObject* raiz,
                                   const std::function<std::string()>& comprobar,
                                   const std::function<std::string()>& estado = {}) {
        std::mt19937 r(semilla);
        int total = 0;
        for (const auto& a : acciones_)
            total += a.peso;
        std::vector<std::string> estados;
        std::deque<std::string> rastro;
        for (int paso = 0; paso < pasos; ++paso) {
            int x = azar(r, total);
            std::size_t k = 0;
            while (x >= acciones_[k].peso) {
                x -= acciones_[k].peso;
                ++k;
            }
            // The action draws its own arguments from a generator of its own, so the trail
            // replays the same whatever an action does with its draws.
            std::mt19937 argumentos(r());
            rastro.push_back(acciones_[k].nombre);
            if (rastro.size() > 40)
                rastro.pop_front();
            acciones_[k].hacer(argumentos);
            QApplication::processEvents();
            terminarAnimaciones(raiz);
            const std::string fallo = comprobar();
            if (!fallo.empty()) {
                std::string t;
                for (const auto& s : rastro)
                    t += s + " ";
                ADD_FAILURE() << "seed " << semilla << ", step " << paso << " (" << acciones_[k].nombre
                              << "): " << fallo << "\n  after: " << t;
                return estados;
            }
            if (estado)
                estados.push_back(estado());
        }
        return estados;
    }

  private:
    struct Entrada {
        const char* nombre;
        int peso;
        Accion hacer;
    };
    std::vector<Entrada> acciones_;
};

}  // namespace comun
