/*
 * Paints a figure into a transparent image, mostly by giving its notes or chords to the
 * application's own views, rendering those through a scaled painter and adding cards, labels and
 * technique marks. pintar clears error_ and calls one method per figure kind. A failure leaves its
 * text in error_ and an image that may be blank or partly drawn, so callers check error() after
 * each call. One guitar in standard tuning and one chord engine serve all the figures, and the
 * methods that use views choose the device, phone or tablet, before creating them. The setup
 * picture is drawn by hand, without a view.
 */
#include "contenidoLecciones/PintorFiguras.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "contenidoLecciones/TeoriaFiguras.h"
#include "modelo/NotaNatural.h"
#include "motorAcordes/MotorAcordes.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/PentagramaView.h"

namespace contenidoLecciones {
namespace {

// The shell's accent (titles, headings) marks what a technique picture asks the eye to follow.
const QColor kColorMarca(250, 172, 68);
const QColor kColorTextoOscuro(40, 40, 46);
const double kRatioNatural = 2.4;  // fret spacing of the tablet's neck, the roomiest the screens show
// The neck's wood is drawn for the screens' fret spacing; wider frets would run past its end.
const double kRatioMaximo = 3.25;
const double kHolguraMastil = 14;  // points above and below the neck

// The last fret whose wire closes the window of frets shown.
double anchoTrastes(const guitarra::Dudavura& g, int desde, int hasta, double ratio, double cejuela) {
    // The window starts at the wire before its first fret, so desde = 5 measures from wire 4. With
    // desde = 0 it starts at the neck's origin and the nut's width is added. The 16 points are
    // fixed room that does not grow with the ratio.
    const double izquierda = desde == 0 ? 0 : g.obtenerCoordenadaTraste(desde - 1) * ratio;
    const double derecha = g.obtenerCoordenadaTraste(std::min(hasta, 24)) * ratio;
    return derecha - izquierda + (desde == 0 ? cejuela : 0) + 16;
}

QFont fuenteSimbolo(double tamano) {
    return ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"), tamano);
}

void dibujarTarjeta(QPainter& p, const QRectF& r, bool claro) {
    p.save();
    // On paper a hairline keeps the white card apart from the white page.
    p.setPen(claro ? QPen(QColor(200, 200, 205), 1) : QPen(Qt::NoPen));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 8, 8);
    p.restore();
}

// A pitch class absent from the pattern, so a figure of single notes rings none of them as a root.
int claseAusente(const guitarra::PatronCuerdasTrastes& patron) {
    // A pattern with only the classes 0 and 2 gives 1, the first one missing. When all twelve
    // sound there is none to find and the result is 0.
    const std::set<int> presentes = clasesEnPatron(patron);
    for (int c = 0; c < 12; ++c)
        if (!presentes.count(c))
            return c;
    return 0;
}

}  // namespace

PintorFiguras::PintorFiguras(CatalogoMusica& catalogo)
    : catalogo_(catalogo), reloj_(std::make_unique<animacion::ConductorAnimacionVirtual>()) {
    guitarra::OpcionesDudavura o;
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    // The instrument finds the resources as the application does (its sample check would take a
    // finder that finds nothing for samples that are missing, and say so), and loads none: a picture
    // never sounds.
    o.cargarMuestra = [](const std::filesystem::path&, double) { return audio::BufferPcmPtr(); };
    guitarra_ = std::make_shared<guitarra::Dudavura>(o);
    guitarra::DescripcionAfinacion a;
    a.numeroCuerdas = 6;
    // From the first string to the sixth, as pitch classes with C as 0: 4 in octave 4 is the high
    // E, 11 in octave 3 the B, and 4 in octave 2 the low E.
    const int notas[6] = {4, 11, 7, 2, 9, 4};
    const int octavas[6] = {4, 3, 3, 3, 2, 2};
    for (int i = 0; i < 6; ++i) {
        a.arrayCuerdasNotas[i] = notas[i];
        a.arrayCuerdasOctavas[i] = octavas[i];
    }
    guitarra_->afinar(a);
    // The engine gets a bare pointer and no share in the guitar, so guitarra_ must stay in place
    // as long as motor_ is used. The guitar is already tuned at this point.
    motor_ = std::make_unique<motorAcordes::MotorAcordes>(guitarra_.get());
}

// Defined here, where the types of the owned objects are complete.
PintorFiguras::~PintorFiguras() = default;

