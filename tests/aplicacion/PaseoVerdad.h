#pragma once

// What a guitarist can check on a section screen without trusting it: each note name drawn (the
// neck's labels, the staff's names, the lowest-note buttons, the grid's diagrams) names the pitch the
// screen plays there, spelled on the screen's tonic and sign choice by the walk's own reading of the
// spelling rules; each note shown sounds a note of what is named; and a compatible filter holds, lists
// and names what the other screen sent. The screen's types are read only for what they store (their
// intervals and the accidentals and symbols those ask for), never for their spelled names.
#include <QLabel>

#include <set>
#include <sstream>
#include <string>

#include "AppEnUso.h"
#include "comun/PaseoDeletreo.h"
#include "modelo/Escalas.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/SeleccionIdiomas.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/PentagramaView.h"

namespace prueba {

// What a type stores, as the spelling rules read it.
struct TipoLeido {
    std::array<int, 12> miembros{};
    std::array<std::string, 12> textos, simbolos;
    comun::ReglaDeletreo regla = comun::ReglaDeletreo::Acorde;

    static TipoLeido de(const modelo::InterfazTipoAcorde& t) {
        TipoLeido l;
        l.miembros = t.arrayIntervalosEnTipoDeAcorde();
        l.textos = t.arraySimbolosNotasIntervalosEnTipoDeAcorde();
        l.simbolos = t.arraySimbolosIntervalosEnTipoDeAcorde();
        return l;
    }
    static TipoLeido de(const modelo::Escalas& e) {
        TipoLeido l;
        l.miembros = e.arrayIntervalosEnTipoDeEscala();
        l.textos = e.arraySimbolosNotasIntervalosEnTipoDeEscala();
        l.simbolos = e.arraySimbolosIntervalosEnTipoDeEscala();
        l.regla = comun::ReglaDeletreo::Escala;
        return l;
    }
    // The pitch classes the type holds on `raiz`; with `enSuOctava` only those not an octave higher
    // (a ninth's second is not one of them).
    std::set<int> notas(int raiz, bool enSuOctava = false) const {
        std::set<int> n;
        for (int i = 0; i < 12; ++i)
            if (const int v = miembros[static_cast<std::size_t>(i)]; v == 1 || (v != 0 && !enSuOctava))
                n.insert((raiz + i) % 12);
        return n;
    }
};

// What one screen names: its type on its tonic, with its sign choice, in the names the user chose.
struct Nombrado {
    TipoLeido tipo;
    int tonica = 0;
    std::array<comun::NotaEscrita, 12> escritas;
    std::array<std::string, 12> nombres;  // by pitch class, empty outside the type

    Nombrado(TipoLeido t, int raiz, bool sostenidos, bool porGrado = false)
        : tipo(std::move(t)), tonica(raiz) {
        const auto& sel = modelo::seleccionIdiomas();
        escritas = comun::deletrear(tipo.regla, raiz, tipo.miembros, tipo.textos, sostenidos, tipo.simbolos,
                                    porGrado);
        for (int pc = 0; pc < 12; ++pc)
            nombres[static_cast<std::size_t>(pc)] = comun::escribir(
                escritas[static_cast<std::size_t>(pc)], sel.idiomaSeleccionado, sel.idiomaNotas == 1);
    }
    comun::NotaEscrita escrita(int pc) const {
        return pc >= 0 && pc < 12 ? escritas[static_cast<std::size_t>(pc)] : comun::NotaEscrita{};
    }
    const std::string& nombre(int pc) const {
        static const std::string nada;
        return pc >= 0 && pc < 12 ? nombres[static_cast<std::size_t>(pc)] : nada;
    }
    std::string intervalo(int pc) const {
        return pc < 0 || pc > 11 ? std::string()
                                 : tipo.simbolos[static_cast<std::size_t>((pc - tonica + 12) % 12)];
    }
};

// Which of the truth checks run; each can be turned off by name while a fault it meets is mended.
struct ComprobacionesVerdad {
    bool mastil = true;       // the neck's labels and the notes it shows
    bool pentagrama = true;   // the staff's note names
    bool notaMasBaja = true;  // the chords screen's lowest-note buttons
    bool diagramas = true;    // the grid's chord diagrams
    bool filtros = true;      // a compatible filter holds, lists and names what was sent
};

class VerdadPaseo {
  public:
    using I = secciones::IndiceSeccion;

