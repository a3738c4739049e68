/*
 * Lays a document's blocks down A4 pages and writes them as a PDF. escribirDocumento opens the
 * writer and the painter, then Maquetador walks the blocks once, each drawn at the cursor y_ and
 * moving it down. A new page comes only from a salto block, which is why the total in the footer
 * can be counted before anything is drawn. Text or a figure that does not fit, or a figure that
 * cannot be painted, ends the walk with false and a message.
 */
#include "contenidoLecciones/PintorDocumentos.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "plataforma/ui/Fuentes.h"

namespace contenidoLecciones {
namespace {

// The shell's palette, on paper: the banner's red for titles and headings, dark text.
const QColor kRojo(149, 29, 29);
const QColor kTexto(40, 40, 46);
const QColor kGris(120, 120, 128);
const double kAncho = 595, kAlto = 842;  // A4 in points
const double kMargen = 54;
const double kPie = 40;  // room kept for the page number

double altoFigura(const Figura& f) {
    switch (f.tipo) {
        case TipoFigura::mastil:
            return 118 * f.alto;
        case TipoFigura::diagramas:
            return 150 * f.alto;
        case TipoFigura::pentagrama:
            return 110 * f.alto;
        case TipoFigura::acordes:
            return 120 * f.alto;
        case TipoFigura::ajuste:
            return 190 * f.alto;
    }
    return 120;
}

// The documents are in English: ♭ and ♯ come from DejaVu Sans, whose signs keep the letters' spacing,
// rather than from the CJK font the screens fall back to first.
QFont fuente(const char* nombre, double tamano) {
    QFont f = ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
    // Only the first family of the interface font is kept, so its other fallbacks cannot come
    // before DejaVu Sans.
    f.setFamilies({f.families().value(0, f.family()), QStringLiteral("DejaVu Sans")});
    return f;
}

// Holds references, so the painter, the document and the figure painter must outlive it. It serves
// one call of escribir, as pagina_ and y_ are not reset at its start.
class Maquetador {
  public:
    Maquetador(QPainter& p, const Documento& d, PintorFiguras& pintor, int paginas)
        : p_(p), d_(d), pintor_(pintor), paginas_(paginas) {}

    bool escribir(QPdfWriter& escritor, QString& error) {
        empezarPagina();
        for (const Bloque& b : d_.bloques) {
            if (b.tipo == Bloque::Tipo::salto) {
                // The order matters: the footer goes on the old page before newPage, and pagina_
                // rises before empezarPagina, which looks at it to decide on the running header.
                terminarPagina();
                escritor.newPage();
                ++pagina_;
                empezarPagina();
                continue;
            }
            if (!bloque(b, error))
                return false;
        }
        terminarPagina();
        return true;
    }

  private:
    void empezarPagina() {
        y_ = kMargen;
        // The first page has no running header, since the title's banner covers that strip.
        if (pagina_ > 1) {
            p_.setPen(kGris);
            p_.setFont(fuente("HelveticaNeue", 9));
            p_.drawText(QRectF(kMargen, 24, kAncho - 2 * kMargen, 14), Qt::AlignLeft, d_.nombre);
            p_.setPen(QPen(kRojo, 1.5));
            p_.drawLine(QPointF(kMargen, 40), QPointF(kAncho - kMargen, 40));
        }
    }

    void terminarPagina() {
        p_.setPen(kGris);
        p_.setFont(fuente("HelveticaNeue", 9));
        p_.drawText(QRectF(kMargen, kAlto - 32, kAncho - 2 * kMargen, 14), Qt::AlignHCenter,
                    QStringLiteral("%1 / %2").arg(pagina_).arg(paginas_));
    }

    // The limit is 842 - 40 = 802 points: with y_ at 700 a block of 102 fits and one of 103 does
    // not. Callers ask before drawing, so a block that overflows leaves nothing on the page.
    bool cabe(double alto, QString& error) {
        if (y_ + alto <= kAlto - kPie)
            return true;
        error = QStringLiteral("%1: page %2 overflows; break it with \"---\"").arg(d_.nombre).arg(pagina_);
        return false;
    }

    bool texto(const QString& t, const QFont& f, const QColor& color, double antes, double despues,
               double sangria, QString& error) {
        const double ancho = kAncho - 2 * kMargen - sangria;
        // Measured with the metrics of the PDF device, so lines wrap here as they will when drawn.
        // The height of 10000 stands for no limit.
        const QRectF medida =
            QFontMetricsF(f, p_.device()).boundingRect(QRectF(0, 0, ancho, 10000), Qt::TextWordWrap, t);
        if (!cabe(antes + medida.height() + despues, error))
            return false;
        y_ += antes;
        p_.setFont(f);
        p_.setPen(color);
        // The 2 extra points are slack in the rectangle only; y_ moves by the measured height.
        p_.drawText(QRectF(kMargen + sangria, y_, ancho, medida.height() + 2), Qt::TextWordWrap, t);
        y_ += medida.height() + despues;
        return true;
    }

