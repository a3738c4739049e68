#pragma once

// What a guitarist can check on a section screen without trusting it: each note name drawn (the
// neck's labels, the staff's names, the lowest-note buttons, the grid's diagrams) names the pitch the
// screen plays there, spelled on the screen's tonic and sign choice by the walk's own reading of the
// spelling rules (PaseoDeletreo.h); each note shown sounds a note of what is named; and a compatible
// filter holds, shows and names what the other screen sent. The screen's types are read only for what
// they store (their intervals and the accidentals and symbols those ask for), never for their spelled
// names. The checks take the screen as a template argument, so a walk of one screen builds without
// the others.
#include <QGraphicsView>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "comun/PaseoDeletreo.h"
#include "guitarra/Dudavura.h"
#include "guitarra/RegistroPosicionAcorde.h"
#include "modelo/Escalas.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Localizador.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/TablaView.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/PentagramaView.h"
#include "vistas/notacion/TabPosicionView.h"

namespace comun {

// What a type stores, as the spelling rules read it.
struct TipoLeido {
    std::array<int, 12> miembros{};
    std::array<std::string, 12> textos, simbolos;
    ReglaDeletreo regla = ReglaDeletreo::Acorde;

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
        l.regla = ReglaDeletreo::Escala;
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

// A written note in the names in use: the letter's name as the string tables give it in the
// language and naming chosen now (English letters, or the language's own names of the notes).
inline std::string escribirEnUso(const NotaEscrita& n) {
    static const char* claves[7] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    if (n.letra < 0 || n.letra > 6)
        return {};
    const std::string clave = claves[n.letra];
    return modelo::localizado(modelo::seleccionIdiomas().idiomaNotas == 1 ? clave + "En" : clave) +
           signos(n.signos);
}

// What one screen names: its type on its tonic, with its sign choice, in the names the user chose.
struct Nombrado {
    TipoLeido tipo;
    int tonica = 0;
    std::array<NotaEscrita, 12> escritas;
    std::array<std::string, 12> nombres;  // by pitch class, empty outside the type

