#pragma once

// A seeded walk over the whole application as a user moves through it: tabs and home's buttons (the
// tuner and the metronome included), every setting from every place that offers it (home's settings,
// a section's gear, on a tablet each section's) with the interface, names' and notes' languages, the
// tuning list's search, stars and editor; on the section on view the tonic, tables, grid, label
// modes, lowest note, suggestions, staff, sound, help tour, search by notes and by name, take-over
// and the compatible jumps; the tuner's buttons; turns to the device's own turned size and the window
// sizes a desktop user drags to. After every step every loaded screen is checked, not only the one on
// view, and what each names is read against the walk's own spelling (comun/PaseoVerdad.h).
//
// DQ_PASEO_PASOS sets the number of steps (a long walk), DQ_PASEO_SEMILLA the seed, DQ_PASEO_LISTA a
// list of steps to replay (see comun/PaseoSeccion.h).
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "AppEnUso.h"
#include "PaseoAplicacionComprobaciones.h"
#include "PaseoElegido.h"
#include "PaseoTextos.h"
#include "afinador/Pitch.h"
#include "afinador/pantalla/EdicionAfinacionViewController.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/VentanaDispositivo.h"
#include "comun/PaseoCuerdas.h"
#include "comun/PaseoSeccion.h"
#include "comun/PaseoVerdad.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/mastil/BusquedaMastil.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"

namespace prueba {

// Which checks run. All are on; one that trips over a fault still being mended elsewhere is turned off
// by name where the walk is declared, and on again once the mend is on main.
struct ComprobacionesPaseo {
    bool acuerdoAjustes = true;          // every loaded screen holds the instrument's settings
    bool deletreoPropio = true;          // what a screen shows is spelled on its own tonic
    bool elegidoEnVista = true;          // the chosen chord or position lies in the visible frets
    bool elegidoEnVistaPatrones = true;  // the same on the scales and arpeggios screens
    bool elegidoAlgoEnVista = true;      // (where those are off) some of it at least
    bool filasEnVista = true;            // the selected rows of the categories and types tables show
    bool tonicaEnVista = true;           // on a phone the tonic's button shows in its row
    bool tonicasActivas = true;          // outside search mode every tonic button takes a tap
    bool tamanoVentana = true;           // a turn or a drag leaves the window at the size asked for
    bool nombresAfinador = true;         // the tuner names the tuning's strings and the note it heard
    bool cuerdasEnPantalla = true;       // every neck draws each note on its string's line for the hand
    bool notasSinTipo = true;            // a screen holding no type shows no note on its neck
    comun::ComprobacionesVerdad verdad;  // what the screens name, read against the walk's own spelling
};

class PaseoAplicacion {
  public:
    using I = secciones::IndiceSeccion;

    // The application starts in the system language `idioma`, so a language step that picks the
    // system's changes the language.
    PaseoAplicacion(const ui::Dispositivo& d, ComprobacionesPaseo c,
                    const QString& idioma = QStringLiteral("es"))
        : app_(d, false, idioma), c_(todasSiSePiden(c)), base_(d.limitesPantalla.toSize()) {
        vistas::trastesBusquedaAcorde.fill(-1);
        vistas::notasBusquedaArpegio.fill(0);
        vistas::notasBusquedaEscala.fill(0);
        const ui::Dispositivo& ahora = ui::Dispositivo::actual();
        app_.e.delegado->window()->resize(ahora.limitesPantalla.toSize());
        QApplication::processEvents();
        if (auto* vd = app_.e.delegado->ventanaDispositivo())
            vd->asentar();
        alinearBundleCompartido();
    }
    ~PaseoAplicacion() { idiomas::BundleLocalization::sharedInstance().setLanguage(idiomaCompartido_); }
    PaseoAplicacion(const PaseoAplicacion&) = delete;
    PaseoAplicacion& operator=(const PaseoAplicacion&) = delete;

    // DQ_PASEO_TODAS=1 turns every check on, those waiting for a mend too, to see whether it landed.
    static ComprobacionesPaseo todasSiSePiden(ComprobacionesPaseo c) {
        const char* v = std::getenv("DQ_PASEO_TODAS");
        return v && *v == '1' ? ComprobacionesPaseo{} : c;
    }

    // A list of steps as a failed walk printed it ("name:draw"), replayed from a fresh start.
    void andarLista(const std::vector<std::string>& lista) {
        comun::Paseo paseo;
        preparar(paseo);
        paseo.andarLista(lista, ventana(), [this] { return comprobar(); });
    }

    void andar(unsigned semilla, int pasos) {
        comun::Paseo paseo;
        preparar(paseo);
        paseo.andar(comun::semillaPaseo(semilla), comun::pasosPaseo(pasos), ventana(),
                    [this] { return comprobar(); });
    }

    AppEnUso& app() { return app_; }

  private:
    static constexpr I kSecciones[] = {I::Acordes, I::Arpegios, I::Escalas};

    // The window on view, whichever start of the application made it.
    comun::Paseo::Raiz ventana() {
        return [this] { return static_cast<QObject*>(app_.e.delegado->window()); };
    }

