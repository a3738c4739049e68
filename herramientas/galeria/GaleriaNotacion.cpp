// The notation views: chord charts, tablatures and staves, in their label modes, hands, string
// counts, device sizes and modes.

#include <QDir>
#include <QPalette>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "Galeria.h"
#include "comun/FixturaNotacion.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/botones/CBBezier.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/PentagramaView.h"
#include "vistas/notacion/TabArpegioView.h"
#include "vistas/notacion/TabEscalaView.h"

using guitarra::RegistroPosicionAcorde;

namespace {

// A cell like the grid's (white unless told), holding the views placed in it.
class Celda : public QWidget {
  public:
    // The colour goes into the palette's Window role, which is the one setAutoFillBackground
    // paints before the widget draws, so a picture's background does not follow the desktop theme.
    explicit Celda(QSize tamano, QColor fondo = Qt::white) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, fondo);
        setPalette(p);
        resize(tamano);
    }
};

// Returns false when the picture could not be saved, and the painters below add one to their
// failure count for it. The name is read as Latin-1 and used as the file name: "x" in the folder
// "out" gives "out/x.png". Two variants with the same name would therefore share one file.
bool guardarEn(QWidget& w, const QString& carpeta, const char* nombre) {
    return galeria::guardar(w, carpeta + QLatin1Char('/') + QLatin1String(nombre) + QStringLiteral(".png"));
}

// One row of the diagram table, filled by position. Three bools and three ints stand side by side,
// so two swapped values still compile and only show up in the picture.
struct VarianteDiagrama {
    const char* nombre;
    bool tableta;
    bool basico;
    bool zurdo;
    int cuerdas;
    int capo;
    // The label mode handed to the view. In the table the variant named for fingers passes 1,
    // those named for notes pass 2 and those named for intervals pass 3.
    int modo;
    RegistroPosicionAcorde registro;
    // A factory rather than a ready chord type: it runs while the variant's diagram is being set
    // up, not when the table is built.
    std::function<std::shared_ptr<modelo::InterfazTipoAcorde>()> tipo;
    // Milliseconds the virtual clock moves after the cell is shown and before it is saved; 0
    // leaves the clock where it is.
    int msReloj;
    bool seleccionado;
};