    // What one screen sent the other through a compatible jump: the notes, the root as written
    // (named in whatever names are chosen when it is read).
    struct Enviado {
        std::set<int> notas;
        comun::NotaEscrita raiz;
        bool valido = false;
        int tonica = -1;
        // The root as the receiving screen writes it, with its own sign choice.
        std::string nombreRaiz(bool sostenidos) const {
            const auto& sel = modelo::seleccionIdiomas();
            comun::NotaEscrita n = raiz;
            if (!comun::deletreo::natural(tonica))
                n = sostenidos ? comun::NotaEscrita{comun::deletreo::letraInferior(tonica), 1}
                               : comun::NotaEscrita{comun::deletreo::letraSuperior(tonica), -1};
            return comun::escribir(n, sel.idiomaSeleccionado, sel.idiomaNotas == 1);
        }
    };

    VerdadPaseo(const AppEnUso& app, ComprobacionesVerdad c) : app_(app), c_(c) {}

    // The user is about to tap the compatible jump on `desde`: what it shows now is what it sends.
    void antesDeSaltar(I desde) {
        Enviado e;
        if (desde == I::Escalas) {
            auto* s = app_.escalas();
            if (const auto& t = s ? s->tipoEscalaSeleccionada() : nullptr) {
                const Nombrado n(TipoLeido::de(*t), s->tonicaSeleccionadaInt(), s->sostenidos());
                e = {n.tipo.notas(n.tonica), n.escrita(n.tonica), true, n.tonica};
            }
            enviadoAAcordes_ = e;
        } else {
            auto* s = app_.seccion(desde);
            const auto& t = desde == I::Acordes ? app_.acordes()->tipoAcordeSeleccionado()
                                                : app_.arpegios()->tipoAcordeSeleccionado();
            if (t && s) {
                // A compatible scale need not hold the notes an octave higher.
                const Nombrado n(TipoLeido::de(*t), s->tonicaSeleccionadaInt(), s->sostenidos());
                e = {n.tipo.notas(n.tonica, true), n.escrita(n.tonica), true, n.tonica};
            }
            enviadoAEscalas_ = e;
        }
    }
    // The filter on `i` is off: what it held is forgotten.
    void olvidarSiSinFiltro() {
        if (auto* a = app_.acordes(); !a || !a->vistaCargada() || !a->modoFiltroCompatibles())
            enviadoAAcordes_ = {};
        if (auto* e = app_.escalas(); !e || !e->vistaCargada() || !e->modoFiltroCompatibles())
            enviadoAEscalas_ = {};
    }

    std::string comprobar(I i) const {
        auto* s = app_.seccion(i);
        if (!s || !s->vistaCargada() || s->estadoConmutadorModoBusqueda())
            return {};
        const char* quien = i == I::Acordes ? "chords" : i == I::Escalas ? "scales" : "arpeggios";
        std::ostringstream f;
        if (i == I::Acordes)
            f << acordes(quien);
        else
            f << patrones(i, quien);
        if (f.tellp() > 0)
            f << "(" << quien << " on tonic " << s->tonicaSeleccionadaInt() << " with "
              << (s->sostenidos() ? "sharps" : "flats") << ", showing " << mostrado(i) << "); ";
        return f.str();
    }

  private:
    static std::string texto(const QString& q) { return q.toStdString(); }
    static std::string lista(const std::set<int>& n) {
        std::string s;
        for (int x : n)
            s += (s.empty() ? "" : " ") + std::to_string(x);
        return s;
    }
    // The type on view by its stored name and intervals, for a failure's words.
    std::string mostrado(I i) const {
        std::ostringstream f;
        auto intervalos = [&f](const std::array<int, 12>& m) {
            for (int k = 0; k < 12; ++k)
                if (m[static_cast<std::size_t>(k)])
                    f << " " << k;
        };
        if (i == I::Escalas) {
            if (const auto& e = app_.escalas()->tipoEscalaSeleccionada()) {
                f << e->nombreEscala();
                intervalos(e->arrayIntervalosEnTipoDeEscala());
            }
        } else {
            const auto& t = i == I::Acordes ? app_.acordes()->tipoAcordeSeleccionado()
                                            : app_.arpegios()->tipoAcordeSeleccionado();
            if (t) {
                f << t->nombreAcorde();
                intervalos(t->arrayIntervalosEnTipoDeAcorde());
                f << " /";
                for (int k = 0; k < 12; ++k)
                    f << " "
                      << (t->arraySimbolosNotasIntervalosEnTipoDeAcorde()[static_cast<std::size_t>(k)].empty()
                              ? "."
                              : t->arraySimbolosNotasIntervalosEnTipoDeAcorde()[static_cast<std::size_t>(k)]);
            }
        }
        return f.str();
    }

