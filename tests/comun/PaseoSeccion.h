#pragma once

// A seeded random walk over what a user does on a section screen. Each step draws one action by
// weight, runs it, lets every running animation reach its end (as the eye sees the screen once it
// settles) and asks the screen's checks. The first failed check stops the walk and names the seed,
// the step and the trail of actions that led there, so the sequence can be replayed.
//
// DQ_PASEO_PASOS sets the number of steps (a long walk), DQ_PASEO_SEMILLA the seed. Each step is
// written "name:draw" (the action and the seed of its own draws); DQ_PASEO_LISTA replays such a list
// instead of drawing steps, and DQ_PASEO_REGISTRO=1 prints the whole list of a failed walk, which
// scripts/paseo shrinks to the shortest list that still fails; DQ_PASEO_FOTO a PNG of the window as
// the check fails.
#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"

namespace comun {

inline int pasosPaseo(int porDefecto) {
    if (const char* v = std::getenv("DQ_PASEO_PASOS"); v && std::atoi(v) > 0)
        return std::atoi(v);
    return porDefecto;
}

// The steps DQ_PASEO_LISTA names, split at spaces or commas; empty when it is unset.
inline std::vector<std::string> listaPaseo() {
    std::vector<std::string> pasos;
    const char* v = std::getenv("DQ_PASEO_LISTA");
    std::string p;
    for (const char* c = v ? v : "";; ++c) {
        if (*c == 0 || *c == ' ' || *c == ',' || *c == '\n') {
            if (!p.empty())
                pasos.push_back(p);
            p.clear();
            if (*c == 0)
                break;
        } else {
            p += *c;
        }
    }
    return pasos;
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

// ---- Steps on a section screen, the same in the application walk and the section walks ----

// What a section screen names its search's close button, its results table and its categories
// table: the scales screen names its own, the chords and arpeggios screens the chord ones.
struct NombresSeccion {
    const char* cerrar;
    const char* resultados;
    const char* categorias;
};
inline constexpr NombresSeccion kNombresAcorde{"botonCerrarBusquedaTiposAcorde",
                                               "tiposAcordeBusquedaTableView", "categoriasAcordeTableView"};
inline constexpr NombresSeccion kNombresEscala{"botonCerrarBusquedaTiposEscala",
                                               "tiposEscalaBusquedaTableView", "categoriasEscalaTableView"};

// A tap on one of the twelve tonic buttons of `pantalla`. A button past a phone's row is dragged into
// view first, as a finger does; `alArrastrar` hears of it before the tap (the tonic may then stay out
// of view until it changes). `seVe` and `pulsar` are the walk's own idea of a control a user sees
// and of a tap.
inline void pulsarTonicaAlAzar(QWidget* pantalla, std::mt19937& r, const std::function<bool(QWidget*)>& seVe,
                               const std::function<void()>& alArrastrar,
                               const std::function<void(const char*)>& pulsar) {
    const QString n = QStringLiteral("botonNota%1").arg(azar(r, 12));
    auto* scroll = pantalla->findChild<ui::ScrollView*>("selectorNotasScroll");
    auto* b = pantalla->findChild<QWidget*>(n);
    if (seVe(scroll) && b) {
        const QPointF antes = scroll->offsetContenido();
        scroll->mostrarRectangulo(QRectF(b->geometry()), false);
        if (scroll->offsetContenido() != antes)
            alArrastrar();
    }
    pulsar(qPrintable(n));
}

// The arrow of one result row of `t`, which takes that reading over; the row is brought into view
// first. Nothing when the table does not show (`seVe`) or holds no row.
inline void pulsarFlechaAlAzar(ui::TablaView* t, bool seVe, std::mt19937& r) {
    const int n = t ? t->numeroFilas(0) : 0;
    if (!seVe || n == 0)
        return;
    const ui::RutaIndice ruta{0, azar(r, n)};
    t->desplazarAFila(ruta, ui::PosicionDesplazamiento::Ninguna, false);
    auto* c = t->celdaEnRuta(ruta);
    auto* f = c ? c->findChild<QAbstractButton*>(QStringLiteral("flecha")) : nullptr;
    if (f && f->isVisibleTo(c))
        QTest::mouseClick(f, Qt::LeftButton);
}

class Paseo {
  public:
    using Accion = std::function<void(std::mt19937&)>;

    void anadir(const char* nombre, int peso, Accion a) { acciones_.push_back({nombre, peso, std::move(a)}); }

    // What animations are run to their end under: a window that stays, or one a step may replace
    // (the application's after a restart).
    using Raiz = std::function<QObject*()>;

    // Walks `pasos` steps from `semilla` (or the steps DQ_PASEO_LISTA names). `comprobar` answers ""
    // when every check holds, else what failed; `estado` answers a digest of what the screen shows,
    // collected into the result so two walks from one seed can be compared. `raiz` is where
    // animations are run to their end.
    std::vector<std::string> andar(unsigned semilla, int pasos, QObject* raiz,
                                   const std::function<std::string()>& comprobar,
                                   const std::function<std::string()>& estado = {}) {
        return andar(semilla, pasos, Raiz([raiz] { return raiz; }), comprobar, estado);
    }
    std::vector<std::string> andar(unsigned semilla, int pasos, const Raiz& raiz,
                                   const std::function<std::string()>& comprobar,
                                   const std::function<std::string()>& estado = {}) {
        if (auto lista = listaPaseo(); !lista.empty())
            return andarLista(lista, raiz, comprobar, estado);
        std::mt19937 r(semilla);
        int total = 0;
        for (const auto& a : acciones_)
            total += a.peso;
        std::vector<std::string> estados;
        for (int paso = 0; paso < pasos; ++paso) {
            int x = azar(r, total);
            std::size_t k = 0;
            while (x >= acciones_[k].peso) {
                x -= acciones_[k].peso;
                ++k;
            }
            // The action draws its own arguments from a generator of its own, so a step replays the
            // same whatever an action does with its draws, alone or among other steps.
            if (!dar(k, r(), raiz, comprobar, "seed " + std::to_string(semilla)))
                return estados;
            if (estado)
                estados.push_back(estado());
        }
        return estados;
    }
    // Replays a list of steps written "name:draw", as a failed walk printed it.
    std::vector<std::string> andarLista(const std::vector<std::string>& lista, QObject* raiz,
                                        const std::function<std::string()>& comprobar,
                                        const std::function<std::string()>& estado = {}) {
        return andarLista(lista, Raiz([raiz] { return raiz; }), comprobar, estado);
    }
    std::vector<std::string> andarLista(const std::vector<std::string>& lista, const Raiz& raiz,
                                        const std::function<std::string()>& comprobar,
                                        const std::function<std::string()>& estado = {}) {
        std::vector<std::string> estados;
        for (const std::string& p : lista) {
            const auto dos = p.find(':');
            const std::string nombre = p.substr(0, dos);
            std::size_t k = 0;
            while (k < acciones_.size() && nombre != acciones_[k].nombre)
                ++k;
            if (k == acciones_.size() || dos == std::string::npos) {
                ADD_FAILURE() << "no step " << p;
                return estados;
            }
            if (!dar(k, static_cast<unsigned>(std::stoul(p.substr(dos + 1))), raiz, comprobar, "list"))
                return estados;
            if (estado)
                estados.push_back(estado());
        }
        return estados;
    }

  private:
    // One step: the action `k` with its draws from `sorteo`, settled, then checked.
    bool dar(std::size_t k, unsigned sorteo, const Raiz& raiz, const std::function<std::string()>& comprobar,
             const std::string& origen) {
        std::mt19937 argumentos(sorteo);
        hechos_.push_back(std::string(acciones_[k].nombre) + ":" + std::to_string(sorteo));
        acciones_[k].hacer(argumentos);
        QApplication::processEvents();
        terminarAnimaciones(raiz());
        const std::string fallo = comprobar();
        if (fallo.empty())
            return true;
        std::ostringstream t;
        const std::size_t desde = hechos_.size() > 40 ? hechos_.size() - 40 : 0;
        for (std::size_t i = desde; i < hechos_.size(); ++i)
            t << hechos_[i].substr(0, hechos_[i].find(':')) << " ";
        ADD_FAILURE() << origen << ", step " << hechos_.size() - 1 << " (" << acciones_[k].nombre
                      << "): " << fallo << "\n  after: " << t.str();
        // DQ_PASEO_FOTO names a PNG the window is drawn to as the check fails, to see what failed.
        if (const char* v = std::getenv("DQ_PASEO_FOTO"); v && *v)
            if (auto* w = qobject_cast<QWidget*>(raiz()))
                w->window()->grab().save(QString::fromLocal8Bit(v));
        if (const char* v = std::getenv("DQ_PASEO_REGISTRO"); v && *v == '1') {
            std::ostringstream todos;
            for (const auto& h : hechos_)
                todos << h << " ";
            std::cout << "PASOS: " << todos.str() << "\n";
        }
        return false;
    }

    struct Entrada {
        const char* nombre;
        int peso;
        Accion hacer;
    };
    std::vector<Entrada> acciones_;
    std::vector<std::string> hechos_;
};

}  // namespace comun