// Builds one diagram per variant, sizes a cell around it, saves the cell and returns how many
// pictures failed. A failure does not stop the remaining variants.
int pintarDiagramas(const QString& carpeta) {
    // Created before the first view and destroyed after the last one, so every diagram of this
    // function lives under the same virtual clock. Its time is not reset between variants.
    animacion::ConductorAnimacionVirtual reloj;
    // The second argument is the tonic as a semitone count from C: 0 is C, 9 is A and 11 is B.
    const auto doMaj = [] { return comun::tipoAcorde("1 3 5", 0); };
    const auto siMaj = [] { return comun::tipoAcorde("1 3 5", 11); };
    const auto laMaj = [] { return comun::tipoAcorde("1 3 5", 9); };
    const auto doMaj7 = [] { return comun::tipoAcorde("1 3 5 7", 0); };

    RegistroPosicionAcorde doAbierto = comun::doMayorAbierto();
    // A copy, so the basic flag set on it leaves doAbierto as it was for the variants that use
    // that one.
    RegistroPosicionAcorde doBasico = doAbierto;
    doBasico.esBasico = 1;
    // Cmaj7 on seven strings: the low B muted, x32000 with the low E muted too.
    RegistroPosicionAcorde doMaj7Siete = comun::voicing({0, 0, 0, 2, 3, -1, -1}, 0, 0);
    // D shape with the capo on 2 (sounds E): open strings at the capo, notes from fret 3.
    RegistroPosicionAcorde reCapo = comun::voicing({4, 5, 4, 2, -1, -1}, 2, 4);
    // The first index is the row, the second the string counted from the high one, and the value
    // is the finger. The row is the fret less the base given to voicing: fret 4 on string 0 gives
    // 4 - 2 = 2, and fret 5 on string 1 gives 3. String 3 is at fret 2, the capo itself, so it
    // gets no finger.
    reCapo.arrayDedosEnUsoPorTrasteCuerda[2][0] = 2;
    reCapo.arrayDedosEnUsoPorTrasteCuerda[3][1] = 3;
    reCapo.arrayDedosEnUsoPorTrasteCuerda[2][2] = 1;
    // A wide stretch that needs six rows: 8 x 7 9 10 x from the high string... (C6/9 shape)
    RegistroPosicionAcorde seisFilas = comun::voicing({12, 10, 9, 7, -1, 8}, 7, 0);
    // The base here is 7, so fret 12 falls in row 12 - 7 = 5 and fret 7 in row 0, which is how the
    // shape comes to span six rows. Finger 1 is entered twice, for fret 7 on string 3 and fret 8
    // on string 5. String 4 is muted and has no entry.
    seisFilas.arrayDedosEnUsoPorTrasteCuerda[5][0] = 4;
    seisFilas.arrayDedosEnUsoPorTrasteCuerda[3][1] = 3;
    seisFilas.arrayDedosEnUsoPorTrasteCuerda[2][2] = 2;
    seisFilas.arrayDedosEnUsoPorTrasteCuerda[0][3] = 1;
    seisFilas.arrayDedosEnUsoPorTrasteCuerda[1][5] = 1;

    // The thumb shape appears twice on the tablet with different clock times, 500 and 1500, to
    // catch two moments of the same diagram. A capo has to agree in two places: the capo field
    // that builds the guitar and the base already given to the voicing, both 2 for reCapo.
    const std::vector<VarianteDiagrama> variantes = {
        {"diagrama_do_notas_tableta", true, false, false, 6, 0, 2, doAbierto, doMaj, 0, false},
        {"diagrama_do_intervalos_tableta", true, false, false, 6, 0, 3, doAbierto, doMaj, 0, false},
        {"diagrama_do_dedos_zurdo_tableta", true, false, true, 6, 0, 1, doBasico, doMaj, 0, false},
        {"diagrama_si_cejilla_notas_tableta", true, false, false, 6, 0, 2, comun::siMayorCejilla(), siMaj, 0,
         true},
        {"diagrama_la_pulgar_primer_segundo_tableta", true, false, false, 6, 0, 2, comun::laMayorPulgar(),
         laMaj, 500, false},
        {"diagrama_la_pulgar_segundo_segundo_tableta", true, false, false, 6, 0, 2, comun::laMayorPulgar(),
         laMaj, 1500, false},
        {"diagrama_domaj7_7cuerdas_tableta", true, false, false, 7, 0, 3, doMaj7Siete, doMaj7, 0, false},
        {"diagrama_capo2_notas_tableta", true, false, false, 6, 2, 2, reCapo,
         [] { return comun::tipoAcorde("1 3 5", 4); }, 0, false},
        {"diagrama_seis_filas_intervalos_tableta", true, false, false, 6, 0, 3, seisFilas,
         [] { return comun::tipoAcorde("1 3 5 6 9", 0); }, 0, false},
        {"diagrama_do_notas_basico_telefono", false, true, false, 6, 0, 2, doBasico, doMaj, 0, false},
        {"diagrama_si_cejilla_basico_zurdo_telefono", false, true, true, 6, 0, 3, comun::siMayorCejilla(),
         siMaj, 0, true},
        {"diagrama_do_avanzado_telefono", false, false, false, 6, 0, 2, doBasico, doMaj, 0, false},
        {"diagrama_la_pulgar_avanzado_telefono", false, false, false, 6, 0, 2, comun::laMayorPulgar(), laMaj,
         500, false},
        {"diagrama_domaj7_7cuerdas_avanzado_zurdo_telefono", false, false, true, 7, 0, 2, doMaj7Siete, doMaj7,
         0, true},
    };
    int fallos = 0;
    for (const VarianteDiagrama& v : variantes) {
        // Set before anything of this variant is built, so that construction, size hint and
        // painting all happen under the same device. The setting is global and outlasts the
        // iteration, so each variant has to choose its own.
        ui::Dispositivo::establecer(v.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
        auto guitarra = comun::crearDudavura(v.cuerdas, v.capo);
        // The diagram is given a bare pointer to this copy. It is declared before the cell, so it
        // is destroyed after the cell has deleted the diagram; moving it below the cell would
        // reverse that.
        auto registro = std::make_unique<RegistroPosicionAcorde>(v.registro);
        // Created without a parent because the cell's size depends on the diagram's own size hint.
        // The cell takes ownership at setParent further down.
        auto* diagrama = new vistas::DiagramaPosicionAcordeView;
        // The tonic note is read from the voicing, not from the table, so the root the diagram is
        // told always matches the shape it draws.
        diagrama->initDiagramaPosicion(registro.get(), v.cuerdas, comun::nota(registro->tonica),
                                       comun::doceNotas(), 1, v.modo, v.tipo(), guitarra, 0, v.zurdo,
                                       v.basico);
        diagrama->conmutadorSeleccion(v.seleccionado);
        const QSize t = diagrama->sizeHint();
        // Leaves a margin of 4 on each side: a diagram of 100 x 120 gets a cell of 108 x 128 and
        // sits at (4, 4).
        Celda celda(t + QSize(8, 8));
        diagrama->setParent(&celda);
        diagrama->setGeometry(QRect(QPoint(4, 4), t));
        // Showing the cell also shows the diagram, because it is already a child. A child added to
        // a visible parent would stay hidden until shown itself.
        celda.show();
        // The clock moves after show, so the picture is taken at that point of the view's
        // animation instead of at its start.
        if (v.msReloj > 0)
            reloj.avanzar(v.msReloj, 10);
        if (!guardarEn(celda, carpeta, v.nombre))
            fallos++;
    }
    return fallos;
}

// One staff picture. The tonic counts semitones from C, and sostenido is 1 to spell with sharps
// and 0 for flats, as in the B flat and E flat rows.
struct VariantePentagrama {
    const char* nombre;
    bool tableta;
    QSize tamano;
    const char* grados;
    int tonica;
    int sostenido;
    const char* simbolo;
    const char* nombreAcorde;
};

// Unlike the diagrams, a staff gets its size from the table and fills its cell completely, so the
// view can be created inside the cell from the start.
int pintarPentagramas(const QString& carpeta) {
    const std::vector<VariantePentagrama> variantes = {
        {"pentagrama_domaj7_tableta", true, {320, 170}, "1 3 5 7", 0, 1, "maj7", "Major seventh"},
        {"pentagrama_famaj7_tableta", true, {320, 170}, "1 3 5 7", 5, 1, "maj7", "Major seventh"},
        {"pentagrama_sim7b5b9_tableta",
         true,
         {320, 170},
         "1 b3 b5 b7 b9",
         11,
         1,
         "m7%b5%b9",
         "Half-diminished ninth"},
        {"pentagrama_sib7_bemoles_tableta", true, {320, 170}, "1 3 5 b7", 10, 0, "7", "Dominant seventh"},
        {"pentagrama_fa_sostenido_add9_opcional_tableta",
         true,
         {320, 170},
         "1 3 ?5 9",
         6,
         1,
         "add9",
         "Added ninth"},
        {"pentagrama_do13_telefono", false, {260, 140}, "1 3 5 b7 9 11 13", 0, 1, "13", "Thirteenth"},
        {"pentagrama_mib_menor_telefono", false, {260, 140}, "1 b3 5", 3, 0, "m", "Minor"},
    };
    int fallos = 0;
    for (const VariantePentagrama& v : variantes) {
        ui::Dispositivo::establecer(v.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
        Celda celda(v.tamano);
        auto* pentagrama = new vistas::PentagramaView(&celda);
        pentagrama->setGeometry(QRect(QPoint(0, 0), v.tamano));
        // The tonic and the sharp or flat choice go both to the chord type and to the staff. They
        // come from the same row so that the chord's spelling and the staff's cannot disagree.
        pentagrama->initPentagrama(
            comun::tipoAcorde(v.grados, v.tonica, v.sostenido, v.simbolo, v.nombreAcorde),
            comun::nota(v.tonica), comun::doceNotas(), v.sostenido);
        celda.show();
        if (!guardarEn(celda, carpeta, v.nombre))
            fallos++;
    }
    return fallos;
}

// One tablature picture, for a scale or an arpeggio. The degrees and the semitone intervals
// describe the same notes twice, so they must be changed together: "1 b3 5" goes with {0, 3, 7}.
// The degrees build the type handed to the view, while the intervals decide which positions are
// filled.
struct VarianteTab {
    const char* nombre;
    bool tableta;
    int cuerdas;
    double ancho;
    const char* grados;
    std::vector<int> intervalos;
    int tonica;
    int modo;
    // First and last fret of the position, both included: 7 to 10 covers four frets and 21 to 25
    // covers five.
    int desde, hasta;
    bool arpegio;
    bool seleccionado;
};

int pintarTabs(const QString& carpeta) {
    const std::vector<VarianteTab> variantes = {
        {"tab_escala_do_mayor_notas_tableta",
         true,
         6,
         420,
         "1 2 3 4 5 6 7",
         {0, 2, 4, 5, 7, 9, 11},
         0,
         2,
         7,
         10,
         false,
         false},
        {"tab_escala_do_mayor_intervalos_7cuerdas_tableta",
         true,
         7,
         420,
         "1 2 3 4 5 6 7",
         {0, 2, 4, 5, 7, 9, 11},
         0,
         3,
         7,
         10,
         false,
         true},
        {"tab_escala_la_menor_pentatonica_telefono",
         false,
         6,
         170,
         "1 b3 4 5 b7",
         {0, 3, 5, 7, 10},
         9,
         2,
         5,
         8,
         false,
         false},
        {"tab_escala_re_mayor_dos_lineas_telefono",
         false,
         6,
         170,
         "1 2 3 4 5 6 7",
         {0, 2, 4, 5, 7, 9, 11},
         2,
         3,
         2,
         5,
         false,
         true},
        {"tab_escala_tonos_7cuerdas_dos_lineas_telefono",
         false,
         7,
         170,
         "1 2 3 #4 #5 b7",
         {0, 2, 4, 6, 8, 10},
         0,
         2,
         0,
         3,
         false,
         false},
        {"tab_escala_mi_mayor_traste_25_tableta",
         true,
         6,
         420,
         "1 2 3 4 5 6 7",
         {0, 2, 4, 5, 7, 9, 11},
         4,
         2,
         21,
         25,
         false,
         false},
        {"tab_arpegio_do_maj7_notas_tableta",
         true,
         6,
         420,
         "1 3 5 7",
         {0, 4, 7, 11},
         0,
         2,
         7,
         10,
         true,
         true},
        {"tab_arpegio_sol7_intervalos_muchas_notas_telefono",
         false,
         6,
         170,
         "1 3 5 b7",
         {0, 4, 7, 10},
         7,
         3,
         1,
         5,
         true,
         false},
        {"tab_arpegio_mib_menor_7cuerdas_telefono",
         false,
         7,
         170,
         "1 b3 5",
         {0, 3, 7},
         3,
         2,
         3,
         6,
         true,
         false},
    };
    int fallos = 0;
    for (const VarianteTab& v : variantes) {
        ui::Dispositivo::establecer(v.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
        auto guitarra = comun::crearDudavura(v.cuerdas, 0);
        // Starts with no notes; the loops below enter the ones that belong to the scale or chord.
        // The view receives the finished pattern.
        auto posicion =
            std::make_shared<guitarra::PatronCuerdasTrastes>(guitarra::PatronCuerdasTrastes::vacio());
        // Walks every string and fret of the range and keeps the positions whose note is one of
        // the wanted ones. The intervals of a row are distinct and below 12, so a position matches
        // at most one of them.
        for (int s = 0; s < v.cuerdas; ++s)
            for (int f = v.desde; f <= v.hasta; ++f) {
                // The note is reduced to 0 to 11 so octaves compare equal. An open string of 4 at
                // fret 8 gives 12 % 12 = 0, a C. The wanted notes are reduced the same way:
                // interval 5 over the tonic 9 gives 14 % 12 = 2.
                const int n = (guitarra->arrayCuerdasNotas()[static_cast<std::size_t>(s)] + f) % 12;
                for (int i : v.intervalos)
                    if (n == (i + v.tonica) % 12)
                        posicion->fijar(s, f, n);
            }
        // The two views have differently named set-up calls taking different types, so each is
        // initialised through its own class and then handled through the common base.
        vistas::TabPosicionView* tab = nullptr;
        if (v.arpegio) {
            auto* a = new vistas::TabArpegioView;
            a->initTabArpegio(comun::tipoAcorde(v.grados, v.tonica), comun::nota(v.tonica),
                              comun::doceNotas(), 1, guitarra, v.modo, posicion, v.ancho);
            tab = a;
        } else {
            auto* e = new vistas::TabEscalaView;
            e->initTabEscala(comun::tipoEscala(v.grados, v.tonica), comun::nota(v.tonica), comun::doceNotas(),
                             1, guitarra, v.modo, posicion, v.ancho);
            tab = e;
        }
        tab->conmutadorSeleccion(v.seleccionado);
        const QSize t = tab->sizeHint();
        // Only the height gets a margin, 4 above and 4 below; the tablature runs from one edge of
        // the cell to the other.
        Celda celda(t + QSize(0, 8));
        tab->setParent(&celda);
        tab->setGeometry(QRect(QPoint(0, 4), t));
        celda.show();
        if (!guardarEn(celda, carpeta, v.nombre))
            fallos++;
    }
    return fallos;
}

// One scale staff. The scale is named by its identifier in the base store, and the device is held
// by value because one variant uses a phone of its own size.
struct VarianteEscala {
    const char* nombre;
    ui::Dispositivo dispositivo;
    QSize tamano;
    int identificador;
    int tonica;
    int sostenido;
    bool basico;
};

// Needs the real store, since the scales are read from it. If the store cannot be opened or
// loaded, the whole group counts as a single failure and no picture is made; otherwise the result
// is the number of pictures that failed.
int pintarPentagramasEscala(const QString& carpeta) {
    const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
    const QString temporal = QDir::tempPath() + QStringLiteral("/dq_galeria_notacion");
    // Whatever an earlier run left in the folder is removed first, so the user store placed there
    // starts afresh.
    QDir(temporal).removeRecursively();
    QDir().mkpath(temporal);
    almacen::CoordinadorAlmacenes coordinador({base, temporal.toStdString(), "Usuario.sqlite"});
    // The empty path is tested first, so no attempt is made to open a store when the resource was
    // not found.
    if (base.empty() || !coordinador.abrir()) {
        std::fprintf(stderr, "the base store cannot be opened\n");
        return 1;
    }
    almacen::ContextoObjetos contexto(coordinador);
    if (!contexto.cargar())
        return 1;
    // Returns the first scale with the identifier, or null when there is none. Objects that are
    // not Escalas fail the cast and are passed over.
    auto buscar = [&](int id) -> std::shared_ptr<modelo::Escalas> {
        for (const auto& o : contexto.objetosEntidad("Escalas"))
            if (auto e = std::dynamic_pointer_cast<modelo::Escalas>(o); e && e->entero("identificador") == id)
                return e;
        return nullptr;
    };
    // A copy of the standard phone with a smaller screen, matching the 320 width of the variant
    // that uses it.
    ui::Dispositivo pequeno = ui::Dispositivo::telefono();
    pequeno.limitesPantalla = {320, 568};
    const std::vector<VarianteEscala> variantes = {
        {"pentagrama_escala_do_mayor_tableta", ui::Dispositivo::tableta(), {700, 170}, 1, 0, 1, false},
        {"pentagrama_escala_si_mayor_tableta", ui::Dispositivo::tableta(), {700, 170}, 1, 11, 1, false},
        {"pentagrama_escala_la_menor_natural_basico_tableta",
         ui::Dispositivo::tableta(),
         {700, 170},
         2,
         9,
         1,
         true},
        {"pentagrama_escala_mib_menor_melodica_telefono",
         ui::Dispositivo::telefono(),
         {375, 230},
         7,
         3,
         0,
         false},
        {"pentagrama_escala_sol_blues_telefono_pequeno", pequeno, {320, 230}, 5, 7, 1, false},
        {"pentagrama_escala_fa_alterada_basico_telefono",
         ui::Dispositivo::telefono(),
         {375, 230},
         21,
         5,
         0,
         true},
    };
    int fallos = 0;
    const auto notas = comun::doceNotas();
    for (const VarianteEscala& v : variantes) {
        ui::Dispositivo::establecer(v.dispositivo);
        auto escala = buscar(v.identificador);
        // A scale that is absent from the store counts as one failed picture, and the other
        // variants are still painted.
        if (!escala) {
            fallos++;
            continue;
        }
        // The notes depend on the tonic, so they are worked out per variant and before the staff
        // receives the scale. Scale 1, for example, is used with the tonic 0 and then with 11.
        escala->obtenerNotasEscala(*notas[static_cast<std::size_t>(v.tonica)], notas, v.sostenido);
        Celda celda(v.tamano);
        auto* pentagrama = new vistas::PentagramaEscalaView(&celda);
        pentagrama->setGeometry(QRect(QPoint(0, 0), v.tamano));
        // The context is given before initPentagrama, so it is in place while the staff is set up.
        // It is a local declared outside the loop and outlives each cell.
        pentagrama->setManagedObjectContext(&contexto);
        pentagrama->initPentagrama(escala, notas[static_cast<std::size_t>(v.tonica)], notas, v.sostenido,
                                   v.basico ? 1 : 0);
        celda.show();
        if (!guardarEn(celda, carpeta, v.nombre))
            fallos++;
    }
    QDir(temporal).removeRecursively();
    return fallos;
}

// The tonic selector with D chosen, the small note buttons of a D7 chord with its third chosen,
// and the twelve gradient buttons, each pressed in the second row.
int pintarBotones(const QString& carpeta) {
    animacion::ConductorAnimacionVirtual reloj;
    int fallos = 0;
    // Indexed by semitones from C, so the position in the array is also the note number used for
    // the chord and the styles below.
    const char* nombres[12] = {"C",       "C\u266F", "D",       "E\u266D", "E",       "F",
                               "F\u266F", "G",       "A\u266D", "A",       "B\u266D", "B"};
    for (bool tableta : {false, true}) {
        ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
        const int lado = tableta ? 50 : 30;
        // Room for two rows: with a side of 50 the sheet is 600 x 120, the second row starts at 60
        // and 10 are left under it.
        Celda hoja(QSize(12 * lado, 2 * lado + 20), QColor(34, 34, 36));
        for (int i = 0; i < 12; ++i) {
            auto* b = new vistas::BotonCircularView(&hoja);
            b->setGeometry(i * lado, 0, lado, lado);
            b->setTexto(QString::fromUtf8(nombres[i]));
            b->setSizeTexto(tableta ? 20 : 15);
            // The style is the distance in semitones above D. Adding 12 keeps it from going
            // negative: C gives (0 - 2 + 12) % 12 = 10, and E gives 2.
            b->cambiarEstilo((i - 2 + 12) % 12, i == 2);
        }
        const int acorde[4] = {2, 6, 9, 0};  // D F# A C
        for (int i = 0; i < 4; ++i) {
            auto* b = new vistas::BotonNotaMiniView(&hoja);
            b->setGeometry(i * lado, lado + 10, lado, lado);
            b->setTexto(QString::fromUtf8(nombres[acorde[i]]));
            b->setSizeTexto(tableta ? 16 : 13);
            // Again the distance above D, here the chord's root: F sharp gives 4, the third, and C
            // gives 10, the seventh. Index 1 is the third, the one drawn as chosen.
            b->cambiarEstilo((acorde[i] - 2 + 12) % 12, i == 1);
        }
        hoja.show();
        reloj.avanzar(1000, 10);  // the fades are over and the underlines back at their note's colour
        if (!guardarEn(hoja, carpeta, tableta ? "botones_nota_tableta" : "botones_nota_telefono"))
            fallos++;
    }
    // Made once and not per device; it is painted under the tablet, the last device the loop set.
    QWidget hoja;
    hoja.resize(12 * 44, 2 * 44);
    for (int i = 0; i < 12; ++i)
        for (int fila = 0; fila < 2; ++fila) {
            auto* b = new vistas::CBBezier(&hoja);
            // Each button is 40 wide in a square of 44, which leaves 2 around it.
            b->setGeometry(i * 44 + 2, fila * 44 + 2, 40, 40);
            b->cambiarEstilo(i);
            // Puts the second row in the pressed state directly, without any mouse event.
            b->setDown(fila == 1);
        }
    hoja.show();
    if (!guardarEn(hoja, carpeta, "botones_degradado"))
        fallos++;
    return fallos;
}

// Runs at program start, when the namespace's objects are constructed, and registers the group
// under its name. The result is the sum of the failures. C++ does not fix the order in which the
// operands of + are evaluated, so no painter may count on another having run before it; each one
// sets its own devices.
const galeria::Registro registro("notacion", [](const QString& carpeta) {
    return pintarDiagramas(carpeta) + pintarPentagramas(carpeta) + pintarTabs(carpeta) +
           pintarPentagramasEscala(carpeta) + pintarBotones(carpeta);
});

}  // namespace