    bool bloque(const Bloque& b, QString& error) {
        switch (b.tipo) {
            case Bloque::Tipo::titulo: {
                p_.fillRect(QRectF(0, 0, kAncho, 118), kRojo);
                p_.setPen(Qt::white);
                p_.setFont(fuente("Futura-Medium", 28));
                p_.drawText(QRectF(kMargen, 34, kAncho - 2 * kMargen, 40), Qt::AlignLeft | Qt::AlignVCenter,
                            b.texto);
                // The cursor stays inside the 118-point banner, where the subtitle is drawn; the
                // subtitle then moves it to 142, below the banner.
                y_ = 80;
                return true;
            }
            case Bloque::Tipo::subtitulo: {
                p_.setPen(QColor(250, 172, 68));
                p_.setFont(fuente("HelveticaNeue-Medium", 12));
                p_.drawText(QRectF(kMargen, y_, kAncho - 2 * kMargen, 20), Qt::AlignLeft, b.texto);
                y_ = 118 + 24;
                return true;
            }
            case Bloque::Tipo::seccion:
                return texto(b.texto, fuente("HelveticaNeue-Medium", 15), kRojo, 10, 6, 0, error);
            case Bloque::Tipo::parrafo:
                return texto(b.texto, fuente("HelveticaNeue", 10.5), kTexto, 0, 8, 0, error);
            case Bloque::Tipo::elemento: {
                // texto moves y_, so the top of the item is kept for the bullet. The bullet comes
                // after the text, once the item is known to fit, and uses the font texto has set.
                const double y = y_;
                if (!texto(b.texto, fuente("HelveticaNeue", 10.5), kTexto, 0, 4, 16, error))
                    return false;
                p_.setPen(kRojo);
                p_.drawText(QRectF(kMargen + 2, y, 12, 16), Qt::AlignLeft, QStringLiteral("•"));
                return true;
            }
            case Bloque::Tipo::figura: {
                const double alto = altoFigura(b.figura);
                const double pie = b.figura.pie.isEmpty() ? 0 : 18;
                // The 12 points are the 4 above the image and the 8 below the figure. A plain
                // mastil with a caption needs 118 + 18 + 12 = 148.
                if (!cabe(alto + pie + 12, error))
                    return false;
                const double ancho = kAncho - 2 * kMargen;
                const double e = 4;  // pixels per point: crisp when printed
                // The usable width is 595 - 108 = 487 points, so a mastil of 118 points is painted
                // at 1948 x 472 pixels and then drawn back at its size in points.
                const QImage imagen = pintor_.pintar(
                    b.figura, QSize(static_cast<int>(ancho * e), static_cast<int>(alto * e)), e, true);
                // pintar clears its error when it starts, so a text found here belongs to this
                // figure.
                if (!pintor_.error().isEmpty()) {
                    error = d_.nombre + QStringLiteral(": ") + pintor_.error();
                    return false;
                }
                // The fretboard is drawn on its own dark neck; other figures sit on white cards.
                p_.drawImage(QRectF(kMargen, y_ + 4, ancho, alto), imagen);
                y_ += alto + 4;
                if (pie > 0) {
                    p_.setPen(kGris);
                    p_.setFont(fuente("HelveticaNeue-Light", 9.5));
                    p_.drawText(QRectF(kMargen, y_, ancho, pie), Qt::AlignHCenter | Qt::AlignTop,
                                b.figura.pie);
                    y_ += pie;
                }
                y_ += 8;
                return true;
            }
            // escribir handles page breaks itself and does not pass them here; the case keeps the
            // switch complete.
            case Bloque::Tipo::salto:
                return true;
        }
        return true;
    }

    QPainter& p_;
    const Documento& d_;
    PintorFiguras& pintor_;
    const int paginas_;
    int pagina_ = 1;
    double y_ = kMargen;
};

}  // namespace

// This has to count the same blocks that make escribir start a page, or the "1 / 3" in the footers
// would be wrong. Two breaks give 3, and a document with no blocks gives 1.
int paginasEsperadas(const Documento& documento) {
    return 1 + static_cast<int>(std::count_if(documento.bloques.begin(), documento.bloques.end(),
                                              [](const Bloque& b) { return b.tipo == Bloque::Tipo::salto; }));
}

bool escribirDocumento(const Documento& documento, PintorFiguras& pintor, const QString& ruta,
                       QString& error) {
    QPdfWriter escritor(ruta);
    escritor.setTitle(documento.nombre);
    escritor.setCreator(QStringLiteral("Dudavu Quillfret"));
    // At 72 dots per inch one painter unit is one point, which the layout's constants rely on.
    escritor.setResolution(72);
    // With no printer margins the origin is the corner of the sheet, so the banner can reach the
    // edges and kMargen is the whole margin. Set before the painter begins, so the first page has
    // it too.
    escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&escritor)) {
        error = ruta + QStringLiteral(": cannot be written");
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Maquetador m(p, documento, pintor, paginasEsperadas(documento));
    const bool ok = m.escribir(escritor, error);
    // Ending the painter closes the PDF, and this is done after a failed layout as well.
    p.end();
    return ok;
}

}  // namespace contenidoLecciones