    std::string acordes(const char* quien) const {
        auto* s = app_.acordes();
        std::ostringstream f;
        f << filtroAcordes(quien);
        const auto& t = s->tipoAcordeSeleccionado();
        if (!t)
            return f.str();
        const Nombrado n(TipoLeido::de(*t), s->tonicaSeleccionadaInt(), s->sostenidos());
        const auto& g = app_.guitarra();
        auto* m = s->findChild<vistas::MastilDudavuraView*>("mastilDudavura");
        const auto* pos = s->posicionAcordeSeleccionado();
        if (c_.mastil && m && pos && m->posicionAcordeMostrandose() == pos) {
            for (int c = 0; c < g.numeroCuerdas() && c < 7; ++c) {
                const int traste = pos->arrayCuerdasTrastes[c];
                if (traste < 0)
                    continue;
                const int pc = g.obtenerNotaEnTraste(traste, c);
                if (n.nombre(pc).empty())
                    f << quien << " voicing sounds pitch " << pc << " on string " << c
                      << ", outside the chord; ";
                auto* e = m->textoAcorde(c);
                if (!e || !e->isVisible() || e->opacity() == 0)
                    continue;
                f << etiqueta(quien, "neck", c, traste, texto(e->texto()), pc, n,
                              s->mostrarDedosNotasOIntervalos());
            }
        }
        if (c_.notaMasBaja)
            for (int k = 0; k < 12; ++k) {
                auto* b = s->findChild<vistas::BotonNotaMiniView*>(
                    QStringLiteral("botonNotaMasBajaOAguda%1").arg(k));
                if (!b || !b->isVisibleTo(s))
                    continue;
                const int pc = (n.tonica + b->property("intervalo").toInt()) % 12;
                if (texto(b->texto()) != n.nombre(pc))
                    f << quien << " lowest-note button " << k << " reads " << texto(b->texto()) << ", pitch "
                      << pc << " is " << n.nombre(pc) << "; ";
            }
        if (c_.pentagrama)
            if (auto* p = s->findChild<vistas::PentagramaView*>("pentagramaView"); p && p->isVisibleTo(s))
                f << pentagrama(quien, p->capas(), n);
        if (c_.diagramas)
            for (auto* d : s->findChildren<vistas::DiagramaPosicionAcordeView*>()) {
                const auto* r = d->posicionAcorde();
                if (!r || !d->isVisibleTo(s))
                    continue;
                for (const vistas::CapaImagen* capa : d->capas().conRol(QStringLiteral("nota"))) {
                    const int c = capa->indice;
                    if (c < 0 || c > 6 || r->arrayCuerdasTrastes[c] < 0)
                        continue;
                    const int pc = g.obtenerNotaEnTraste(r->arrayCuerdasTrastes[c], c);
                    if (texto(capa->texto) != n.nombre(pc))
                        f << quien << " diagram string " << c << " reads " << texto(capa->texto) << ", pitch "
                          << pc << " is " << n.nombre(pc) << "; ";
                }
            }
        return f.str();
    }

    std::string patrones(I i, const char* quien) const {
        auto* s = app_.seccion(i);
        std::ostringstream f;
        std::optional<Nombrado> n;
        if (i == I::Escalas) {
            f << filtroEscalas(quien);
            if (const auto& e = app_.escalas()->tipoEscalaSeleccionada())
                n.emplace(TipoLeido::de(*e), s->tonicaSeleccionadaInt(), s->sostenidos(),
                          app_.escalas()->mostrarSimbolosDobles());
        } else if (const auto& t = app_.arpegios()->tipoAcordeSeleccionado()) {
            n.emplace(TipoLeido::de(*t), s->tonicaSeleccionadaInt(), s->sostenidos());
        }
        if (!n)
            return f.str();
        const auto& g = app_.guitarra();
        auto* m = s->findChild<vistas::MastilDudavuraView*>("mastilDudavura");
        if (c_.mastil && m)
            for (int c = 0; c < g.numeroCuerdas() && c < 7; ++c)
                for (int t = 0; t < 25; ++t) {
                    auto* e = m->textoArpegioOEscala(c, t);
                    if (!e || !e->isVisible() || e->opacity() == 0)
                        continue;
                    const int pc = g.obtenerNotaEnTraste(t, c);
                    if (n->nombre(pc).empty()) {
                        f << quien << " neck shows string " << c << " fret " << t << " (pitch " << pc
                          << "), outside what it names; ";
                        continue;
                    }
                    f << etiqueta(quien, "neck", c, t, texto(e->texto()), pc, *n,
                                  s->mostrarDedosNotasOIntervalos());
                }
        if (c_.pentagrama) {
            if (auto* p = s->findChild<vistas::PentagramaEscalaView*>("pentagramaView");
                p && p->isVisibleTo(s))
                f << pentagrama(quien, p->capas(), *n);
            if (auto* p = s->findChild<vistas::PentagramaView*>("pentagramaView"); p && p->isVisibleTo(s))
                f << pentagrama(quien, p->capas(), *n);
        }
        return f.str();
    }

