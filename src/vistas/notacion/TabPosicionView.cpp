/*
 * Turns a position and a spelling into a list of ready pictures with their places, from which the
 * widget paints itself. construir stores the inputs and calls disponer, which chooses one or two
 * strips, fixes the sizes, gets the notes' places from GeometriaTab and adds the layers.
 * resizeEvent calls disponer again on the stored inputs when the box becomes too low or has room
 * again. altoPara makes the same choices without drawing, so the two must change together.
 */
#include "vistas/notacion/TabPosicionView.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>

#include "guitarra/Dudavura.h"
#include "modelo/Notas.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/notacion/ContextoImagen.h"
#include "vistas/notacion/EstiloTab.h"

namespace vistas {

using guitarra::PatronCuerdasTrastes;
using namespace estiloTab;

namespace {

enum Barras { kIzquierda = 1, kDerecha = 2 };

// The strips of a grid are rebuilt on every reload and share a handful of looks: each background,
// band and label is drawn once per look and screen scale.
QPixmap enCache(const QString& clave, const std::function<QPixmap()>& dibujar) {
    static QHash<QString, QPixmap> cache;
    // The scale is part of the key, so a screen of another scale gets pictures of its own instead
    // of stretched ones.
    const QString k = clave + QLatin1Char('@') + QString::number(ui::Dispositivo::actual().escala);
    if (auto it = cache.constFind(k); it != cache.constEnd())
        return *it;
    if (cache.size() > 500)
        cache.clear();
    return *cache.insert(k, dibujar());
}

QPixmap dibujarFondo(double W, double H, int M, int barras) {
    ContextoImagen ci(QSizeF(W, GeometriaTab::altoEstribo(H)), false);
    QPainter& p = ci.pintor();
    const int paso = GeometriaTab::pasoLineas(H);
    p.setPen(QPen(kColorLinea, kGrosorLinea));
    for (int i = 0; i < M; ++i)
        p.drawLine(QPointF(0, 1 + i * paso), QPointF(W, 1 + i * paso));
    if (M > 0) {
        p.setPen(QPen(kColorLinea, kAnchoBarra * H, Qt::SolidLine, Qt::FlatCap));
        // Six strings have five gaps, so the bars end on the last line, at 1 + 5 * paso; the flat
        // cap keeps them from running past it.
        const double y1 = 1 + paso * (M - 1);
        if (barras & kIzquierda)
            p.drawLine(QPointF(2 * H, 1), QPointF(2 * H, y1));
        if (barras & kDerecha)
            p.drawLine(QPointF(W - 2 * H, 1), QPointF(W - 2 * H, y1));
    }
    return ci.terminar();
}

QPixmap fondo(double W, double H, int M, int barras) {
    return enCache(QStringLiteral("fondo|%1|%2|%3|%4").arg(W).arg(H).arg(M).arg(barras),
                   [&] { return dibujarFondo(W, H, M, barras); });
}

QPixmap seleccion(double W, double H, int M) {
    return enCache(QStringLiteral("seleccion|%1|%2|%3").arg(W).arg(H).arg(M), [&] {
        ContextoImagen ci(QSizeF(W, GeometriaTab::altoEstribo(H)), false);
        ci.pintor().fillRect(QRectF(0, 0, W, H * (kPasoCuerdas * M - kPasoCuerdas)), kFondoSeleccionado);
        return ci.terminar();
    });
}

// The widths the one-strip test reads, measured once per text: a request on a phone asks it of
// every position it shows, a strip again of its own, and shaping a text costs far more than the
// test. The faces are fixed once the application has loaded them, and sized in pixels.
double anchoNumero(int traste) {
    static const std::array<double, PatronCuerdasTrastes::kTrastes> anchos = [] {
        std::array<double, PatronCuerdasTrastes::kTrastes> a{};
        const QFontMetricsF fm(ui::Fuentes::fuente(kFuente, kTamanoNumero));
        for (int i = 0; i < PatronCuerdasTrastes::kTrastes; ++i)
            a[static_cast<std::size_t>(i)] = fm.horizontalAdvance(QString::number(i));
        return a;
    }();
    return traste >= 0 && traste < PatronCuerdasTrastes::kTrastes ? anchos[static_cast<std::size_t>(traste)]
                                                                  : 0;
}

double anchoEtiqueta(const QString& t) {
    static QHash<QString, double> anchos;
    if (auto it = anchos.constFind(t); it != anchos.constEnd())
        return *it;
    if (anchos.size() > 2000)
        anchos.clear();
    static const QFontMetricsF fm(ui::Fuentes::fuente(kFuente, kTamanoEtiqueta));
    return *anchos.insert(t, fm.horizontalAdvance(t));
}

QPixmap texto(double ancho, const QString& t) {
    // The text is joined on after arg has run, so a percent sign in it is not taken for a
    // placeholder. The width is in the key because names and intervals each have their own.
    return enCache(QStringLiteral("texto|%1|").arg(ancho) + t, [&] {
        ContextoImagen ci(QSizeF(ancho, kAltoEtiqueta));
        ContextoImagen::dibujarTexto(ci.pintor(), QRectF(1, 1, ancho, kAltoEtiqueta), t,
                                     ui::Fuentes::fuente(kFuente, kTamanoEtiqueta), kColorTexto);
        return ci.terminar();
    });
}

}  // namespace

TabPosicionView::TabPosicionView(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TranslucentBackground);
}