    static const char* nombreSeccion(I i) {
        switch (i) {
            case I::Acordes:
                return "chords";
            case I::Arpegios:
                return "arpeggios";
            case I::Escalas:
                return "scales";
            default:
                return "?";
        }
    }
    static const comun::NombresSeccion& nombres(I i) {
        return i == I::Escalas ? comun::kNombresEscala : comun::kNombresAcorde;
    }
    static const char* tablaCategorias(I i) { return nombres(i).categorias; }
    static const char* tablaResultados(I i) { return nombres(i).resultados; }
    static const char* cerrarBusqueda(I i) { return nombres(i).cerrar; }

    I enVista() const { return static_cast<I>(app_.tabs->selectedIndex()); }
    secciones::PantallaSeccion* seccionEnVista() const {
        const I i = enVista();
        return i == I::Acordes || i == I::Arpegios || i == I::Escalas ? app_.seccion(i) : nullptr;
    }
    bool visible(QWidget* w) const { return w && w->isVisibleTo(app_.e.delegado->window()); }
    // What a finger at the widget's centre reaches is the widget (nothing lies over it).
    bool alAlcance(QWidget* w) const {
        if (!visible(w))
            return false;
        QWidget* v = app_.e.delegado->window();
        QWidget* tomo = v->childAt(w->mapTo(v, w->rect().center()));
        return tomo && (tomo == w || w->isAncestorOf(tomo));
    }
    // A click as a user makes it: only on a control of the screen on view that shows and takes it.
    void pulsar(QWidget* pantalla, const char* nombre) {
        auto* b = pantalla ? pantalla->findChild<QWidget*>(QString::fromLatin1(nombre)) : nullptr;
        if (visible(b) && b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton);
    }
    static int filasTotales(const ui::TablaView* t) {
        int n = 0;
        for (int s = 0; s < t->numeroSecciones(); ++s)
            n += t->numeroFilas(s);
        return n;
    }
    void pulsarFila(ui::TablaView* t, std::mt19937& r) {
        const int total = t ? filasTotales(t) : 0;
        // A finger drags only a table it reaches (the staff or the search may lie over it).
        if (!alAlcance(t) || total == 0)
            return;
        int fila = comun::azar(r, total);
        ui::RutaIndice ruta{};
        for (int s = 0; s < t->numeroSecciones(); ++s) {
            if (fila < t->numeroFilas(s)) {
                ruta = {s, fila};
                break;
            }
            fila -= t->numeroFilas(s);
        }
        t->desplazarAFila(ruta, ui::PosicionDesplazamiento::Ninguna, false);
        const QPointF p = t->rectanguloFila(ruta).center() - t->offsetContenido();
        // The finger lands on whatever lies over the row there (a banner over a table takes it).
        QWidget* v = app_.e.delegado->window();
        const QPoint enVentana = t->mapTo(v, p.toPoint());
        QWidget* debajo = v->childAt(enVentana);
        if (!debajo)
            return;
        QTest::mouseClick(debajo, Qt::LeftButton, {}, debajo->mapFrom(v, enVentana));
    }

    // ---- Settings, from where the user opens them ----

