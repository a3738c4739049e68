/*
 * Builds the table rows of the section screens and fits their texts to the table's width. Each row
 * function asks the table for a reusable cell, makes one when there is none, and then sets its
 * texts, fonts and frames again, because a reused cell still carries another row's. The order is
 * fixed: etiquetaCelda sets the text and the full-size font, setGeometry the width, and the
 * fitting functions then shrink against that width. Rows do not follow a later change of width by
 * themselves, so ajustarFilasAlAncho reloads the table.
 */
#include "secciones/FilasTablaSeccion.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>

#include <algorithm>
#include <cmath>

#include "modelo/InterfazTipoAcorde.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/EstiloTablasSeccion.h"
#include "vistas/botones/BotonFlechaView.h"
#include "vistas/celdas/CeldaBusquedaView.h"
#include "vistas/celdas/CeldaCategoriaAcordeView.h"
#include "vistas/celdas/CeldaTipoAcordeView.h"

namespace secciones {

namespace e = estiloTablas;

namespace {

QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
}

}  // namespace

ui::TablaView* crearTablaSeccion(QWidget* padre, const char* nombre, ui::TablaViewDataSource* fuente,
                                 ui::TablaViewDelegate* delegado) {
    auto* t = new ui::TablaView(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setColorFondo(Qt::white);
    t->setAlturaFila(e::kAltoFila);
    t->setDataSource(fuente);
    t->setDelegate(delegado);
    return t;
}

// The search covers direct children of the content view only, so a label nested deeper under the
// same name is not picked up. Giving one tag to two texts of a row would make them share a label,
// the second overwriting the first.
QLabel* etiquetaCelda(ui::CeldaTabla* celda, int tag, const QString& texto, const QFont& f) {
    const QString nombre = QStringLiteral("linea%1").arg(tag);
    auto* l = celda->contentView()->findChild<QLabel*>(nombre, Qt::FindDirectChildrenOnly);
    if (!l) {
        l = new QLabel(celda->contentView());
        l->setObjectName(nombre);
        l->setProperty(vistas::CeldaColoreada::kPropiedadTag, tag);
    }
    l->setText(texto);
    l->setFont(f);
    // A row with fewer lines hides the label instead of deleting it, so the next use of the cell
    // can fill it again.
    l->setVisible(!texto.isEmpty());
    return l;
}

// The label needs its final width before this runs. When the text fits, the label's font is left
// alone, so the caller must already have set it to f; otherwise a reused label would keep an
// earlier, smaller size.
void encogerParaCaber(QLabel* l, QFont f) {
    const double ancho = l->width();
    const double natural = QFontMetricsF(f).horizontalAdvance(l->text());
    if (ancho <= 0 || natural <= ancho)
        return;
    // The fonts are sized in pixels; the step down leaves room for rounding at the smaller size.
    const double tamano = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
    // At 15 pixels, a text 150 wide in a label 100 wide goes to 10. Below the minimum of 6 the
    // size stops falling, and a very long text is then still wider than its label.
    const int menor = static_cast<int>(std::max(e::kTamanoMinimo, std::floor(tamano * ancho / natural)));
    if (f.pixelSize() > 0)
        f.setPixelSize(menor);
    else
        f.setPointSizeF(menor);
    l->setFont(f);
}

// Wrapping and font are reset first, because the label may have been wrapped or shrunk for the row
// it showed before.
void ajustarTextoLegible(QLabel* l, QFont f, double minimo) {
    l->setWordWrap(false);
    l->setFont(f);
    const double ancho = l->width();
    const double natural = QFontMetricsF(f).horizontalAdvance(l->text());
    if (ancho <= 0 || natural <= ancho)
        return;
    // Shrink as far as the text needs, but not below the readable size; past it the label wraps
    // at the words (a label only breaks a word that is wider than itself).
    const double tamano = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF();
    // With 15 pixels and a minimum of 12, a text 120 wide in 100 needs 12 and stays on one line;
    // one 150 wide needs 10, so it is drawn at 12 and wraps.
    const double necesario = std::floor(tamano * ancho / natural);
    f.setPixelSize(static_cast<int>(std::max(minimo, necesario)));
    l->setFont(f);
    l->setWordWrap(necesario < minimo);
}

ui::CeldaTabla* celdaCategoria(ui::TablaView& tabla, const QString& nombre) {
    auto* c = tabla.celdaReutilizable(QStringLiteral("Cell1"));
    if (!c)
        c = new vistas::CeldaCategoriaAcordeView(QStringLiteral("Cell1"));
    const QFont f = fuente("HelveticaNeue", e::kTamanoFila);
    QLabel* l = etiquetaCelda(c, 1, nombre, f);
    l->setGeometry(int(e::kMargenTexto), 0, int(tabla.width() - e::kMargenTexto - e::kMargenDerecho),
                   int(e::kAltoFila));
    ajustarTextoLegible(l, f, e::kTamanoMinimoLegible);
    // The cast holds because cells kept under "Cell1" are made here as CeldaCategoriaAcordeView;
    // another class under that identifier would break it.
    static_cast<vistas::CeldaColoreada*>(c)->decorar(QSizeF(tabla.width(), e::kAltoFila), e::kMargenTexto);
    return c;
}

QString sinPorcentaje(const std::string& texto) {
    return QString::fromStdString(texto).remove(QLatin1Char('%'));
}

ui::CeldaTabla* celdaTipoAcorde(ui::TablaView& tabla, const modelo::InterfazTipoAcorde& tipo, bool sinCorto,
                                bool telefono) {
    // An empty short symbol is also what makes celdaTipo give the long one the whole row.
    const QString corto = sinCorto ? QString() : sinPorcentaje(tipo.simbolo_corto_principal());
    auto* c = celdaTipo(tabla, sinPorcentaje(tipo.simbolo_largo_principal()), corto,
                        telefono ? e::kTamanoSimboloCortoTelefono : e::kTamanoSimboloCortoTableta);
    c->setProperty("identificador", tipo.identificador());
    return c;
}

ui::CeldaTabla* celdaTipo(ui::TablaView& tabla, const QString& largo, const QString& corto,
                          double tamanoCorto) {
    auto* c = tabla.celdaReutilizable(QStringLiteral("Cell2"));
    if (!c)
        c = new vistas::CeldaTipoAcordeView(QStringLiteral("Cell2"));
    const double ancho = tabla.width();
    const QFont f = fuente("HelveticaNeue", e::kTamanoFila);
    auto* l1 = etiquetaCelda(c, 1, largo, f);
    // Without a short symbol the name has the whole row, less the same margin on either side.
    const double anchoLargo = corto.isEmpty() ? ancho - 2 * e::kMargenTexto : ancho * 0.6;
    l1->setGeometry(int(e::kMargenTexto), 0, int(anchoLargo), int(e::kAltoFila));
    encogerParaCaber(l1, f);
    const QFont fc = fuente("HelveticaNeue", tamanoCorto);
    auto* l3 = etiquetaCelda(c, 3, corto, fc);
    l3->setGeometry(int(ancho * 0.6 + e::kMargenTexto), 0, int(ancho * 0.4 - e::kMargenDerecho),
                    int(e::kAltoFila));
    encogerParaCaber(l3, fc);
    return c;
}

ui::CeldaTabla* celdaBusqueda(ui::TablaView& tabla, const std::array<QString, 3>& lineas, double factor,
                              bool conFlecha, bool telefono, const std::function<void(int fila)>& alFlecha) {
    auto* c = tabla.celdaReutilizable(QStringLiteral("Cell3"));
    if (!c)
        c = new vistas::CeldaBusquedaView(QStringLiteral("Cell3"));
    // The texts end 40 before the right edge, which clears the arrow on both devices, as it starts
    // 25 or 35 before that edge.
    const int ancho = int(tabla.width()) - 50;
    const QFont f1 = fuente("HelveticaNeue-Medium", e::kTamanoBusqueda * factor);
    const QFont f2 = fuente("HelveticaNeue", e::kTamanoBusquedaSecundaria * factor);
    auto* l1 = etiquetaCelda(c, 1, lineas[0], f1);
    // A single line (a lone note) sits in the middle of the row.
    if (lineas[1].isEmpty() && lineas[2].isEmpty())
        l1->setGeometry(int(e::kMargenTexto), 0, ancho, int(e::kAltoFilaBusqueda));
    else
        l1->setGeometry(int(e::kMargenTexto), 4, ancho, 20);
    // The three lines take 4 to 24, 24 to 42 and 42 to 60 of the row's 64.
    encogerParaCaber(l1, f1);
    auto* l2 = etiquetaCelda(c, 2, lineas[1], f2);
    l2->setGeometry(int(e::kMargenTexto), 24, ancho, 18);
    encogerParaCaber(l2, f2);
    auto* l3 = etiquetaCelda(c, 3, lineas[2], f2);
    l3->setGeometry(int(e::kMargenTexto), 42, ancho, 18);
    encogerParaCaber(l3, f2);
    auto* flecha = c->contentView()->findChild<vistas::BotonFlechaView*>(QStringLiteral("flecha"));
    if (!flecha) {
        flecha = new vistas::BotonFlechaView(c->contentView());
        flecha->setObjectName(QStringLiteral("flecha"));
        flecha->setFocusPolicy(Qt::NoFocus);
        // Connected once, when the arrow is made: doing it on each reuse would call alFlecha
        // several times for one tap. The row is looked up at the moment of the tap, since the cell
        // may by then show a different result. With the table as context, the connection ends when
        // the table is destroyed.
        QObject::connect(flecha, &QAbstractButton::clicked, &tabla, [t = &tabla, flecha, alFlecha] {
            const auto ruta = t->rutaDeVista(flecha);
            if (ruta.valida() && alFlecha)
                alFlecha(ruta.fila);
        });
    }
    flecha->setVisible(conFlecha);
    const double margen = telefono ? e::kMargenFlechaTelefono : e::kMargenFlechaTableta;
    // Half the row less half the arrow centres it: 32 - 12 = 20 from the top.
    flecha->setGeometry(int(tabla.width() - margen), int(e::kAltoFilaBusqueda / 2 - e::kLadoFlecha / 2),
                        int(e::kLadoFlecha), int(e::kLadoFlecha));
    static_cast<vistas::CeldaColoreada*>(c)->decorar(QSizeF(tabla.width(), e::kAltoFilaBusqueda),
                                                     e::kMargenTexto);
    return c;
}

void ajustarFilasAlAncho(ui::TablaView* tabla) {
    static constexpr const char* kAncho = "anchoFilas";
    const QVariant anterior = tabla->property(kAncho);
    // The width is stored on the table itself before the comparison, so each table remembers its
    // own. On the first call there is no earlier value, and the table reloads.
    tabla->setProperty(kAncho, tabla->width());
    if (anterior.isValid() && anterior.toInt() == tabla->width())
        return;
    // The selection is read before the reload and put back after it, without animation or
    // scrolling.
    const auto seleccionada = tabla->filaSeleccionada();
    tabla->recargarDatos();
    tabla->seleccionarFila(seleccionada, false, ui::PosicionDesplazamiento::Ninguna);
}

// A null cell gives null, and so does a row without an arrow; an arrow that is merely hidden is
// still returned.
QWidget* flechaDeCelda(const ui::CeldaTabla* celda) {
    return celda ? celda->contentView()->findChild<vistas::BotonFlechaView*>(QStringLiteral("flecha"))
                 : nullptr;
}

}  // namespace secciones