// The spelling's references need to last only through this call, while a later resize lays out
// again, so the texts are copied into guardado_. The store of fret pictures is kept by address and
// must outlive the view.
void TabPosicionView::construir(Entrada e, const Deletreo* deletreo, Fijas& fijas) {
    tonica_ = std::move(e.tonica);
    guitarra_ = std::move(e.dudavura);
    posicion_ = std::move(e.posicion);
    guardado_ = Guardado{e.modo, e.ancho, e.arpegio, &fijas, deletreo != nullptr, 0, {}, {}, {}};
    if (deletreo) {
        guardado_.notasTipo = deletreo->notasTipo;
        guardado_.nombres = deletreo->nombres;
        guardado_.simbolos = deletreo->simbolos;
        guardado_.intervalos = deletreo->intervalos;
    }
    // Both are reset before the layout: disponer hides the bands by seleccionado_, and
    // altoDispuesto_ must match the 0 passed to it, or the next resize would compare with an old
    // height.
    seleccionado_ = false;
    altoDispuesto_ = 0;
    disponer(0);
    updateGeometry();
    update();
}

QString TabPosicionView::Rotulos::etiqueta(int nota) const {
    const int i = indice(nota);
    // The three tables are set together, so testing nombres covers them all. An index outside 0 to
    // 11 gives an empty label instead of a read past the tables.
    if (!nombres || i < 0 || i >= 12)
        return QString();
    const auto u = static_cast<std::size_t>(i);
    return QString::fromStdString(enIntervalos ? (*intervalos)[u] : (*nombres)[u] + (*simbolos)[u]);
}

int TabPosicionView::Rotulos::indice(int nota) const {
    return enIntervalos ? modelo::NotaNatural::intervalo(nota, raiz) : nota;
}

bool TabPosicionView::dosLineasPara(bool arpegio, int notasTipo, int cuerdas,
                                    const PatronCuerdasTrastes* posicion, double ancho,
                                    const Rotulos& rotulos) {
    // A long scale may take a second strip on a phone, but a position is read as one run: it stays
    // on one strip wherever its notes fit there side by side, and goes on to the second only where
    // the step would make neighbouring numbers or labels touch.
    const bool telefono = !ui::Dispositivo::actual().esTableta();
    // The order counts: the position is tested before it is dereferenced, and the measuring of
    // labels, the costly part, runs only when the other tests leave two strips possible.
    return !arpegio && GeometriaTab::usaDosLineas(telefono, notasTipo, cuerdas) && posicion &&
           !cabeEnUnaLinea(*posicion, cuerdas, ancho, [&](int nota) { return rotulos.etiqueta(nota); });
}

// Sums the drop to the first strip, one whole strip more when there are two, the drop to the
// labels, the gaps between strings (5 for 6 strings) and the labels' height.
double TabPosicionView::alturaEstribos(double H, double D, bool dosLineas, int cuerdas) {
    return GeometriaTab::bajada(H, D) + (dosLineas ? GeometriaTab::altoEstribo(H) : 0) + kBajadaEtiqueta * H +
           kPasoCuerdas * H * (cuerdas - 1) + kAltoEtiqueta;
}

double TabPosicionView::altoPara(const Entrada& e, const Deletreo* deletreo) {
    const bool telefono = !ui::Dispositivo::actual().esTableta();
    const int M = std::clamp(e.dudavura ? e.dudavura->numeroCuerdas() : 0, 0, PatronCuerdasTrastes::kCuerdas);
    const Rotulos r{e.modo == 3, e.tonica ? modelo::NotaNatural::intervalo(e.tonica->identificador(), 0) : 0,
                    deletreo ? &deletreo->nombres : nullptr, deletreo ? &deletreo->simbolos : nullptr,
                    deletreo ? &deletreo->intervalos : nullptr};
    // The width is cut to whole points as in disponer: 320.7 counts as 320, and a negative width
    // as 0.
    const double W = std::max(0, static_cast<int>(e.ancho));
    const bool dos = dosLineasPara(e.arpegio, deletreo ? deletreo->notasTipo : 0, M, e.posicion.get(), W, r);
    return std::ceil(
        alturaEstribos(telefono ? kHTelefono : kHTableta, telefono ? kDTelefono : kDTableta, dos, M));
}