    // One setting changed, as a user changes one at a time.
    void cambiarUno(secciones::DiccionarioConfiguracion& d, std::mt19937& r) {
        static const char* afinaciones[] = {"standard", "d_standard", "drop_d",
                                            "open_g",   "standard7",  "dadgad"};
        switch (comun::azar(r, 8)) {
            case 7: {
                // One of the six chord-position options (a tablet's settings leave them to their sheet).
                std::optional<bool>* opciones[] = {&d.aperturaManoExtendida,
                                                   &d.cuerdasEnMedioSinUsar,
                                                   &d.sonoridadConNotasOmitidasORepetidas,
                                                   &d.numeroTrastesExtendido,
                                                   &d.sonoridadDisonante,
                                                   &d.usoPulgar};
                const int i = comun::azar(r, 6);
                auto& o = *opciones[i];
                // Only a screen handed the options shows their switches (a section's leaves them to
                // the chords screen): a change made where none shows is no user's, and leaves that
                // option unknown to the walk.
                const bool mostradas = o.has_value();
                o = !o.value_or(false);
                auto& elegida = elegido_.opciones[static_cast<std::size_t>(i)];
                elegida = mostradas ? o : std::nullopt;
                break;
            }
            case 0:
                d.afinacion = app_.afinacion(afinaciones[comun::azar(r, 6)]);
                if (d.afinacion)
                    elegido_.afinacion = d.afinacion->id_afinacion();
                break;
            case 1:
                d.trasteCapo = comun::azar(r, 6);
                elegido_.capo = *d.trasteCapo;
                break;
            case 2:
                d.modoZurdo = !d.modoZurdo.value_or(false);
                elegido_.zurdo = *d.modoZurdo;
                break;
            case 3:
                d.modo = !d.modo.value_or(false);
                elegido_.basico = *d.modo;
                break;
            case 4:
                d.modoAvanzado = !d.modoAvanzado.value_or(false);
                elegido_.avanzado = *d.modoAvanzado;
                break;
            case 5:
                d.idiomaNotas = !d.idiomaNotas.value_or(false);
                elegido_.notasIngles = *d.idiomaNotas;
                break;
            default:
                d.mostrarSimbolosDobles = !d.mostrarSimbolosDobles.value_or(false);
                elegido_.simbolosDobles = *d.mostrarSimbolosDobles;
                break;
        }
    }
    // The settings screen as `presentador` shows it: one thing a user does there (a setting, one of
    // the three languages, the tuning list's search, a row, its star or pencil, a new tuning), then
    // closed, which sends what it holds.
    void usarAjustes(ui::ViewController* presentador, std::mt19937& r, bool idioma) {
        auto* vc = presentador
                       ? qobject_cast<aplicacion::ConfiguracionViewController*>(presentador->presentado())
                       : nullptr;
        if (!vc)
            return;
        if (idioma) {
            switch (comun::azar(r, 3)) {
                case 0: {
                    const int segmento = comun::azar(r, 2);
                    vc->cambiarIdioma(segmento);
                    elegido_.idioma(segmento == 1, app_.e.delegado->idiomaSistema());
                    break;
                }
                case 1: {
                    const int segmento = comun::azar(r, 2);
                    vc->cambiarIdiomaAcordesEscalas(segmento, false);
                    elegido_.nombresIngles = segmento != 0;
                    break;
                }
                default: {
                    const int segmento = comun::azar(r, 2);
                    vc->seleccionarIdiomaNotas(segmento);
                    elegido_.notasIngles = segmento != 0;
                    break;
                }
            }
        } else {
            const int que = comun::azar(r, 6);
            switch (que) {
                case 0:
                    buscarAfinacion(vc, r);
                    break;
                case 1:
                    pulsarFila(vc->afinacionesTableView(), r);
                    break;
                case 2:
                    botonDeFila(vc, r);
                    break;
                case 3:
                    vc->mostrarCrearNuevaAfinacion();
                    editarAfinacion(vc, r);
                    break;
                default: {
                    auto d = vc->diccionarioConfiguracion();
                    cambiarUno(d, r);
                    vc->establecerValores(d);
                    break;
                }
            }
            // A row tapped, or a tuning the editor saved, is the one left checked as the screen closes.
            if (que >= 1 && que <= 3)
                if (const auto t = vc->diccionarioConfiguracion().afinacion)
                    elegido_.afinacion = t->id_afinacion();
        }
        QApplication::processEvents();
        if (vc->presentado())
            vc->cerrarPresentado(false);
        presentador->cerrarPresentado(false);
        QApplication::processEvents();
    }
    // Text typed as keys, one character each (QTest's own typing takes Latin-1 keys only).
    static void teclear(QLineEdit* c, const QString& texto) {
        c->setFocus();
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        for (const QChar ch : texto) {
            QKeyEvent pulsada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent soltada(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(c, &pulsada);
            QApplication::sendEvent(c, &soltada);
        }
    }
    // Text typed into the tuning list's search field, as keys.
    void buscarAfinacion(aplicacion::ConfiguracionViewController* vc, std::mt19937& r) {
        static const char* textos[] = {"drop", "open", "d", "std", "zz", ""};
        const auto campos = vc->findChildren<QLineEdit*>();
        if (campos.empty() || !visible(campos.front()))
            return;
        teclear(campos.front(), QString::fromLatin1(textos[comun::azar(r, 6)]));
    }
    // The star or the pencil of a tuning row; the pencil opens the editor.
    void botonDeFila(aplicacion::ConfiguracionViewController* vc, std::mt19937& r) {
        ui::TablaView* t = vc->afinacionesTableView();
        if (!visible(t))
            return;
        std::vector<QAbstractButton*> botones;
        for (auto* b : t->findChildren<QAbstractButton*>())
            if ((b->objectName() == QLatin1String("botonFavorito") ||
                 b->objectName() == QLatin1String("botonEditar")) &&
                visible(b))
                botones.push_back(b);
        if (botones.empty())
            return;
        QAbstractButton* b =
            botones[static_cast<std::size_t>(comun::azar(r, static_cast<int>(botones.size())))];
        // A star turns its row's tuning's mark over.
        if (b->objectName() == QLatin1String("botonFavorito") && vc->lista())
            for (int s = 0; s < t->numeroSecciones(); ++s)
                for (int fila = 0; fila < t->numeroFilas(s); ++fila)
                    if (auto* celda = t->celdaEnRuta({s, fila}); celda && celda->isAncestorOf(b))
                        if (auto a = vc->lista()->afinacion({s, fila}))
                            elegido_.favoritas[a->id_afinacion()] = !vc->lista()->esFavorita(*a);
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        editarAfinacion(vc, r);
    }
    // The tuning editor, if open: a name typed, a string count, a note chosen, then saved or left.
    void editarAfinacion(aplicacion::ConfiguracionViewController* vc, std::mt19937& r) {
        auto* ed = qobject_cast<afinador::pantalla::EdicionAfinacionViewController*>(vc->presentado());
        if (!ed)
            return;
        static const char* nombres[] = {"Mía", "DADGAD?", "x", "チューニング"};
        if (auto* campo = ed->findChild<QLineEdit*>("campoTextoNombreAfinacion"); visible(campo)) {
            teclear(campo, QString::fromUtf8(nombres[comun::azar(r, 4)]));
        }
        pulsar(ed,
               comun::azar(r, 2) ? "controlSegmentadoNumeroCuerdas_0" : "controlSegmentadoNumeroCuerdas_1");
        ed->seleccionarCuerda(comun::azar(r, 6));
        const int n = static_cast<int>(ed->etiquetasSelectorNotas().size());
        if (n > 0)
            ed->elegirElementoSelector(comun::azar(r, n));
        pulsar(ed, comun::azar(r, 3) ? "botonGuardar" : "botonVolver");
        QApplication::processEvents();
    }
    void ajustesDesdeHome(std::mt19937& r, bool idioma) {
        app_.ir(I::Home);
        pulsar(app_.home, "botonSeccionConfiguracion");
        usarAjustes(app_.home, r, idioma);
    }
    void ajustesDesdeEngranaje(std::mt19937& r) {
        secciones::PantallaSeccion* s = seccionEnVista();
        if (!s)
            return;
        pulsar(s, "botonConfiguracion");
        usarAjustes(s, r, false);
    }

    // ---- The section on view ----

    // A tap on the fretboard in search mode, as the fretboard takes it.
    void tocarTraste(std::mt19937& r) {
        secciones::PantallaSeccion* s = seccionEnVista();
        auto* m = s ? s->findChild<vistas::MastilDudavuraView*>("mastilDudavura") : nullptr;
        if (!m)
            return;
        auto& g = app_.guitarra();
        const int cuerda = comun::azar(r, g.numeroCuerdas());
        const int traste = comun::azar(r, 13);
        const auto pc = static_cast<std::size_t>(g.obtenerNotaEnTraste(traste, cuerda));
        if (m->modoMastil() == vistas::modoMastilBusquedaAcorde) {
            if (g.capoEnTraste() >= 1 && traste < g.capoEnTraste())
                return;
            auto& t = vistas::trastesBusquedaAcorde;
            t[static_cast<std::size_t>(cuerda)] = t[static_cast<std::size_t>(cuerda)] == traste ? -1 : traste;
            app_.acordes()->buscarTiposDeAcordeParaPosibles(&t);
        } else if (m->modoMastil() == vistas::modoMastilBusquedaArpegio && pc < 12) {
            auto& n = vistas::notasBusquedaArpegio;
            n[pc] = n[pc] == 1 ? 0 : 1;
            app_.arpegios()->buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(&n);
        } else if (m->modoMastil() == vistas::modoMastilBusquedaEscala && pc < 12) {
            auto& n = vistas::notasBusquedaEscala;
            n[pc] = n[pc] == 1 ? 0 : 1;
            app_.escalas()->buscarTiposDeEscalaParaNotasSeleccionadas(&n);
        }
    }
    void pulsarCelda(std::mt19937& r) {
        const I i = enVista();
        if (i == I::Acordes) {
            const int n = app_.acordes()->motor().contadorPosicionesAcordes;
            if (n > 0)
                app_.acordes()->celdaDeGridPulsadaEnIndice(comun::azar(r, n));
        } else if (i == I::Arpegios) {
            const int n = static_cast<int>(app_.arpegios()->posiciones().posiciones.size());
            if (n > 0)
                app_.arpegios()->celdaDeGridPulsadaEnIndice(comun::azar(r, n + 1));
        } else if (i == I::Escalas) {
            const int n = static_cast<int>(app_.escalas()->posiciones().posiciones.size());
            if (n > 0)
                app_.escalas()->celdaDeGridPulsadaEnIndice(comun::azar(r, n + 1));
        }
    }
    // The arrow of a result row takes the reading over.
    void tomarLectura(std::mt19937& r) {
        secciones::PantallaSeccion* s = seccionEnVista();
        auto* t = s ? s->findChild<ui::TablaView*>(QString::fromLatin1(tablaResultados(enVista()))) : nullptr;
        comun::pulsarFlechaAlAzar(t, visible(t), r);
    }
    // What a user holding a chord or a few notes does at once: the search opened, up to four frets
    // tapped, then a result's arrow, which takes that reading over, all on the section on view.
    void buscarYTomar(std::mt19937& r) {
        secciones::PantallaSeccion* s = seccionEnVista();
        if (!s)
            return;
        if (!s->estadoConmutadorModoBusqueda())
            pulsar(s, "botonBuscar");
        if (!s->estadoConmutadorModoBusqueda())
            return;
        for (int i = 1 + comun::azar(r, 4); i > 0; --i)
            tocarTraste(r);
        tomarLectura(r);
    }
    void enSeccion(std::mt19937&, const std::function<void(secciones::PantallaSeccion*, I)>& f) {
        if (secciones::PantallaSeccion* s = seccionEnVista())
            f(s, enVista());
    }

    // The window brought to `s` as a user's turn or drag leaves it, then settled. Its minimum follows
    // the way it is held, so a change of shape passes the other orientation first (as a turn does):
    // that orientation's minimum is in place before the final size.
    void llevarA(QSize s) {
        QWidget* w = app_.e.delegado->window();
        auto* vd = app_.e.delegado->ventanaDispositivo();
        const bool horizontal = s.width() > s.height();
        if (horizontal != (w->width() > w->height())) {
            w->resize(horizontal ? QSize(std::max(s.width(), w->height() + 1), w->height())
                                 : QSize(w->width(), std::max(s.height(), w->width() + 1)));
            QApplication::processEvents();
            if (vd)
                vd->asentar();
            QApplication::processEvents();
        }
        w->resize(s);
        QApplication::processEvents();
        if (vd)
            vd->asentar();
        QApplication::processEvents();
        if (c_.tamanoVentana && w->size() != s)
            falloPaso_ += "the window landed on " + std::to_string(w->width()) + "x" +
                          std::to_string(w->height()) + " instead of " + std::to_string(s.width()) + "x" +
                          std::to_string(s.height()) + "; ";
    }
    // A turn of the device: its own size, held the other way (a phone's 375x667 turns to 667x375).
    void girar() {
        QWidget* w = app_.e.delegado->window();
        llevarA(w->width() > w->height() ? base_ : base_.transposed());
    }
    // A desktop user drags the window to one of the sizes people use.
    void arrastrarVentana(std::mt19937& r) {
        static const QSize telefono[] = {{320, 568}, {414, 896}, {896, 414}, {1280, 800}, {1920, 1080}};
        static const QSize tableta[] = {{834, 1112}, {1112, 834}, {1366, 1024}, {1920, 1080}, {2560, 1440}};
        const bool esTableta = ui::Dispositivo::actual().esTableta();
        llevarA((esTableta ? tableta : telefono)[comun::azar(r, 5)]);
    }
    // The help tour of the section on view: opened, a few of its arrows, then closed.
    void recorrerAyuda(std::mt19937& r) {
        secciones::PantallaSeccion* s = seccionEnVista();
        if (!s)
            return;
        pulsar(s, "botonAyuda");
        for (int i = comun::azar(r, 4); i > 0 && s->presentado(); --i) {
            std::vector<QAbstractButton*> flechas;
            for (auto* b : s->presentado()->findChildren<QAbstractButton*>())
                if (visible(b) && b->isEnabled())
                    flechas.push_back(b);
            if (flechas.empty())
                break;
            QTest::mouseClick(
                flechas[static_cast<std::size_t>(comun::azar(r, static_cast<int>(flechas.size())))],
                Qt::LeftButton);
            QApplication::processEvents();
        }
        if (s->presentado())
            s->cerrarPresentado(false);
    }
    // A control of the section on view, by name; a lowest-note button on a phone's row is dragged
    // into view first, as a finger does.
    void pulsarEnSeccion(const char* nombre) {
        secciones::PantallaSeccion* s = seccionEnVista();
        if (!s)
            return;
        auto* b = s->findChild<QWidget*>(QString::fromLatin1(nombre));
        auto* scroll = s->findChild<ui::ScrollView*>("selectorNotasMasBajasScroll");
        if (b && visible(scroll) && scroll->isAncestorOf(b))
            scroll->mostrarRectangulo(QRectF(b->geometry()), false);
        pulsar(s, nombre);
    }

    // One of the tuning's strings plucked before the microphone, a little out of tune: some quiet,
    // then the string's readings as the engine hands them over.
    void pulsarCuerdaAlMicrofono(std::mt19937& r) {
        auto* a = app_.afinador();
        if (enVista() != I::Afinador || !a || !a->vistaCargada())
            return;
        const auto& g = app_.guitarra();
        const int c = comun::azar(r, std::max(1, g.numeroCuerdas()));
        const auto& t = *g.afinacion();
        const int nota = t.arrayCuerdasNotas()[static_cast<std::size_t>(c)];
        const int octava = t.arrayCuerdasOctavas()[static_cast<std::size_t>(c)];
        if (nota < 0 || nota > 11 || octava < 0 || octava > 9)
            return;
        const double cents = comun::azar(r, 41) - 20;
        const double hz = afinador::Pitch(a->frecuenciaReferencia()).obtenerFrecuenciaParaNota(nota, octava) *
                          std::pow(2.0, cents / 1200.0);
        for (int i = 0; i < 8; ++i) {
            auto p = std::make_shared<afinador::Pitch>(a->frecuenciaReferencia());
            p->ObtenerPitchMasCercano(0.0);
            a->tunerDidMeasurePitch(p, 0.0, 0.03);
        }
        for (int i = 0; i < 12; ++i) {
            auto p = std::make_shared<afinador::Pitch>(a->frecuenciaReferencia());
            p->ObtenerPitchMasCercano(hz);
            a->tunerDidMeasurePitch(p, 0.0, 3.0);
        }
        oida_ = {nota, octava};
    }

    // The shipped application has one interface bundle, which the screens also reach as the shared
    // one (the tuner's heard notes, the thumb's sign); this one has its own beside it, so the shared
    // bundle is kept in its language, as it would be the same bundle.
    void alinearBundleCompartido() {
        auto& compartido = idiomas::BundleLocalization::sharedInstance();
        if (compartido.language() != app_.e.bundle.language())
            compartido.setLanguage(app_.e.bundle.language());
    }

    void preparar(comun::Paseo& paseo) {
        paseo.anadir("pestana", 10, [this](std::mt19937& r) {
            static const I pestanas[] = {I::Home,    I::Acordes,  I::Arpegios,
                                         I::Escalas, I::Afinador, I::Metronomo};
            app_.ir(pestanas[comun::azar(r, 6)]);
        });
        paseo.anadir("ajustesHome", 4, [this](std::mt19937& r) { ajustesDesdeHome(r, false); });
        paseo.anadir("ajustesEngranaje", 4, [this](std::mt19937& r) { ajustesDesdeEngranaje(r); });
        paseo.anadir("opcionesPosicion", 1, [this](std::mt19937& r) {
            // The tablet chords screen's sheet of chord-position options: one switch turned, then away.
            auto* a = app_.acordes();
            if (enVista() != I::Acordes || !a)
                return;
            pulsar(a, "botonOpcionesPosicionesAcorde");
            QWidget* hoja = a->presentado();
            if (!hoja)
                return;
            const auto interruptores = hoja->findChildren<QAbstractButton*>();
            if (!interruptores.empty()) {
                QAbstractButton* b = interruptores[comun::azar(r, static_cast<int>(interruptores.size()))];
                b->click();
                // The switch as the user left it, for the option its row names.
                static const char* nombres[6] = {"SwitchAperturaManoExtendida",
                                                 "SwitchCuerdasEnMedioSinUsar",
                                                 "SwitchSonoridadConNotasOmitidasORepetidas",
                                                 "SwitchNumeroTrastesExtendido",
                                                 "SwitchSonoridadDisonante",
                                                 "SwitchUsoPulgar"};
                for (std::size_t i = 0; i < 6; ++i)
                    if (b->objectName() == QLatin1String(nombres[i]))
                        elegido_.opciones[i] = b->isChecked();
            }
            a->cerrarPresentado(false);
            QApplication::processEvents();
        });
        paseo.anadir("idioma", 1, [this](std::mt19937& r) { ajustesDesdeHome(r, true); });
        paseo.anadir("girar", 1, [this](std::mt19937&) { girar(); });
        paseo.anadir("referencia", 1, [this](std::mt19937& r) {
            if (enVista() != I::Afinador)
                return;
            if (comun::azar(r, 2))
                app_.afinador()->aumentarReferencia();
            else
                app_.afinador()->disminuirReferencia();
        });
        paseo.anadir("tonica", 6, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I) {
                comun::pulsarTonicaAlAzar(
                    s, r, [this](QWidget* w) { return visible(w); },
                    [&] { tonicaArrastrada_[s] = s->tonicaSeleccionadaInt(); },
                    [&](const char* n) { pulsar(s, n); });
            });
        });
        paseo.anadir("categoria", 3, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I i) {
                pulsarFila(s->findChild<ui::TablaView*>(QString::fromLatin1(tablaCategorias(i))), r);
            });
        });
        paseo.anadir("tipo", 4, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I) {
                pulsarFila(s->findChild<ui::TablaView*>("tiposTableView"), r);
            });
        });
        paseo.anadir("posicion", 3, [this](std::mt19937& r) { pulsarCelda(r); });
        paseo.anadir("signos", 2, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I) { pulsar(s, "botonSelectorBemolSostenido"); });
        });
        paseo.anadir("lupa", 4, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I) { pulsar(s, "botonBuscar"); });
        });
        paseo.anadir("cerrar", 2, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I i) { pulsar(s, cerrarBusqueda(i)); });
        });
        paseo.anadir("traste", 8, [this](std::mt19937& r) { tocarTraste(r); });
        paseo.anadir("resultado", 2, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I i) {
                pulsarFila(s->findChild<ui::TablaView*>(QString::fromLatin1(tablaResultados(i))), r);
            });
        });
        paseo.anadir("tomarLectura", 2, [this](std::mt19937& r) { tomarLectura(r); });
        paseo.anadir("buscarYTomar", 2, [this](std::mt19937& r) { buscarYTomar(r); });
        paseo.anadir("compatibles", 2, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I i) {
                // What the screen shows as the jump is tapped is what the other screen must filter by.
                antesDeSaltar(i);
                pulsar(s,
                       i == I::Escalas ? "botonSeccionAcordesCompatibles" : "botonSeccionEscalasCompatibles");
                if (enVista() != i)
                    vueltaA_ = i;
            });
        });
        paseo.anadir("ventana", 1, [this](std::mt19937& r) { arrastrarVentana(r); });
        paseo.anadir("etiquetas", 4, [this](std::mt19937& r) {
            static const char* botones[] = {"botonMastilMano", "botonMastilNotas", "botonMastilIntervalos"};
            pulsarEnSeccion(botones[comun::azar(r, 3)]);
        });
        paseo.anadir("notaMasBaja", 2, [this](std::mt19937& r) {
            pulsarEnSeccion(qPrintable(QStringLiteral("botonNotaMasBajaOAguda%1").arg(comun::azar(r, 6))));
        });
        paseo.anadir("interruptores", 3, [this](std::mt19937& r) {
            static const char* botones[] = {"botonNotasMasBajas",   "botonSugerencias",
                                            "botonPentagrama",      "botonConmutadorSonidoDudavura",
                                            "botonLimpiarDiapason", "botonMastilPlay"};
            pulsarEnSeccion(botones[comun::azar(r, 6)]);
        });
        paseo.anadir("ayuda", 1, [this](std::mt19937& r) { recorrerAyuda(r); });
        paseo.anadir("patron", 1, [this](std::mt19937& r) {
            if (enVista() == I::Escalas && !app_.escalas()->estadoConmutadorModoBusqueda()) {
                app_.escalas()->conmutarModoPatronesEscala(
                    static_cast<escalas::ModoPatron>(1 + comun::azar(r, 3)));
                // What the user asked for where the tuning offers it; the segment then shown otherwise.
                elegido_.patron = app_.escalas()->modoNotasPorCuerda();
            }
        });
        paseo.anadir("nombreEscala", 1, [this](std::mt19937& r) {
            // Text typed into the scales screen's name search, as keys.
            static const char* textos[] = {"maj", "dor", "pent", "blues", "q", ""};
            auto* s = enVista() == I::Escalas ? app_.escalas() : nullptr;
            auto* c = s ? s->findChild<QLineEdit*>("campoTextoBusqueda") : nullptr;
            if (!alAlcance(c))
                return;
            teclear(c, QString::fromLatin1(textos[comun::azar(r, 6)]));
            QTest::keyClick(c, Qt::Key_Return);
        });
        paseo.anadir("home", 2, [this](std::mt19937& r) {
            static const char* botones[] = {"botonSeccionAcordes", "botonSeccionArpegios",
                                            "botonSeccionEscalas", "botonSeccionAfinador",
                                            "botonSeccionMetronomo"};
            if (enVista() == I::Home)
                pulsar(app_.home, botones[comun::azar(r, 5)]);
        });
        paseo.anadir("afinadorBoton", 1, [this](std::mt19937& r) {
            static const char* botones[] = {"botonAuto", "botonFrecuencia", "botonRestaurarReferencia",
                                            "botonConfiguracion"};
            if (enVista() != I::Afinador)
                return;
            const char* b = botones[comun::azar(r, 4)];
            pulsar(app_.afinador(), b);
            usarAjustes(app_.afinador(), r, false);
            if (app_.afinador()->presentado())
                app_.afinador()->cerrarPresentado(false);
        });
        paseo.anadir("cuerdaAlMicrofono", 1, [this](std::mt19937& r) { pulsarCuerdaAlMicrofono(r); });
        paseo.anadir("reiniciar", 1, [this](std::mt19937&) { reiniciar(); });
        paseo.anadir("volver", 2, [this](std::mt19937&) {
            // Back to the section a compatible jump left, as a user looks and returns.
            if (vueltaA_ != I::Home)
                app_.ir(std::exchange(vueltaA_, I::Home));
        });
        paseo.anadir("salirFiltros", 1, [this](std::mt19937& r) {
            enSeccion(r, [&](secciones::PantallaSeccion* s, I) {
                pulsar(s, comun::azar(r, 2) ? "panelFiltroBusqueda" : "panelFiltro");
            });
        });
    }

    // The application quit and started again on the same folders, as a fresh process: every choice
    // the walk made is read on the running application first (a choice it never took is not a
    // restart's fault), then on the new one, whose window the walk goes on in.
    void reiniciar() {
        std::string f = elegido::enUso(elegido_, app_, "before a restart,");
        app_.reiniciar();
        vistas::trastesBusquedaAcorde.fill(-1);
        vistas::notasBusquedaArpegio.fill(0);
        vistas::notasBusquedaEscala.fill(0);
        app_.e.delegado->window()->resize(ui::Dispositivo::actual().limitesPantalla.toSize());
        QApplication::processEvents();
        if (auto* vd = app_.e.delegado->ventanaDispositivo())
            vd->asentar();
        alinearBundleCompartido();
        enviadoAAcordes_ = enviadoAEscalas_ = {};
        vueltaA_ = I::Home;
        tonicaArrastrada_.clear();
        oida_ = {};
        falloPaso_ += f + elegido::trasArrancar(elegido_, app_);
        patronPendiente_ = elegido_.patron.has_value();
        referenciaPendiente_ = true;
    }
    // What only a screen's first load after a restart shows: the scales pattern (where the tuning
    // offers it) and the tuner's reference, which is never kept from one run to the next.
    std::string trasArrancarAlCargar() {
        std::ostringstream f;
        if (auto* e = app_.escalas(); patronPendiente_ && e && e->vistaCargada()) {
            patronPendiente_ = false;
            const auto& t = app_.guitarra().afinacion();
            const bool caged =
                t && escalas::cagedOfrecido(t->categoria().value_or(0), t->id_afinacion_compatible());
            if (elegido_.patron && (*elegido_.patron != escalas::ModoPatron::CAGED || caged) &&
                e->modoNotasPorCuerda() != *elegido_.patron)
                f << "after a restart, scales show pattern " << static_cast<int>(e->modoNotasPorCuerda())
                  << ", the user chose " << static_cast<int>(*elegido_.patron) << "; ";
        }
        if (auto* a = app_.afinador(); referenciaPendiente_ && a && a->vistaCargada()) {
            referenciaPendiente_ = false;
            if (a->frecuenciaReferencia() != 440)
                f << "after a restart, the tuner's reference is " << a->frecuenciaReferencia()
                  << " Hz, not 440; ";
        }
        return f.str();
    }

    // ---- Checks over every loaded screen ----

    // The user is about to tap the compatible jump on `desde`: what it shows now is what it sends.
    void antesDeSaltar(I desde) {
        if (desde == I::Escalas) {
            const auto* s = app_.escalas();
            const auto& e = s->tipoEscalaSeleccionada();
            enviadoAAcordes_ = e ? comun::Enviado::escala(*e, s->tonicaSeleccionadaInt()) : comun::Enviado{};
            return;
        }
        const auto* s = app_.seccion(desde);
        const auto& t = desde == I::Acordes ? app_.acordes()->tipoAcordeSeleccionado()
                                            : app_.arpegios()->tipoAcordeSeleccionado();
        enviadoAEscalas_ = t ? comun::Enviado::acorde(*t, s->tonicaSeleccionadaInt()) : comun::Enviado{};
    }
    // A filter that is off forgets what it was sent.
    void olvidarSiSinFiltro() {
        if (auto* a = app_.acordes(); !a || !a->vistaCargada() || !a->modoFiltroCompatibles())
            enviadoAAcordes_ = {};
        if (auto* e = app_.escalas(); !e || !e->vistaCargada() || !e->modoFiltroCompatibles())
            enviadoAEscalas_ = {};
    }

    std::string comprobar() {
        // What the event loop would have done between two taps: widgets let go are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        alinearBundleCompartido();
        textosPaseo::anotar(app_.e.delegado->window(), ++pasosComprobados_);
        std::ostringstream f;
        f << falloPaso_;
        falloPaso_.clear();
        olvidarSiSinFiltro();
        if (const I i = enVista(); i == I::Home || i == I::Acordes || i == I::Arpegios || i == I::Escalas)
            elegido_.pantalla = i;
        f << trasArrancarAlCargar();
        auto& prefs = app_.e.preferencias;
        namespace pc = preferencias::claves;
        const bool basico = prefs.boolParaClave(pc::configModo);
        const bool avanzado = prefs.boolParaClave(pc::configModoAvanzado);
        if (c_.nombresAfinador)
            f << comprobacionSeccion::nombresAfinador(app_, oida_);
        if (auto* a = app_.afinador(); c_.cuerdasEnPantalla && a && a->vistaCargada() && a->mastil())
            f << comun::cuerdas::enSuCuerda(*a->mastil(), app_.guitarra(), "tuner");
        if (c_.acuerdoAjustes) {
            f << app_.afinadorDesacorde();
            if (app_.home->vistaCargada() && app_.home->modoBasico() != basico)
                f << "home holds the other mode; ";
        }
        for (I i : kSecciones) {
            secciones::PantallaSeccion* s = app_.seccion(i);
            if (!s || !s->vistaCargada())
                continue;
            const char* quien = nombreSeccion(i);
            if (c_.acuerdoAjustes) {
                f << app_.seccionDesacorde(i, quien);
                if (i == I::Acordes &&
                    !comprobacionSeccion::opcionesGuardadas(app_, app_.acordes()->opcionesPosicion()))
                    f << "chords holds other chord-position options than the stored ones; ";
                if (s->modoBasico() != basico || s->modoAvanzado() != avanzado)
                    f << quien << " holds another mode than the stored one; ";
            }
            // The blur stands behind an open settings screen only.
            auto* blur = s->findChild<QWidget*>("fondoBlur");
            if (blur && blur->isVisibleTo(s) &&
                !qobject_cast<aplicacion::ConfiguracionViewController*>(s->presentado()))
                f << quien << " keeps a blur with no settings screen open; ";
            const bool busqueda = s->estadoConmutadorModoBusqueda();
            if (auto* m = s->findChild<vistas::MastilDudavuraView*>("mastilDudavura");
                c_.cuerdasEnPantalla && m)
                f << comun::cuerdas::enSuCuerda(*m, app_.guitarra(), quien);
            if (c_.notasSinTipo)
                f << comprobacionSeccion::notasSinTipo(app_, i, s, quien);
            if (c_.deletreoPropio && !busqueda)
                f << comprobacionSeccion::deletreoAjeno(app_, i, s, quien)
                  << comprobacionSeccion::nombresAjenos(app_, i, s, quien);
            if (i == I::Acordes)
                f << comun::verdadAcordes(*app_.acordes(), app_.guitarra(), c_.verdad, enviadoAAcordes_);
            else if (i == I::Escalas)
                f << comun::verdadPatrones(*app_.escalas(), app_.guitarra(), c_.verdad, enviadoAEscalas_);
            else
                f << comun::verdadPatrones(*app_.arpegios(), app_.guitarra(), c_.verdad);
            if (c_.elegidoEnVista && (i == I::Acordes || c_.elegidoEnVistaPatrones))
                f << app_.elegidoFueraDeVista(i, quien);
            else if (c_.elegidoAlgoEnVista)
                f << comprobacionSeccion::elegidoEnteroFuera(app_, i, s, quien);
            if (c_.filasEnVista && !busqueda)
                for (const char* nombre : {tablaCategorias(i), "tiposTableView"})
                    f << comprobacionSeccion::filaFueraDeVista(s, nombre, quien);
            if (c_.tonicaEnVista && !busqueda)
                f << comprobacionSeccion::tonicaFueraDeVista(tonicaArrastrada_, s, quien);
            // A compatible filter leaves out the tonics it offers nothing on.
            if (c_.tonicasActivas && !busqueda && !s->modoFiltroCompatibles())
                for (int n = 0; n < 12; ++n) {
                    auto* b = s->findChild<QWidget*>(QStringLiteral("botonNota%1").arg(n));
                    if (b && !b->isEnabled())
                        f << quien << " tonic button " << n << " takes no tap outside search mode; ";
                }
        }
        return f.str();
    }

    // The shared bundle's language before the walk, given back at its end.
    QString idiomaCompartido_ = idiomas::BundleLocalization::sharedInstance().language();
    AppEnUso app_;
    ComprobacionesPaseo c_;
    // What the last compatible jump into each filter sent, while that filter is on.
    comun::Enviado enviadoAAcordes_, enviadoAEscalas_;
    // The section the last compatible jump left.
    I vueltaA_ = I::Home;
    // The device's own upright size, where every turn lands.
    QSize base_;
    // What a step found wrong on its way (a window left at another size), told with the next checks.
    std::string falloPaso_;
    std::map<const secciones::PantallaSeccion*, int> tonicaArrastrada_;
    int pasosComprobados_ = 0;
    // The last note plucked before the tuner's microphone.
    comprobacionSeccion::NotaOida oida_;
    // What the user chose, by the walk's own account, and what of it a restart leaves to read later.
    Elegido elegido_;
    bool patronPendiente_ = false, referenciaPendiente_ = false;
};

}  // namespace prueba