// `tamano` is in pixels and `escala` in pixels per point; `claro` asks for the look on paper.
// escala only limits how far charts and staves are enlarged: the fretboard and the setup picture
// take their size from the image alone, and the fretboard looks the same with or without claro.
QImage PintorFiguras::pintar(const Figura& figura, QSize tamano, double escala, bool claro) {
    error_.clear();
    QImage imagen(tamano, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    switch (figura.tipo) {
        case TipoFigura::mastil:
            pintarMastil(imagen, figura, escala);
            break;
        case TipoFigura::diagramas:
            pintarDiagramas(imagen, figura, escala, claro);
            break;
        case TipoFigura::pentagrama:
            pintarPentagrama(imagen, figura, escala, claro);
            break;
        case TipoFigura::acordes:
            pintarAcordes(imagen, figura, escala, claro);
            break;
        case TipoFigura::ajuste:
            pintarAjuste(imagen, figura, escala, claro);
            break;
    }
    return imagen;
}

// Turns a written voicing into the chord engine's record and has the engine check it. The record
// has seven string places and a voicing six, so the last is filled with -1, not played.
guitarra::RegistroPosicionAcorde PintorFiguras::registroAcorde(const Acorde& acorde) {
    guitarra::RegistroPosicionAcorde r{};
    const auto notas = notasAcorde(acorde, afinacionEstandar());
    bool abierta = false;
    // 99 means that no fretted string has been seen yet.
    int masBajo = 99;
    for (int c = 0; c < 7; ++c) {
        const int t = c < 6 ? acorde.trastes[static_cast<std::size_t>(c)] : -1;
        r.arrayCuerdasTrastes[c] = t;
        r.arrayCuerdasNotas[c] = c < 6 ? notas[static_cast<std::size_t>(c)] : -1;
        abierta = abierta || t == 0;
        if (t > 0)
            masBajo = std::min(masBajo, t);
    }
    // An open string fixes the shape at the nut; a closed shape starts at its lowest fret.
    const int inicio = abierta || masBajo == 99 ? 0 : masBajo;
    // C = x,3,2,0,1,0 has open strings and starts at 0, while x,3,5,5,4,3 has none and starts at
    // its lowest fret, 3.
    r.tonica = acorde.tonica;
    r.trasteInicio = inicio;
    // The record goes in by address, so the engine can write to it before it is returned. A
    // refusal does not stop the drawing: the charts are still painted with error_ set, and a later
    // failure in the same figure replaces the text.
    if (!motor_->verificarPosicion(&r, inicio))
        error_ = QStringLiteral("%1: the chord engine finds no hand for this voicing").arg(acorde.simbolo);
    return r;
}

void PintorFiguras::pintarMastil(QImage& imagen, const Figura& figura, double) {
    using namespace vistas;
    ui::Dispositivo::establecer(ui::Dispositivo::telefono());
    // `todas` holds the notes across the neck and `posicion` those of the position the figure
    // points out; the view takes both.
    const NotasMastil notas = notasMastil(figura, afinacionEstandar());
    auto todas = std::make_shared<guitarra::PatronCuerdasTrastes>(notas.todas);
    auto posicion = std::make_shared<guitarra::PatronCuerdasTrastes>(notas.posicion);

    std::vector<int> intervalos = figura.intervalos;
    int tonica = figura.tonica;
    // A figure of single notes has no degrees, but the view needs a scale. All twelve semitones
    // stand in, so every note belongs to it, on a root that does not sound in the figure.
    if (intervalos.empty()) {
        intervalos = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        tonica = claseAusente(notas.todas);
    }
    // Degrees that no stored scale has are an arpeggio: a chord type's notes across the neck.
    auto escala = catalogo_.escala(intervalos);
    auto arpegio = escala ? nullptr : catalogo_.acorde(intervalos);
    if (!escala && !arpegio) {
        error_ = QStringLiteral("line %1: no stored scale or chord type has these degrees").arg(figura.linea);
        return;
    }
    const auto listaNotas = modelo::NotaNatural::listaDeNotas(catalogo_.notas());
    // Called for its effect on the scale or chord type, which is then handed to the view; it has
    // to come before the notes are shown. `sostenido` chooses between sharp and flat names.
    if (escala)
        escala->obtenerNotasEscala(tonica, listaNotas, figura.sostenido);
    else
        arpegio->obtenerNotasAcorde(tonica, listaNotas, figura.sostenido);

    MastilDudavuraView vista;
    vista.setModoMastil(escala ? modoMastilPosicionEscala : modoMastilPosicionArpegio);
    vista.setDudavura(guitarra_);
    // A first layout at the natural spacing and a provisional size, made only to measure the
    // neck's width and the nut. The final size depends on both.
    vista.setRatioTrastes(kRatioNatural);
    vista.resize(600, 200);
    vista.initMastil();
    const auto& medidas = vista.geometria().medidas;
    const double cejuela = vista.geometria().finCejuela();
    const double altoPuntos = medidas.anchuraMastil + 2 * kHolguraMastil;
    // Pixels per point, chosen so the neck and its clearances fill the image's height. A neck 90
    // points wide needs 90 + 28 = 118, so an image 472 pixels high gives e = 4 and one 1948 wide
    // has room for 487 points.
    double e = imagen.height() / altoPuntos;
    double anchoPuntos = imagen.width() / e;
    double ratio = kRatioNatural;
    const double natural = anchoTrastes(*guitarra_, figura.verDesde, figura.verHasta, kRatioNatural, cejuela);
    if (natural > anchoPuntos) {
        // With room for 487 points and frets that need 974, e falls from 4 to 2. The height in
        // points doubles to match, so the image is still covered.
        e = imagen.width() / natural;  // many frets: the neck gets thinner
        anchoPuntos = natural;
    } else {
        // porMm is the part of the width that grows with the ratio; the nut and the 16 points do
        // not. For a window away from the nut with natural = 316, porMm is 300, and 391 points of
        // room give 2.4 * (391 - 16) / 300 = 3.0. With 466 points the result would be 3.6, so
        // kRatioMaximo holds it at 3.25.
        const double porMm = natural - cejuela * (figura.verDesde == 0) - 16;
        ratio = std::min(kRatioMaximo, kRatioNatural * (anchoPuntos - (natural - porMm)) / porMm);
    }
    // Measured again because a capped ratio can leave the frets narrower than the image. The view
    // is then cut to that width and centred by the translation below.
    const double usado = anchoTrastes(*guitarra_, figura.verDesde, figura.verHasta, ratio, cejuela);
    const QSizeF tamano(std::min(anchoPuntos, usado), imagen.height() / e);
    vista.setRatioTrastes(ratio);
    vista.resize(tamano.toSize());
    // The layout is repeated with the final spacing and size; the coordinates asked of the view
    // from here on depend on it.
    vista.initMastil();
    vista.show();
    const int etiquetas = figura.etiquetas == Etiquetas::notas ? modoNotas : modoIntervalos;
    if (escala)
        vista.mostrarPosicionEscala(todas, posicion, etiquetas, escala, listaNotas, tonica, false, false,
                                    true);
    else
        vista.mostrarPosicionArpegio(todas, posicion, etiquetas, arpegio, nullptr, listaNotas, tonica, false,
                                     false, true);
    // The left edge of the window in the neck's own coordinates, 8 points before the wire that
    // opens it: half of the 16 that anchoTrastes adds. For verDesde = 3 that is 8 points before
    // wire 2.
    const double x0 = figura.verDesde == 0 ? 0 : vista.obtenerCoordenadaTraste(figura.verDesde - 1) - 8;
    vista.setContentOffset(QPointF(std::max(0.0, x0), vista.contentOffset().y()), false);
    // Time is moved on by hand between showing the notes and rendering them, so the picture takes
    // the view after its animations and not at their first step.
    reloj_->avanzar(1500, 16);

    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // From here the painter works in the view's points, with the view centred across the image, so
    // the marks below can use the view's coordinates directly.
    p.translate((imagen.width() - tamano.width() * e) / 2, 0);
    p.scale(e, e);
    // The cast makes this QWidget's own render. DrawChildren without the window background flag
    // keeps the image transparent around the neck.
    static_cast<QWidget&>(vista).render(&p, QPoint(), QRegion(), QWidget::DrawChildren);

    const double r = vista.radius();
    // Centre of a note as it appears in the rendered view: the neck coordinates of its fret and
    // string, mapped through the scroll offset set above. It must not be used before that offset
    // is final.
    const auto punto = [&](const Punto& q) {
        return vista.mapearAWidget(QPointF(vista.obtenerCoordenadaCentroTraste(q.traste),
                                           vista.obtenerCoordenadaCentroCuerda(q.cuerda)));
    };
    // Marks are sized by the note radius r, so they keep their proportions whatever the neck's
    // size.
    QPen pluma(kColorMarca, std::max(2.0, r * 0.16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pluma);
    p.setBrush(Qt::NoBrush);
    for (int c = 0; c < 6 && !figura.resaltar.empty(); ++c)
        for (int t = figura.posicionDesde; t <= figura.posicionHasta; ++t) {
            // A negative note means the position has none at that place. The interval is counted
            // up from the root: with the root A (9) and a C (0), (0 - 9 + 12) % 12 = 3, so
            // resaltar with a 3 rings it as the b3.
            const int n = notas.posicion.nota(c, t);
            if (n >= 0 && std::count(figura.resaltar.begin(), figura.resaltar.end(), (n - tonica + 12) % 12))
                p.drawEllipse(punto({c, t}), r * 1.3, r * 1.3);
        }
    const QFont fuente = fuenteSimbolo(r * 1.1);
    p.setFont(fuente);
    const auto texto = [&](QPointF centro, const QString& t) {
        p.drawText(QRectF(centro.x() - 2 * r, centro.y() - r, 4 * r, 2 * r), Qt::AlignCenter, t);
    };
    for (const Marca& m : figura.marcas) {
        // Set again for each mark, because some kinds change the pen before they finish.
        p.setPen(pluma);
        p.setBrush(Qt::NoBrush);
        if (m.tipo == QLatin1String("ligado") || m.tipo == QLatin1String("deslizar")) {
            // Both kinds join the first two points of the mark, in the order given.
            const QPointF a = punto(m.puntos[0]), b = punto(m.puntos[1]);
            if (m.tipo == QLatin1String("ligado")) {
                QPainterPath arco(QPointF(a.x(), a.y() - r * 1.2));
                // A quadratic curve rises only halfway to its control point: between notes on one
                // string the arc starts at 1.2 r above them and peaks at 2.2 r. The letter,
                // centred at 3.2 r, therefore sits just above it.
                arco.quadTo(QPointF((a.x() + b.x()) / 2, a.y() - r * 3.2), QPointF(b.x(), b.y() - r * 1.2));
                p.drawPath(arco);
                texto(QPointF((a.x() + b.x()) / 2, a.y() - r * 3.2), m.texto);
            } else {
                // A slide: a line rising from the first note to the second, arrowed at the second.
                const QPointF desde(a.x() + r * 1.2, a.y() + r * 0.5),
                    hasta(b.x() - r * 1.2, b.y() - r * 0.5);
                p.drawLine(desde, hasta);
                // d is the unit vector along the slide and n its normal; each stroke of the
                // arrowhead goes 0.7 r back and 0.45 r to one side. The two ends must differ, as
                // their distance is the divisor.
                const QPointF d = (hasta - desde) / std::hypot((hasta - desde).x(), (hasta - desde).y());
                const QPointF n(-d.y(), d.x());
                p.drawLine(hasta, hasta - d * r * 0.7 + n * r * 0.45);
                p.drawLine(hasta, hasta - d * r * 0.7 - n * r * 0.45);
            }
        } else if (m.tipo == QLatin1String("unir")) {
            const QPointF a = punto(m.puntos[0]), b = punto(m.puntos[1]);
            const QPointF d = (b - a) / std::hypot((b - a).x(), (b - a).y());
            QPen discontinua = pluma;
            discontinua.setStyle(Qt::DashLine);
            p.setPen(discontinua);
            // Shortened by 1.15 r at both ends, so the dashes stop just outside the two notes.
            p.drawLine(a + d * r * 1.15, b - d * r * 1.15);
        } else if (m.tipo == QLatin1String("bending")) {
            // Pushed across the neck toward the bass strings; the text says by how much.
            const QPointF a = punto(m.puntos[0]);
            // The gap between neighbouring strings, measured in the neck's coordinates. The arrow
            // ends 1.6 gaps from the note, so it clearly crosses the next string.
            const double paso =
                vista.obtenerCoordenadaCentroCuerda(1) - vista.obtenerCoordenadaCentroCuerda(0);
            const QPointF fin(a.x() + r * 0.6, a.y() + paso * 1.6);
            QPainterPath curva(QPointF(a.x() + r * 1.1, a.y() + r * 0.3));
            curva.quadTo(QPointF(a.x() + r * 2.4, a.y() + paso * 0.6), fin);
            p.drawPath(curva);
            p.drawLine(fin, fin + QPointF(r * 0.75, -r * 0.2));
            p.drawLine(fin, fin + QPointF(0.1 * r, -r * 0.75));
            p.setPen(kColorMarca);
            texto(QPointF(a.x() + r * 2.8, a.y() + paso * 1.3), m.texto);
        } else if (m.tipo == QLatin1String("vibrato")) {
            const QPointF a = punto(m.puntos[0]);
            QPainterPath onda(QPointF(a.x() - r * 2, a.y() - r * 2));
            // Eight arcs of half a radius each run from 2 r left of the note to 2 r right. Their
            // control points alternate between 2.7 r and 1.3 r above it, which makes the line
            // swing around 2 r.
            for (int i = 0; i < 8; ++i) {
                const double x = a.x() - r * 2 + (i + 0.5) * r * 0.5;
                onda.quadTo(QPointF(x, a.y() - r * (i % 2 ? 1.3 : 2.7)),
                            QPointF(x + r * 0.25, a.y() - r * 2));
            }
            p.drawPath(onda);
        } else if (m.tipo == QLatin1String("tapping")) {
            const QPointF a = punto(m.puntos[0]);
            p.drawEllipse(a, r * 1.35, r * 1.35);
            p.setPen(kColorMarca);
            texto(QPointF(a.x(), a.y() - r * 2.4), QStringLiteral("T"));
        } else if (m.tipo == QLatin1String("apagar")) {
            // Measured from the left edge of the window, not from the nut, so the crosses stay
            // visible when the picture starts higher up the neck. With verDesde = 0 they stand at
            // the nut.
            const double x = x0 + r * 1.4;
            for (int c : m.cuerdas) {
                const QPointF a = vista.mapearAWidget(QPointF(x, vista.obtenerCoordenadaCentroCuerda(c)));
                p.drawLine(a + QPointF(-r * 0.5, -r * 0.5), a + QPointF(r * 0.5, r * 0.5));
                p.drawLine(a + QPointF(-r * 0.5, r * 0.5), a + QPointF(r * 0.5, -r * 0.5));
            }
        } else if (m.tipo == QLatin1String("pua")) {
            // Strict alternation, down first: the bracket of a downstroke, the V of an upstroke.
            for (std::size_t i = 0; i < m.puntos.size(); ++i) {
                // The stroke depends on the note's place in the list, so the points must be
                // written in playing order: the first and third get a downstroke, the second and
                // fourth an upstroke.
                const QPointF a = punto(m.puntos[i]) - QPointF(0, r * 2.2);
                if (i % 2 == 0) {
                    p.drawLine(a + QPointF(-r * 0.55, r * 0.5), a + QPointF(-r * 0.55, -r * 0.45));
                    p.drawLine(a + QPointF(-r * 0.55, -r * 0.45), a + QPointF(r * 0.55, -r * 0.45));
                    p.drawLine(a + QPointF(r * 0.55, -r * 0.45), a + QPointF(r * 0.55, r * 0.5));
                } else {
                    p.drawLine(a + QPointF(-r * 0.5, -r * 0.5), a + QPointF(0, r * 0.5));
                    p.drawLine(a + QPointF(0, r * 0.5), a + QPointF(r * 0.5, -r * 0.5));
                }
            }
        }
    }
}

// Two passes: the first finds every chord type and checks every voicing, so a type that is missing
// ends the method before anything is drawn; the second builds the charts. The grid is then fitted
// to the image.
void PintorFiguras::pintarDiagramas(QImage& imagen, const Figura& figura, double escala, bool claro) {
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    const auto& notas = catalogo_.notas();
    const auto listaNotas = modelo::NotaNatural::listaDeNotas(notas);
    std::vector<guitarra::RegistroPosicionAcorde> registros;
    std::vector<std::unique_ptr<vistas::DiagramaPosicionAcordeView>> vistasDiagrama;
    QSize celda;
    for (const Acorde& a : figura.acordesFigura) {
        auto tipo = catalogo_.acorde(a.intervalos);
        if (!tipo) {
            error_ = QStringLiteral("line %1: no stored chord type for %2").arg(figura.linea).arg(a.simbolo);
            return;
        }
        tipo->obtenerNotasAcorde(a.tonica, listaNotas, figura.sostenido);
        registros.push_back(registroAcorde(a));
    }
    // The views receive the addresses of elements of registros, so the vector must be complete
    // before the first one is taken: a later push_back could move them.
    for (std::size_t i = 0; i < registros.size(); ++i) {
        const Acorde& a = figura.acordesFigura[i];
        auto tipo = catalogo_.acorde(a.intervalos);
        // Repeated right before the chart is built. A and D have the same intervals, and if the
        // catalogue gives both the same object, it would still hold the last root of the first
        // pass.
        tipo->obtenerNotasAcorde(a.tonica, listaNotas, figura.sostenido);
        auto v = std::make_unique<vistas::DiagramaPosicionAcordeView>();
        v->initDiagramaPosicion(&registros[i], 6, notas[static_cast<std::size_t>(a.tonica)], notas,
                                figura.sostenido, vistas::modoNotas, tipo, guitarra_, 0, false, false);
        // The cell grows to the largest chart, so the grid is even and smaller charts are centred
        // in it.
        celda = celda.expandedTo(v->sizeHint());
        vistasDiagrama.push_back(std::move(v));
    }
    const double textoAlto = 34, hueco = 14, margen = 8;
    const double anchoCelda = celda.width() + 2 * margen;
    const double altoCelda = celda.height() + 2 * margen;
    const int n = static_cast<int>(vistasDiagrama.size());
    // More than five charts go on two rows, so each stays large enough to read.
    const int columnas = n <= 5 ? n : (n + 1) / 2;
    // Rounded up: 6 charts make 3 columns and 2 rows, 7 make 4 columns and (7 + 3) / 4 = 2 rows.
    const int filas = (n + columnas - 1) / columnas;
    const double anchoTotal = columnas * anchoCelda + (columnas - 1) * hueco;
    const double altoTotal = filas * (textoAlto + altoCelda) + (filas - 1) * hueco;
    // The tightest of the width, the height and a ceiling, which keeps a lone chart from filling
    // the whole image: at 4 pixels per point it grows to 6.4 at most.
    const double e = std::min({imagen.width() / anchoTotal, imagen.height() / altoTotal, escala * 1.6});
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((imagen.width() - anchoTotal * e) / 2, (imagen.height() - altoTotal * e) / 2);
    p.scale(e, e);
    for (int i = 0; i < n; ++i) {
        const int fila = i / columnas;
        const int enFila = std::min(columnas, n - fila * columnas);
        // A shorter last row is centred. With 7 charts in 4 columns the second row has 3, so it
        // moves right by half a cell and half a gap.
        const double x = (anchoTotal - (enFila * anchoCelda + (enFila - 1) * hueco)) / 2 +
                         (i % columnas) * (anchoCelda + hueco);
        const double y = fila * (textoAlto + altoCelda + hueco);
        p.setPen(claro ? kColorTextoOscuro : QColor(Qt::white));
        p.setFont(fuenteSimbolo(24));
        p.drawText(QRectF(x, y, anchoCelda, textoAlto), Qt::AlignHCenter | Qt::AlignTop,
                   figura.acordesFigura[static_cast<std::size_t>(i)].simbolo);
        dibujarTarjeta(p, QRectF(x, y + textoAlto, anchoCelda, altoCelda), claro);
        auto& v = *vistasDiagrama[static_cast<std::size_t>(i)];
        v.resize(v.sizeHint());
        const QSize t = v.sizeHint();
        p.save();
        p.translate(x + (anchoCelda - t.width()) / 2, y + textoAlto + (altoCelda - t.height()) / 2);
        // An empty region renders the whole chart; the translation has already centred it in its
        // card.
        v.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.restore();
    }
}

void PintorFiguras::pintarPentagrama(QImage& imagen, const Figura& figura, double escala, bool claro) {
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    // Only stored scales are accepted here. Unlike the fretboard, the staff does not fall back to
    // a chord type.
    auto tipo = catalogo_.escala(figura.intervalos);
    if (!tipo) {
        error_ = QStringLiteral("line %1: no stored scale has these degrees").arg(figura.linea);
        return;
    }
    const auto& notas = catalogo_.notas();
    // The root is used as an index into the catalogue's notes, so it must already be a pitch class
    // and not the -1 of an unset figure.
    tipo->obtenerNotasEscala(*notas[static_cast<std::size_t>(figura.tonica)], notas, figura.sostenido);
    vistas::PentagramaEscalaView v;
    v.setManagedObjectContext(&catalogo_.contexto());
    v.resize(700, 170);
    v.initPentagrama(tipo, notas[static_cast<std::size_t>(figura.tonica)], notas, figura.sostenido, 1);
    v.show();
    // Only the staff: the scale's name above it and its other names beside it are in one language.
    const double ancho = std::min(700.0, v.anchoPentagrama() + 40);
    // The part of the view that is kept, from y = 40 to 165 of its 170. With the card's margin of
    // 12 all round, the height to fit is 125 + 24 = 149.
    const QRectF fuente(0, 40, ancho, 125);
    const double margen = 12;
    const QSizeF total(fuente.width() + 2 * margen, fuente.height() + 2 * margen);
    const double e = std::min({imagen.width() / total.width(), imagen.height() / total.height(), escala * 2});
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((imagen.width() - total.width() * e) / 2, (imagen.height() - total.height() * e) / 2);
    p.scale(e, e);
    dibujarTarjeta(p, QRectF(QPointF(), total), claro);
    p.translate(margen, margen);
    // The top left of the region lands on the painter's origin, so the strip above y = 40 leaves
    // no gap inside the card.
    v.render(&p, QPoint(), QRegion(fuente.toRect()).translated(0, 0), QWidget::DrawChildren);
}

// One staff per chord under its symbol. Types are looked up while drawing, so when one is missing
// the chords before it are already in the image and error_ tells the caller to drop it.
void PintorFiguras::pintarAcordes(QImage& imagen, const Figura& figura, double escala, bool claro) {
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    const auto& notas = catalogo_.notas();
    const int n = static_cast<int>(figura.acordesFigura.size());
    // The staff without the chord's name and quality written above it, which are in one language.
    const QSizeF celda(230, 150);
    const QRect recorte(0, 48, 230, 102);
    const double textoAlto = 34, hueco = 14;
    // Up to three chords share a row; 4 make two rows of two and 5 a row of three and one of two,
    // the shorter row starting at the left.
    const int columnas = n <= 3 ? n : (n + 1) / 2;
    const int filas = (n + columnas - 1) / columnas;
    const QSizeF total(columnas * celda.width() + (columnas - 1) * hueco,
                       filas * (textoAlto + recorte.height()) + (filas - 1) * hueco);
    // Three chords measure 3 * 230 + 2 * 14 = 718 by 34 + 102 = 136. In an image of 1948 x 480
    // pixels the width decides, with 2.71 against 3.53.
    const double e = std::min({imagen.width() / total.width(), imagen.height() / total.height(), escala * 2});
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate((imagen.width() - total.width() * e) / 2, (imagen.height() - total.height() * e) / 2);
    p.scale(e, e);
    for (int i = 0; i < n; ++i) {
        const Acorde& a = figura.acordesFigura[static_cast<std::size_t>(i)];
        auto tipo = catalogo_.acorde(a.intervalos);
        if (!tipo) {
            error_ = QStringLiteral("line %1: no stored chord type for %2").arg(figura.linea).arg(a.simbolo);
            return;
        }
        tipo->obtenerNotasAcorde(*notas[static_cast<std::size_t>(a.tonica)], notas, figura.sostenido);
        vistas::PentagramaView v;
        // The view has its full height of 150, and `recorte` then takes the lower 102, from y = 48
        // down.
        v.resize(celda.toSize());
        v.initPentagrama(tipo, notas[static_cast<std::size_t>(a.tonica)], notas, figura.sostenido);
        v.show();
        const double x = (i % columnas) * (celda.width() + hueco);
        const double y = (i / columnas) * (textoAlto + recorte.height() + hueco);
        p.setPen(claro ? kColorTextoOscuro : QColor(Qt::white));
        p.setFont(fuenteSimbolo(24));
        p.drawText(QRectF(x, y, celda.width(), textoAlto), Qt::AlignHCenter | Qt::AlignTop, a.simbolo);
        dibujarTarjeta(p, QRectF(QPointF(x, y + textoAlto), recorte.size()), claro);
        p.save();
        p.translate(x, y + textoAlto);
        v.render(&p, QPoint(), QRegion(recorte), QWidget::DrawChildren);
        p.restore();
    }
}

// Works in image pixels with its measures taken mostly as shares of the width and height, so it
// needs no scale and sets no error. Any guitarra other than "electrica" is drawn as the acoustic
// one.
void PintorFiguras::pintarAjuste(QImage& imagen, const Figura& figura, double, bool claro) {
    // The neck seen from the side: frets on a slightly bowed fingerboard, a string from the nut to the
    // saddle and the gap measured at the 12th fret; the electric guitar adds its staggered saddles and
    // a pickup, the acoustic one its sound hole.
    const bool electrica = figura.guitarra == QLatin1String("electrica");
    const QColor tinta = claro ? kColorTextoOscuro : QColor(230, 230, 235);
    const double w = imagen.width(), h = imagen.height();
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    const double x0 = w * 0.06, x1 = w * 0.80, yBase = h * 0.62;
    // Pixels per millimetre along the string, for a scale length of 650 mm between nut and saddle.
    // Heights do not use it: they are exaggerated shares of h, or the action could not be seen.
    const double escalaMm = (x1 - x0) / 650.0;
    // Equal temperament: fret n lies at 650 * (1 - 2^(-n/12)) mm, which puts fret 12 at 325, half
    // the string.
    const auto posicionTraste = [&](int n) { return x0 + escalaMm * 650.0 * (1 - std::pow(2.0, -n / 12.0)); };
    // The body, from where the neck joins it to past the bridge: a spruce top or a painted solid body.
    p.setPen(Qt::NoPen);
    p.setBrush(electrica ? QColor(130, 28, 32) : QColor(205, 170, 115));
    p.drawRoundedRect(QRectF(posicionTraste(electrica ? 16 : 14), yBase - h * 0.01,
                             x1 + w * 0.16 - posicionTraste(electrica ? 16 : 14), h * 0.17),
                      h * 0.03, h * 0.03);
    // The fingerboard ends just past its last fret, 22 or 20, so this count has to agree with the
    // loop that draws the frets.
    const double xFinDiapason = posicionTraste(electrica ? 22 : 20) + w * 0.01;
    QPainterPath diapason(QPointF(x0, yBase));
    // The control point is 0.02 h down, so the curve dips half of that, 0.01 h, at its middle.
    diapason.quadTo(QPointF((x0 + xFinDiapason) / 2, yBase + h * 0.02), QPointF(xFinDiapason, yBase));
    diapason.lineTo(xFinDiapason, yBase + h * 0.08);
    diapason.lineTo(x0, yBase + h * 0.08);
    diapason.closeSubpath();
    p.setBrush(QColor(92, 58, 38));
    p.drawPath(diapason);
    p.setPen(QPen(QColor(200, 200, 205), std::max(2.0, h * 0.008)));
    for (int n = 1; n <= (electrica ? 22 : 20); ++n) {
        const double x = posicionTraste(n);
        const double t = (x - x0) / (x1 - x0);
        // A parabola that is 0 at the nut and the saddle and 0.01 h at t = 0.5, where fret 12 is.
        // Each fret stands 0.022 h above it.
        const double y = yBase + h * 0.02 * 4 * t * (1 - t) * 0.5;
        p.drawLine(QPointF(x, y), QPointF(x, y - h * 0.022));
    }
    // Nut and saddle.
    const double yCuerdaCejuela = yBase - h * 0.035;
    const double xPuente = x0 + escalaMm * 650.0;
    const double yCuerdaPuente = yBase - h * (electrica ? 0.12 : 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 230, 215));
    p.drawRect(QRectF(x0 - w * 0.012, yCuerdaCejuela, w * 0.012, yBase + h * 0.08 - yCuerdaCejuela));
    p.setBrush(electrica ? QColor(150, 150, 158) : QColor(60, 38, 28));
    p.drawRect(QRectF(x1 - w * 0.03, yBase - h * 0.03, w * 0.07, h * 0.03));
    p.setBrush(QColor(220, 220, 225));
    if (electrica) {
        // The saddles are 0.012 w wide but only 0.006 w apart, so they overlap as they do when
        // seen from the side.
        for (int i = 0; i < 6; ++i)
            p.drawRoundedRect(QRectF(xPuente - w * 0.012 + i * w * 0.006, yCuerdaPuente - h * 0.005 + 0,
                                     w * 0.012, yBase - 0.02 * h - yCuerdaPuente + h * 0.005),
                              2, 2);
        p.setBrush(QColor(30, 30, 34));
        p.drawRoundedRect(QRectF(x1 - w * 0.10, yBase - h * 0.05, w * 0.07, h * 0.05), 4, 4);
    } else {
        p.drawRect(QRectF(xPuente - w * 0.006, yCuerdaPuente, w * 0.012, yBase - 0.02 * h - yCuerdaPuente));
        p.setPen(QPen(tinta, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(xFinDiapason + (x1 - xFinDiapason) * 0.4, yBase + h * 0.05), w * 0.045,
                      h * 0.03);
    }
    p.setPen(QPen(QColor(210, 190, 140), std::max(2.0, h * 0.006)));
    p.drawLine(QPointF(x0, yCuerdaCejuela), QPointF(xPuente, yCuerdaPuente));
    // The action: the gap between the top of the 12th fret and the string.
    const double x12 = posicionTraste(12);
    // The string is straight, so its height at fret 12 is the mean of its two ends: 0.0775 h above
    // yBase on the electric guitar and 0.0975 h on the acoustic.
    const double yCuerda12 = yCuerdaCejuela + (yCuerdaPuente - yCuerdaCejuela) * (x12 - x0) / (xPuente - x0);
    // Repeats the fret loop's numbers at t = 0.5, so a change there has to be made here too. The
    // top is 0.012 h above yBase, which leaves a gap of 0.0655 h or 0.0855 h.
    const double yTraste12 = yBase + h * 0.01 - h * 0.022;
    p.setPen(QPen(kColorMarca, std::max(2.0, h * 0.006)));
    // Two arrows point at the gap from outside, one down to the string and one up to the fret, and
    // leave the gap itself clear.
    p.drawLine(QPointF(x12, yCuerda12 - h * 0.015), QPointF(x12, yCuerda12 - h * 0.17));
    p.drawLine(QPointF(x12, yTraste12 + h * 0.01), QPointF(x12, yTraste12 + h * 0.20));
    p.drawLine(QPointF(x12 - w * 0.02, yCuerda12 - h * 0.03), QPointF(x12, yCuerda12 - h * 0.005));
    p.drawLine(QPointF(x12 + w * 0.02, yCuerda12 - h * 0.03), QPointF(x12, yCuerda12 - h * 0.005));
    p.drawLine(QPointF(x12 - w * 0.02, yTraste12 + h * 0.035), QPointF(x12, yTraste12 + h * 0.01));
    p.drawLine(QPointF(x12 + w * 0.02, yTraste12 + h * 0.035), QPointF(x12, yTraste12 + h * 0.01));
    p.setFont(fuenteSimbolo(h * 0.07));
    // The figure is fixed text for each kind of guitar and is not worked out from the drawing.
    p.drawText(QRectF(x12 - w * 0.2, yCuerda12 - h * 0.30, w * 0.4, h * 0.11), Qt::AlignCenter,
               electrica ? QStringLiteral("≈ 2 mm") : QStringLiteral("≈ 2.5 mm"));
    p.setPen(tinta);
    p.setFont(fuenteSimbolo(h * 0.05));
    // The fret number starts at 0.21 h below yBase, just under the lower arrow, whose shaft ends
    // at 0.188 h.
    p.drawText(QRectF(x12 - w * 0.1, yBase + h * 0.21, w * 0.2, h * 0.08), Qt::AlignCenter,
               QStringLiteral("12"));
}

}  // namespace contenidoLecciones