void TabPosicionView::disponer(double altoMaximo) {
    const Guardado& e = guardado_;
    const Guardado* deletreo = e.conDeletreo ? &e : nullptr;
    Fijas& fijas = *e.fijas;
    capas_.vaciar();
    notas_.clear();
    const bool telefono = !ui::Dispositivo::actual().esTableta();
    double H = telefono ? kHTelefono : kHTableta;
    double D = telefono ? kDTelefono : kDTableta;
    const int M = std::clamp(guitarra_ ? guitarra_->numeroCuerdas() : 0, 0, PatronCuerdasTrastes::kCuerdas);
    const double W = std::max(0, static_cast<int>(e.ancho));
    longitud_ = static_cast<int>(W);
    const bool intervalos = e.modo == 3;
    // A note's label (empty without a spelling) and the slot of its picture: pitch class or interval.
    const Rotulos rotulos{intervalos,
                          tonica_ ? modelo::NotaNatural::intervalo(tonica_->identificador(), 0) : 0,
                          deletreo ? &deletreo->nombres : nullptr, deletreo ? &deletreo->simbolos : nullptr,
                          deletreo ? &deletreo->intervalos : nullptr};
    auto indice = [&](int nota) { return rotulos.indice(nota); };
    auto etiqueta = [&](int nota) { return rotulos.etiqueta(nota); };
    dosLineas_ = dosLineasPara(e.arpegio, deletreo ? deletreo->notasTipo : 0, M, posicion_.get(), W, rotulos);

    const double escala = ui::Dispositivo::actual().escala;
    // The stored scale starts at -1, so the first strip of a class draws the numbers and later
    // ones reuse them until the scale changes.
    if (fijas.escala != escala) {
        fijas.escala = escala;
        const QFont f = ui::Fuentes::fuente(kFuente, kTamanoNumero);
        for (int i = 0; i < PatronCuerdasTrastes::kTrastes; ++i) {
            ContextoImagen ci(QSizeF(kAnchoNumero, kAltoNumero));
            ContextoImagen::dibujarTexto(ci.pintor(), QRectF(1, 1, kAnchoNumero, kAltoNumero),
                                         QString::number(i), f, kColorTexto);
            fijas.numeros[static_cast<std::size_t>(i)] = ci.terminar();
        }
    }

    auto altura = [&](double h, double d) { return alturaEstribos(h, d, dosLineas_, M); };
    // The full height is recorded before any shrinking. sizeHint and resizeEvent measure against
    // it, so a strip drawn small can grow back when its box does.
    alto_ = altura(H, D);
    // A box lower than the strip gets it drawn smaller, down to a phone's size: the lines closer and
    // the fret numbers' offset following them, the type keeping its size.
    while (altoMaximo > 0 && H > kHTelefono && altura(H, D) > altoMaximo) {
        // Each pass takes 0.01 off H but stops at kHTelefono, so the loop ends even if the box is
        // lower still. D moves in proportion: with H halfway between its two sizes, D is halfway
        // between its own.
        H = std::max(kHTelefono, H - 0.01);
        D = kDTableta + (kDTelefono - kDTableta) * (kHTableta - H) / (kHTableta - kHTelefono);
    }
    const double Z = GeometriaTab::bajada(H, D);
    const double T = GeometriaTab::altoEstribo(H);
    const QPixmap sel = seleccion(W, H, M);
    // The hidden flag comes from seleccionado_, so a layout caused by a resize keeps the
    // selection.
    capas_.anadir(QStringLiteral("fondoSeleccionado"), sel, QPointF(0, Z)).oculta = !seleccionado_;
    // The upper strip has only the opening bar and the lower one only the closing bar, so the two
    // read as one run; the lower lies T further down.
    if (dosLineas_) {
        capas_.anadir(QStringLiteral("fondo"), fondo(W, H, M, kIzquierda), QPointF(0, Z), 0);
        capas_.anadir(QStringLiteral("fondoSeleccionado2"), sel, QPointF(0, Z + T)).oculta = !seleccionado_;
        capas_.anadir(QStringLiteral("fondo"), fondo(W, H, M, kDerecha), QPointF(0, Z + T), 1);
    } else {
        capas_.anadir(QStringLiteral("fondo"), fondo(W, H, M, kIzquierda | kDerecha), QPointF(0, Z), 0);
    }

    if (!posicion_ || M == 0)
        return;
    GeometriaTab::Parametros p;
    p.cuerdas = M;
    p.ancho = W;
    p.H = H;
    p.D = D;
    p.margen = e.arpegio ? kMargenArpegio : (telefono ? kMargenTelefono : kMargenTableta);
    p.retrocesoNumero = kRetrocesoNumero;
    // cabeEnUnaLinea subtracts the same kRestaLinea when it tests whether a scale fits on one
    // strip, so a change here has to be made there too.
    p.resta = e.arpegio ? kRestaArpegio : (dosLineas_ ? kRestaDosLineas : kRestaLinea);
    p.dosLineas = dosLineas_;
    p.puedeDoblar = !e.arpegio && telefono;
    p.anchoEtiqueta = intervalos ? kAnchoIntervalo : kAnchoNombre;
    notas_ = GeometriaTab::disponer(*posicion_, p);

    // Label pictures of this strip's own type, drawn once per pitch class or interval it uses.
    std::array<QPixmap, 12> etiquetas;
    std::array<bool, 12> hechas{};
    for (const GeometriaTab::Nota& n : notas_) {
        const int i = indice(n.nota);
        const auto u = static_cast<std::size_t>(i);
        const QString t = etiqueta(n.nota);
        // etiqueta returns text only for a slot from 0 to 11, so this test also guards the array
        // accesses below.
        if (!t.isEmpty()) {
            if (!hechas[u]) {
                etiquetas[u] = texto(p.anchoEtiqueta, t);
                hechas[u] = true;
            }
            capas_
                .anadir(intervalos ? QStringLiteral("intervalo") : QStringLiteral("nota"), etiquetas[u],
                        n.etiqueta, i)
                .texto = t;
        }
        capas_
            .anadir(QStringLiteral("numeroTraste"), fijas.numeros[static_cast<std::size_t>(n.traste)],
                    n.numero, n.traste)
            .texto = QString::number(n.traste);
    }
}