    Nombrado(TipoLeido t, int raiz, bool sostenidos, bool porGrado = false)
        : tipo(std::move(t)), tonica(raiz) {
        escritas =
            deletrear(tipo.regla, raiz, tipo.miembros, tipo.textos, sostenidos, tipo.simbolos, porGrado);
        for (int pc = 0; pc < 12; ++pc)
            nombres[static_cast<std::size_t>(pc)] = escribirEnUso(escritas[static_cast<std::size_t>(pc)]);
    }
    NotaEscrita escrita(int pc) const {
        return pc >= 0 && pc < 12 ? escritas[static_cast<std::size_t>(pc)] : NotaEscrita{};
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
    bool mastil = true;         // the neck's labels and the notes it shows
    bool pentagrama = true;     // the staff's note names
    bool notaMasBaja = true;    // the chords screen's lowest-note buttons
    bool diagramas = true;      // the grid's chord diagrams
    bool filtros = true;        // a compatible filter holds, lists and names what was sent
    bool filasBusqueda = true;  // the chords search's result rows name their roots
    bool dedos = true;          // the neck's finger numbers and what it draws on unplayed strings
};

// What one screen sent another through a compatible jump: the notes the other must fit, and the
// root (named in whatever names are chosen when it is read, with the receiving screen's signs).
struct Enviado {
    std::set<int> notas;
    int tonica = -1;
    bool valido = false;
    std::string nombreRaiz(bool sostenidos) const {
        NotaEscrita n{deletreo::letraNatural(tonica), 0};
        if (!deletreo::natural(tonica))
            n = sostenidos ? NotaEscrita{deletreo::letraInferior(tonica), 1}
                           : NotaEscrita{deletreo::letraSuperior(tonica), -1};
        return escribirEnUso(n);
    }
    // A scale sent on `tonica`: a chord fits when none of its notes lies outside.
    static Enviado escala(const modelo::Escalas& e, int tonica) {
        return {TipoLeido::de(e).notas(tonica), tonica, true};
    }
    // A chord sent on `tonica`: a scale fits when it holds its notes (those an octave higher aside).
    static Enviado acorde(const modelo::InterfazTipoAcorde& t, int tonica) {
        return {TipoLeido::de(t).notas(tonica, true), tonica, true};
    }
};

namespace verdad {

inline std::string texto(const QString& q) {
    return q.toStdString();
}
inline std::string lista(const std::set<int>& n) {
    std::string s;
    for (int x : n)
        s += (s.empty() ? "" : " ") + std::to_string(x);
    return s;
}
// A type by its stored name and intervals, for a failure's words.
inline std::string describir(const modelo::InterfazTipoAcorde& t) {
    std::ostringstream f;
    f << t.nombreAcorde();
    for (int k = 0; k < 12; ++k)
        if (t.arrayIntervalosEnTipoDeAcorde()[static_cast<std::size_t>(k)])
            f << " " << k;
    return f.str();
}
inline std::string describir(const modelo::Escalas& e) {
    std::ostringstream f;
    f << e.nombreEscala();
    for (int k = 0; k < 12; ++k)
        if (e.arrayIntervalosEnTipoDeEscala()[static_cast<std::size_t>(k)])
            f << " " << k;
    return f.str();
}

// A label at string `c`, fret `t`, sounding `pc`, in label mode `modo`.
inline std::string etiqueta(const char* quien, int c, int t, const std::string& leido, int pc,
                            const Nombrado& n, int modo) {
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
    f << quien << " neck string " << c << " fret " << t << " reads " << leido << ", pitch " << pc << " is "
      << debe << "; ";
    return f.str();
}

// An item the eye sees: shown and not faded out.
inline bool seVe(const QGraphicsItem* it) {
    return it && it->isVisible() && it->effectiveOpacity() > 0;
}
// What a label the eye sees reads, empty for one it does not.
inline std::string leido(const vistas::ElementoTexto* e) {
    return seVe(e) ? texto(e->texto()) : std::string();
}
// A label reads as printed, left to right and upright, whatever mirrors or turns the neck under it.
inline bool leeDerecho(const QGraphicsItem* it, const QGraphicsView& v) {
    const QTransform t = it->deviceTransform(v.viewportTransform());
    return t.m11() > 0 && t.m22() > 0 && std::abs(t.m12()) < 1e-6 && std::abs(t.m21()) < 1e-6;
}

// A string the voicing does not play shows no note at all, in any label mode.
inline std::string cuerdaSinTocar(const char* quien, const vistas::MastilDudavuraView& m, int k) {
    if (!seVe(m.circuloAcorde(k)) && leido(m.textoAcorde(k)).empty())
        return {};
    std::ostringstream f;
    f << quien << " neck shows a note \"" << leido(m.textoAcorde(k)) << "\" on string " << k
      << ", which the voicing leaves unplayed; ";
    return f.str();
}

// The finger numbers the neck draws over voicing `p`, by what any fingering of a guitarist's hand
// holds, not by how this one was found: 1 index to 4 little finger and the thumb by its symbol, only
// on a valid fingering; no finger on an open string (one at the capo is open too) and no tonic marked;
// each fretted note under its own circle with its finger, or under a barre's circle drawn over it
// from the barre's treble end, which alone carries the barre's finger; each finger on one fret (on
// several strings there only as a barre, which the neck draws as one circle up to six frets from the
// voicing's start and beyond that as the finger on each string); finger 1 wherever any is; a higher finger
// never on a lower fret than a lower one; the thumb only on the lowest string, at the voicing's lowest fret.
// Every label reads upright, on either hand's neck.
inline std::string dedosEnMastil(const char* quien, const vistas::MastilDudavuraView& m,
                                 const guitarra::RegistroPosicionAcorde& p, const guitarra::Dudavura& g) {
    std::ostringstream f;
    const int n = std::min(g.numeroCuerdas(), 7), capo = g.capoEnTraste();
    // The thumb's sign as the screens' bundle and as the neck's own lookup write it (one bundle in the
    // shipped application; a walk's application may hold its own beside it).
    const std::string pulgar = modelo::localizado("SimboloPulgar"),
                      pulgarNeck = idiomas::localizado(QStringLiteral("SimboloPulgar")).toStdString();
    std::map<std::string, std::vector<std::pair<int, int>>> dedos;  // finger, (fret, string)
    int masBajo = 99;
    for (int k = 0; k < n; ++k)
        if (p.arrayCuerdasTrastes[k] > capo)
            masBajo = std::min(masBajo, p.arrayCuerdasTrastes[k]);
    for (int k = 0; k < n; ++k) {
        const int t = p.arrayCuerdasTrastes[k];
        if (t < 0)
            continue;
        std::string l = leido(m.textoAcorde(k));
        if (seVe(m.tonicaAcorde(k)))
            f << quien << " neck marks string " << k << " as the tonic by finger; ";
        if (!l.empty() && !leeDerecho(m.textoAcorde(k), m))
            f << quien << " neck's finger " << l << " on string " << k << " reads mirrored or turned; ";
        if (t <= capo || !p.esValida) {
            if (!l.empty())
                f << quien << " neck shows finger " << l << " on string " << k << " at fret " << t
                  << (t <= capo ? ", an open string; " : ", a fingering the hand cannot play; ");
            continue;
        }
        if (!seVe(m.circuloAcorde(k))) {
            // Under a barre: another string's circle on the same fret spans this string.
            const double y = m.obtenerCoordenadaCentroCuerda(k);
            bool cubierta = false;
            for (int j = 0; j < k && !cubierta; ++j) {
                const auto* c = m.circuloAcorde(j);
                cubierta = p.arrayCuerdasTrastes[j] == t && seVe(c) && c->marco().top() <= y + 0.5 &&
                           c->marco().bottom() >= y - 0.5;
            }
            if (!cubierta)
                f << quien << " neck draws no circle for string " << k << " at fret " << t << "; ";
            if (!l.empty())
                f << quien << " neck shows finger " << l << " on string " << k << " under a barre; ";
            continue;
        }
        if (l == pulgarNeck)
            l = pulgar;
        if (l != "1" && l != "2" && l != "3" && l != "4" && l != pulgar)
            f << quien << " neck shows \"" << l << "\" for the finger on string " << k << " at fret " << t
              << "; ";
        else
            dedos[l].push_back({t, k});
    }
    // One finger lies on one fret: on several strings there only as a barre.
    for (const auto& [d, donde] : dedos)
        for (const auto& [traste, cuerda] : donde)
            if (traste != donde[0].first)
                f << quien << " neck shows finger " << d << " on fret " << donde[0].first << " (string "
                  << donde[0].second << ") and on fret " << traste << " (string " << cuerda << "); ";
    if (!dedos.empty() && !(dedos.size() == 1 && dedos.count(pulgar)) && !dedos.count("1"))
        f << quien << " neck shows fingers without finger 1; ";
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) {
            auto da = dedos.find(std::to_string(a)), db = dedos.find(std::to_string(b));
            if (da != dedos.end() && db != dedos.end() && db->second[0].first < da->second[0].first)
                f << quien << " neck's finger " << b << " on fret " << db->second[0].first
                  << " crosses below finger " << a << " on fret " << da->second[0].first << "; ";
        }
    if (auto t = dedos.find(pulgar); t != dedos.end())
        for (auto [traste, cuerda] : t->second)
            if (cuerda != n - 1 || traste != masBajo)
                f << quien << " neck's thumb on string " << cuerda << " at fret " << traste
                  << ", not the lowest string at the lowest fret " << masBajo << "; ";
    return f.str();
}

inline std::string pentagrama(const char* quien, const vistas::ListaCapas& capas, const Nombrado& n) {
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

inline std::string banner(const QWidget* s) {
    auto* p = s->findChild<vistas::PanelFiltroView*>("panelFiltro");
    return p && p->etiquetaTexto() ? texto(p->etiquetaTexto()->text()) : std::string();
}

inline std::string pie(const char* quien, int tonica, bool sostenidos, const std::string& tipo) {
    std::ostringstream f;
    f << "(" << quien << " on tonic " << tonica << " with " << (sostenidos ? "sharps" : "flats")
      << ", showing " << tipo << "); ";
    return f.str();
}

}  // namespace verdad

// Each lowest-note button shown names the pitch it stands for (the tonic and its interval).
template <class PantallaAcordes>
std::string botonesNotaMasBaja(PantallaAcordes& s, const Nombrado& n, const char* quien) {
    std::ostringstream f;
    for (int k = 0; k < 12; ++k) {
        auto* b = s.template findChild<vistas::BotonNotaMiniView*>(
            QStringLiteral("botonNotaMasBajaOAguda%1").arg(k));
        if (!b || !b->isVisibleTo(&s))
            continue;
        const int pc = (n.tonica + b->property("intervalo").toInt()) % 12;
        if (verdad::texto(b->texto()) != n.nombre(pc))
            f << quien << " lowest-note button " << k << " reads " << verdad::texto(b->texto()) << ", pitch "
              << pc << " is " << n.nombre(pc) << "; ";
    }
    return f.str();
}

// In search mode on the chords screen: each result row shown names its reading's root (one of the
// tapped notes) as the screen writes it, and the neck's labels on the tapped frets read the chosen
// reading as the walk spells it on that root.
template <class PantallaAcordes>
std::string busquedaAcordes(PantallaAcordes& s, const guitarra::Dudavura& g, const ComprobacionesVerdad& c,
                            const char* quien) {
    using namespace verdad;
    std::ostringstream f;
    const auto& b = s.busqueda();
    const auto& lista = b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    std::set<int> tocadas;
    for (int k = 0; k < g.numeroCuerdas() && k < 7; ++k)
        if (const int t = s.trastesBusqueda()[static_cast<std::size_t>(k)]; t >= 0)
            tocadas.insert(g.obtenerNotaEnTraste(t, k));
    auto* tabla = s.template findChild<ui::TablaView*>("tiposAcordeBusquedaTableView");
    if (c.filasBusqueda && tabla && tabla->isVisibleTo(&s))
        for (int fila = 0; fila < tabla->numeroFilas(0) && fila < static_cast<int>(lista.size()); ++fila) {
            auto* celda = tabla->celdaEnRuta({0, fila});
            auto* l = celda ? celda->template findChild<QLabel*>(QStringLiteral("linea1")) : nullptr;
            const auto& r = lista[static_cast<std::size_t>(fila)];
            if (!l || !r)
                continue;
            const int raiz = r->tonica();
            if (!tocadas.count(raiz))
                f << quien << " result row " << fila << " is rooted on " << raiz << ", not a tapped note; ";
            const Nombrado n(TipoLeido::de(*r), raiz, s.sostenidos());
            const std::string leido = texto(l->text()), debe = n.nombre(raiz);
            const bool empieza = leido.rfind(debe + " ", 0) == 0 || leido == debe;
            const bool termina = leido.size() > debe.size() &&
                                 leido.compare(leido.size() - debe.size(), debe.size(), debe) == 0 &&
                                 leido[leido.size() - debe.size() - 1] == ' ';
            if (!empieza && !termina)
                f << quien << " result row " << fila << " reads \"" << leido << "\", its root is " << debe
                  << "; ";
        }
    auto* m = s.template findChild<vistas::MastilDudavuraView*>("mastilDudavura");
    if (c.mastil && m && b.tipoAcordeSeleccionadoEnModoBusqueda &&
        s.mostrarDedosNotasOIntervalos() == vistas::modoNotas) {
        const auto& r = *b.tipoAcordeSeleccionadoEnModoBusqueda;
        const Nombrado n(TipoLeido::de(r), r.tonica(), s.sostenidos());
        for (int k = 0; k < g.numeroCuerdas() && k < 7; ++k) {
            const int t = s.trastesBusqueda()[static_cast<std::size_t>(k)];
            auto* e = m->textoAcorde(k);
            if (t < 0 || !e || !e->isVisible() || e->opacity() == 0)
                continue;
            f << etiqueta(quien, k, t, texto(e->texto()), g.obtenerNotaEnTraste(t, k), n, vistas::modoNotas);
        }
    }
    // By finger, the tapped frets as any fingering holds them (none where the hand cannot play them).
    const auto& tapadas = b.posicionAcordeEnModoBusqueda;
    const bool tocadasEnMastil = std::equal(s.trastesBusqueda().begin(), s.trastesBusqueda().end(),
                                            std::begin(tapadas.arrayCuerdasTrastes));
    if (c.dedos && m && !tocadas.empty() && tocadasEnMastil &&
        s.mostrarDedosNotasOIntervalos() == vistas::modoDedos &&
        m->modoMastil() == vistas::modoMastilBusquedaAcorde)
        f << dedosEnMastil(quien, *m, tapadas, g);
    return f.str();
}

// The chords screen `s` on instrument `g`, outside search mode: its neck, lowest-note buttons, staff
// and diagrams against its chord on its tonic; with its compatible filter on and `enviado` valid, the
// filter against what was sent.
template <class PantallaAcordes>
std::string verdadAcordes(PantallaAcordes& s, const guitarra::Dudavura& g, const ComprobacionesVerdad& c,
                          const Enviado& enviado, const char* quien = "chords") {
    using namespace verdad;
    if (!s.vistaCargada())
        return {};
    const auto& t = s.tipoAcordeSeleccionado();
    if (s.estadoConmutadorModoBusqueda()) {
        // The lowest-note buttons the search leaves in view still name the chord on view.
        std::string f = busquedaAcordes(s, g, c, quien);
        if (t && c.notaMasBaja)
            f += botonesNotaMasBaja(s, Nombrado(TipoLeido::de(*t), s.tonicaSeleccionadaInt(), s.sostenidos()),
                                    quien);
        return f;
    }
    std::ostringstream f;
    if (c.filtros && s.modoFiltroCompatibles() && enviado.valido) {
        std::set<int> tiene;
        for (int pc = 0; pc < 12; ++pc)
            if (s.notasEscalaCompatible()[static_cast<std::size_t>(pc)])
                tiene.insert(pc);
        if (tiene != enviado.notas)
            f << quien << " filter holds " << lista(tiene) << ", the scale sent " << lista(enviado.notas)
              << "; ";
        if (t) {
            const auto notas = TipoLeido::de(*t).notas(s.tonicaSeleccionadaInt());
            if (!std::includes(enviado.notas.begin(), enviado.notas.end(), notas.begin(), notas.end()))
                f << quien << " filter shows " << t->nombreAcorde() << " on " << s.tonicaSeleccionadaInt()
                  << ", not in the scale sent (" << lista(enviado.notas) << "); ";
        }
        if (const std::string b = banner(&s); b.find(enviado.nombreRaiz(s.sostenidos())) == std::string::npos)
            f << quien << " banner \"" << b << "\" does not name " << enviado.nombreRaiz(s.sostenidos())
              << "; ";
    }
    if (!t)
        return f.str();
    const Nombrado n(TipoLeido::de(*t), s.tonicaSeleccionadaInt(), s.sostenidos());
    auto* m = s.template findChild<vistas::MastilDudavuraView*>("mastilDudavura");
    const auto* pos = s.posicionAcordeSeleccionado();
    if (c.mastil && m && pos && m->posicionAcordeMostrandose() == pos) {
        for (int k = 0; k < g.numeroCuerdas() && k < 7; ++k) {
            const int traste = pos->arrayCuerdasTrastes[k];
            if (traste < 0) {
                if (c.dedos)
                    f << cuerdaSinTocar(quien, *m, k);
                continue;
            }
            const int pc = g.obtenerNotaEnTraste(traste, k);
            if (n.nombre(pc).empty())
                f << quien << " voicing sounds pitch " << pc << " on string " << k << ", outside the chord; ";
            auto* e = m->textoAcorde(k);
            if (e && e->isVisible() && e->opacity() > 0)
                f << etiqueta(quien, k, traste, texto(e->texto()), pc, n, s.mostrarDedosNotasOIntervalos());
        }
        if (c.dedos && s.mostrarDedosNotasOIntervalos() == vistas::modoDedos)
            f << dedosEnMastil(quien, *m, *pos, g);
    }
    if (c.notaMasBaja)
        f << botonesNotaMasBaja(s, n, quien);
    if (c.pentagrama)
        if (auto* p = s.template findChild<vistas::PentagramaView*>("pentagramaView");
            p && p->isVisibleTo(&s))
            f << pentagrama(quien, p->capas(), n);
    if (c.diagramas)
        for (auto* d : s.template findChildren<vistas::DiagramaPosicionAcordeView*>()) {
            const auto* r = d->posicionAcorde();
            if (!r || !d->isVisibleTo(&s))
                continue;
            for (const vistas::CapaImagen* capa : d->capas().conRol(QStringLiteral("nota"))) {
                const int k = capa->indice;
                if (k < 0 || k > 6 || r->arrayCuerdasTrastes[k] < 0)
                    continue;
                const int pc = g.obtenerNotaEnTraste(r->arrayCuerdasTrastes[k], k);
                if (texto(capa->texto) != n.nombre(pc))
                    f << quien << " diagram string " << k << " reads " << texto(capa->texto) << ", pitch "
                      << pc << " is " << n.nombre(pc) << "; ";
            }
        }
    if (f.tellp() > 0)
        f << pie(quien, s.tonicaSeleccionadaInt(), s.sostenidos(), describir(*t));
    return f.str();
}

// A pattern screen (scales or arpeggios) `s`, outside search mode: every note its neck shows is one of
// what it names, and its neck labels and staff names read as the walk spells them; the scales screen's
// compatible filter against what was sent.
template <class PantallaPatrones>
std::string verdadPatrones(PantallaPatrones& s, const guitarra::Dudavura& g, const ComprobacionesVerdad& c,
                           const Enviado& enviado = {}) {
    using namespace verdad;
    if (!s.vistaCargada() || s.estadoConmutadorModoBusqueda())
        return {};
    std::ostringstream f;
    std::optional<Nombrado> n;
    std::string tipo;
    const char* quien = "arpeggios";
    if constexpr (requires { s.tipoEscalaSeleccionada(); }) {
        quien = "scales";
        const auto& e = s.tipoEscalaSeleccionada();
        if (c.filtros && s.modoFiltroCompatibles() && enviado.valido) {
            if (e) {
                const auto notas = TipoLeido::de(*e).notas(s.tonicaSeleccionadaInt());
                if (!std::includes(notas.begin(), notas.end(), enviado.notas.begin(), enviado.notas.end()))
                    f << quien << " filter shows " << e->nombreEscala() << " on " << s.tonicaSeleccionadaInt()
                      << ", which misses notes of the chord sent (" << lista(enviado.notas) << "); ";
            }
            if (const std::string b = banner(&s);
                b.find(enviado.nombreRaiz(s.sostenidos())) == std::string::npos)
                f << quien << " banner \"" << b << "\" does not name " << enviado.nombreRaiz(s.sostenidos())
                  << "; ";
        }
        if (e) {
            n.emplace(TipoLeido::de(*e), s.tonicaSeleccionadaInt(), s.sostenidos(),
                      s.mostrarSimbolosDobles());
            tipo = describir(*e);
        }
    } else if (const auto& t = s.tipoAcordeSeleccionado()) {
        n.emplace(TipoLeido::de(*t), s.tonicaSeleccionadaInt(), s.sostenidos());
        tipo = describir(*t);
    }
    if (n) {
        auto* m = s.template findChild<vistas::MastilDudavuraView*>("mastilDudavura");
        if (c.mastil && m)
            for (int k = 0; k < g.numeroCuerdas() && k < 7; ++k)
                for (int t = 0; t < 25; ++t) {
                    auto* e = m->textoArpegioOEscala(k, t);
                    if (!e || !e->isVisible() || e->opacity() == 0)
                        continue;
                    const int pc = g.obtenerNotaEnTraste(t, k);
                    if (n->nombre(pc).empty())
                        f << quien << " neck shows string " << k << " fret " << t << " (pitch " << pc
                          << "), outside what it names; ";
                    else
                        f << etiqueta(quien, k, t, texto(e->texto()), pc, *n,
                                      s.mostrarDedosNotasOIntervalos());
                }
        if (c.diagramas)
            for (auto* v : s.template findChildren<vistas::TabPosicionView*>()) {
                if (!v->isVisibleTo(&s))
                    continue;
                // Each fret number stands where the string plays one of what is named, and each name
                // under it reads as the walk spells that note.
                for (const auto& nota : v->notas())
                    if (const int pc = g.obtenerNotaEnTraste(nota.traste, nota.cuerda);
                        pc != nota.nota || n->nombre(pc).empty())
                        f << quien << " tab plays fret " << nota.traste << " on string " << nota.cuerda
                          << " (pitch " << pc << "), drawn for pitch " << nota.nota << "; ";
                for (const vistas::CapaImagen* capa : v->capas().conRol(QStringLiteral("nota")))
                    if (texto(capa->texto) != n->nombre(capa->indice))
                        f << quien << " tab names pitch " << capa->indice << " " << texto(capa->texto)
                          << ", it is " << n->nombre(capa->indice) << "; ";
            }
        if (c.pentagrama) {
            if (auto* p = s.template findChild<vistas::PentagramaEscalaView*>("pentagramaView");
                p && p->isVisibleTo(&s))
                f << pentagrama(quien, p->capas(), *n);
            if (auto* p = s.template findChild<vistas::PentagramaView*>("pentagramaView");
                p && p->isVisibleTo(&s))
                f << pentagrama(quien, p->capas(), *n);
        }
    }
    if (f.tellp() > 0)
        f << pie(quien, s.tonicaSeleccionadaInt(), s.sostenidos(), tipo);
    return f.str();
}

}  // namespace comun