    // A label at string `c`, fret `t`, sounding `pc`, in label mode `modo`.
    static std::string etiqueta(const char* quien, const char* donde, int c, int t, const std::string& leido,
                                int pc, const Nombrado& n, int modo) {
        std::string debe;
        if (modo == vistas::modoNotas)
            debe = n.nombre(pc);
        else if (modo == vistas::modoIntervalos)
            debe = n.intervalo(pc);
        else
            return {};
        if (leido == debe || (modo == vistas::modoIntervalos && pc == n.tonica))
            return {};
        std::ostringstream f;
        f << quien << " " << donde << " string " << c << " fret " << t << " reads " << leido << ", pitch "
          << pc << " is " << debe << "; ";
        return f.str();
    }

    static std::string pentagrama(const char* quien, const vistas::ListaCapas& capas, const Nombrado& n) {
        std::ostringstream f;
        for (const vistas::CapaImagen* c : capas.conRol(QStringLiteral("nombre"))) {
            if (c->oculta)
                continue;
            if (texto(c->texto) != n.nombre(c->indice))
                f << quien << " staff names pitch " << c->indice << " " << texto(c->texto) << ", it is "
                  << n.nombre(c->indice) << "; ";
        }
        return f.str();
    }

    static std::string banner(const secciones::PantallaSeccion* s) {
        auto* p = s->findChild<vistas::PanelFiltroView*>("panelFiltro");
        return p && p->etiquetaTexto() ? texto(p->etiquetaTexto()->text()) : std::string();
    }

    // The chords filter holds the scale the scales screen sent, every chord on view fits it, and its
    // banner names the scale's root.
    std::string filtroAcordes(const char* quien) const {
        auto* s = app_.acordes();
        if (!c_.filtros || !s->modoFiltroCompatibles() || !enviadoAAcordes_.valido)
            return {};
        std::ostringstream f;
        std::set<int> tiene;
        for (int pc = 0; pc < 12; ++pc)
            if (s->notasEscalaCompatible()[static_cast<std::size_t>(pc)])
                tiene.insert(pc);
        if (tiene != enviadoAAcordes_.notas)
            f << quien << " filter holds other notes than the scale sent; ";
        if (const auto& t = s->tipoAcordeSeleccionado()) {
            const auto notas = TipoLeido::de(*t).notas(s->tonicaSeleccionadaInt());
            if (!std::includes(enviadoAAcordes_.notas.begin(), enviadoAAcordes_.notas.end(), notas.begin(),
                               notas.end()))
                f << quien << " filter lists " << t->nombreAcorde() << " on " << s->tonicaSeleccionadaInt()
                  << ", not in the scale sent (" << lista(enviadoAAcordes_.notas) << "); ";
        }
        if (const std::string b = banner(s);
            b.find(enviadoAAcordes_.nombreRaiz(s->sostenidos())) == std::string::npos)
            f << quien << " banner \"" << b << "\" does not name "
              << enviadoAAcordes_.nombreRaiz(s->sostenidos()) << "; ";
        return f.str();
    }
    // The scales filter: every scale on view holds the chord sent, and its banner names the chord's root.
    std::string filtroEscalas(const char* quien) const {
        auto* s = app_.escalas();
        if (!c_.filtros || !s->modoFiltroCompatibles() || !enviadoAEscalas_.valido)
            return {};
        std::ostringstream f;
        if (const auto& e = s->tipoEscalaSeleccionada()) {
            const auto notas = TipoLeido::de(*e).notas(s->tonicaSeleccionadaInt());
            if (!std::includes(notas.begin(), notas.end(), enviadoAEscalas_.notas.begin(),
                               enviadoAEscalas_.notas.end()))
                f << quien << " filter lists " << e->nombreEscala() << " on " << s->tonicaSeleccionadaInt()
                  << ", which misses notes of the chord sent (" << lista(enviadoAEscalas_.notas) << "); ";
        }
        if (const std::string b = banner(s);
            b.find(enviadoAEscalas_.nombreRaiz(s->sostenidos())) == std::string::npos)
            f << quien << " banner \"" << b << "\" does not name "
              << enviadoAEscalas_.nombreRaiz(s->sostenidos()) << "; ";
        return f.str();
    }

    const AppEnUso& app_;
    ComprobacionesVerdad c_;
    Enviado enviadoAAcordes_, enviadoAEscalas_;
};

}  // namespace prueba