// Compares the step between notes with the widest number or label plus a gap, whichever notes are
// neighbours. With 10 notes and 300 points left after kRestaLinea, the step is 30 unless
// kPasoMaximo is lower; a widest text of 22 then fits if kHuecoEntreNotas is at most 8. A position
// without notes fits, and returning early avoids dividing by zero.
bool TabPosicionView::cabeEnUnaLinea(const PatronCuerdasTrastes& posicion, int cuerdas, double ancho,
                                     const std::function<QString(int nota)>& etiqueta) {
    const int n = GeometriaTab::contarNotas(posicion, cuerdas);
    if (n == 0)
        return true;
    // Each pitch class's label is read once, however many strings carry it.
    std::array<double, 12> porNota;
    // -1 marks a label not measured yet, since 0 is a real width, that of an empty label.
    porNota.fill(-1);
    double mayor = 0;
    for (int s = 0; s < cuerdas; ++s)
        for (int f = 0; f < PatronCuerdasTrastes::kTrastes; ++f)
            if (const int nota = posicion.nota(s, f); nota != -1) {
                double a;
                if (nota >= 0 && nota < 12) {
                    // This n is a reference into porNota and hides the function's note count n,
                    // which the final test uses.
                    double& n = porNota[static_cast<std::size_t>(nota)];
                    if (n < 0)
                        n = anchoEtiqueta(etiqueta(nota));
                    a = n;
                } else {
                    a = anchoEtiqueta(etiqueta(nota));
                }
                mayor = std::max({mayor, anchoNumero(f), a});
            }
    return std::min((ancho - kRestaLinea) / n, kPasoMaximo) >= mayor + kHuecoEntreNotas;
}

// Sets the state given rather than toggling it. Showing or hiding the band layers needs no new
// layout; the member is kept too because the next layout reads it.
void TabPosicionView::conmutadorSeleccion(bool seleccionado) {
    seleccionado_ = seleccionado;
    for (CapaImagen& c : capas_.todas())
        if (c.rol == QLatin1String("fondoSeleccionado") || c.rol == QLatin1String("fondoSeleccionado2"))
            c.oculta = !seleccionado;
    update();
}

bool TabPosicionView::seleccionado() const {
    // The answer comes from the layer, not from the member, so it is false while no band has been
    // laid out.
    const CapaImagen* c = capas_.buscar(QStringLiteral("fondoSeleccionado"));
    return c && !c->oculta;
}

QSize TabPosicionView::sizeHint() const {
    return QSize(longitud_, static_cast<int>(std::ceil(alto_)));
}

void TabPosicionView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // 0 stands for the strip's own height. With alto_ at 80.3, a box of 81 gives 0 and one of 80
    // gives 80, which lays the strip out smaller. Before construir alto_ is 0, so this stays 0 and
    // the return below keeps disponer from running without its Fijas.
    const double disponible = height() > 0 && height() < std::ceil(alto_) ? height() : 0;
    if (disponible == altoDispuesto_)
        return;
    altoDispuesto_ = disponible;
    disponer(disponible);
    update();
}

void TabPosicionView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    capas_.pintar(p);
}

}  // namespace vistas
