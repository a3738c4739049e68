#include "vistas/fondos/internal/SombraInterior.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "vistas/fondos/EstiloFondos.h"
#include "vistas/internal/CacheImagenes.h"

namespace vistas::internal {

using namespace estiloFondos;

QPainterPath contornoRedondeado(QSizeF tamano, double radio) {
    QPainterPath c;
    if (tamano.isEmpty())
        return c;
    const double r = std::clamp(radio, 0.0, std::min(tamano.width(), tamano.height()) / 2);
    c.addRoundedRect(QRectF(QPointF(0, 0), tamano), r, r);
    return c;
}

void difuminarAlfa(QImage& img, double sigma) {
    if (img.isNull() || sigma <= 0)
        return;
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int radio = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<double> nucleo(2 * radio + 1);
    double suma = 0;
    for (int i = -radio; i <= radio; ++i)
        suma += nucleo[i + radio] = std::exp(-(i * i) / (2 * sigma * sigma));
    for (double& k : nucleo)
        k /= suma;
    const int w = img.width(), h = img.height();
    std::vector<double> a(static_cast<std::size_t>(w) * h), t(a.size());
    for (int y = 0; y < h; ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            a[static_cast<std::size_t>(y) * w + x] = qAlpha(fila[x]);
    }
    // Separable: rows then columns, edges held. A line's taps are always summed in the same order, so
    // a window whose values are all equal gives the sum of the last such window with that value; a
    // shadow is mostly such windows (clear inside, solid at its margin), and they cost nothing.
    const double* k = nucleo.data() + radio;
    std::vector<int> fin(static_cast<std::size_t>(std::max(w, h)));
    auto difuminarLinea = [&](const double* entrada, double* salida, int n, std::ptrdiff_t paso) {
        auto en = [&](int j) { return entrada[j * paso]; };
        // fin[j]: the last index of the run of equal values that holds j.
        fin[static_cast<std::size_t>(n - 1)] = n - 1;
        for (int j = n - 2; j >= 0; --j)
            fin[static_cast<std::size_t>(j)] = en(j) == en(j + 1) ? fin[static_cast<std::size_t>(j + 1)] : j;
        int inicioTramo = 0;
        bool hayIgual = false;
        double valorIgual = 0, sumaIgual = 0;
        for (int j = 0; j < n; ++j) {
            const double v = en(j);
            if (j > 0 && v != en(j - 1))
                inicioTramo = j;
            const bool igual = inicioTramo <= std::max(0, j - radio) &&
                               fin[static_cast<std::size_t>(j)] >= std::min(n - 1, j + radio);
            if (igual && hayIgual && v == valorIgual) {
                salida[j * paso] = sumaIgual;
                continue;
            }
            double s = 0;
            if (j >= radio && j + radio < n) {
                const double* q = entrada + j * paso;
                for (int i = -radio; i <= radio; ++i)
                    s += k[i] * q[i * paso];
            } else {
                for (int i = -radio; i <= radio; ++i)
                    s += k[i] * en(std::clamp(j + i, 0, n - 1));
            }
            salida[j * paso] = s;
            if (igual) {
                hayIgual = true;
                valorIgual = v;
                sumaIgual = s;
            }
        }
    };
    for (int y = 0; y < h; ++y)
        difuminarLinea(a.data() + static_cast<std::size_t>(y) * w, t.data() + static_cast<std::size_t>(y) * w,
                       w, 1);
    // The rows' input is spent: the columns write their result over it.
    for (int x = 0; x < w; ++x)
        difuminarLinea(t.data() + x, a.data() + x, h, w);
    for (int y = 0; y < h; ++y) {
        QRgb* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        const double* s = a.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            fila[x] = qRgba(0, 0, 0, std::clamp(static_cast<int>(std::lround(s[x])), 0, 255));
    }
}

namespace {

// The blur's Gaussian, in device pixels, and the margin around the picture that holds its tail.
double sigmaSombra(double escala) {
    return kDifuminadoSombraInterior / 2 * escala;
}
int margenSombra(double escala) {
    return static_cast<int>(std::ceil(3 * sigmaSombra(escala))) + 2;
}

QSize interiorSombra(QSizeF tamano, double escala) {
    return {static_cast<int>(std::ceil(tamano.width() * escala)),
            static_cast<int>(std::ceil(tamano.height() * escala))};
}

// The shadow drawn on `interior` device pixels: the ring outside the outline, offset and blurred,
// kept inside the outline.
QImage dibujarSombra(QSizeF tamano, double radio, double escala, QSize interior) {
    const QPainterPath contorno = contornoRedondeado(tamano, radio);
    const int margen = margenSombra(escala);
    QImage img(interior + QSize(2 * margen, 2 * margen), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        q.translate(margen + kDesplazamientoSombraInterior.x() * escala,
                    margen + kDesplazamientoSombraInterior.y() * escala);
        q.scale(escala, escala);
        QPainterPath anillo;
        anillo.addRect(QRectF(QPointF(0, 0), tamano)
                           .adjusted(-kCrecimientoContorno, -kCrecimientoContorno, kCrecimientoContorno,
                                     kCrecimientoContorno));
        anillo.addPath(contorno);
        anillo.setFillRule(Qt::OddEvenFill);
        q.fillPath(anillo, Qt::black);
    }
    difuminarAlfa(img, sigmaSombra(escala));
    // Only what falls inside the outline shows, with smooth corners.
    QImage mascara(interior, QImage::Format_ARGB32_Premultiplied);
    mascara.fill(Qt::transparent);
    {
        QPainter q(&mascara);
        q.setRenderHint(QPainter::Antialiasing);
        q.scale(escala, escala);
        q.fillPath(contorno, Qt::black);
    }
    QImage dentro = img.copy(QRect(QPoint(margen, margen), interior));
    QPainter q(&dentro);
    q.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    q.drawImage(0, 0, mascara);
    q.end();
    return dentro;
}

}  // namespace

QImage sombraInteriorEntera(QSizeF tamano, double radio, double escala) {
    return dibujarSombra(tamano, radio, escala, interiorSombra(tamano, escala));
}

QImage sombraInterior(QSizeF tamano, double radio, double escala) {
    const QSize interior = interiorSombra(tamano, escala);
    // Away from the corners and farther from an edge than the blur reaches, the outline is straight:
    // every column between the side bands is the same, and so is every row between the top and
    // bottom bands. So the shadow is drawn on a small picture that keeps the bands whole and one
    // column and row between them, and that column and row are repeated to the full size.
    const double r = std::clamp(radio, 0.0, std::min(tamano.width(), tamano.height()) / 2);
    const double desplazamiento =
        std::max(std::abs(kDesplazamientoSombraInterior.x()), std::abs(kDesplazamientoSombraInterior.y()));
    const int banda = static_cast<int>(std::ceil((r + desplazamiento) * escala)) + margenSombra(escala) + 2;
    const int lado = 2 * banda + 1;
    const int sobraX = std::max(0, interior.width() - lado), sobraY = std::max(0, interior.height() - lado);
    if (sobraX == 0 && sobraY == 0)
        return dibujarSombra(tamano, radio, escala, interior);
    const QSize pequeno = interior - QSize(sobraX, sobraY);
    const QImage base =
        dibujarSombra(tamano - QSizeF(sobraX / escala, sobraY / escala), radio, escala, pequeno);
    const auto origen = [](int i, int corte, int sobra) {
        return i <= corte ? i : (i <= corte + sobra ? corte : i - sobra);
    };
    // Each of the small picture's rows widened once; the full picture's rows are copies of them.
    std::vector<QRgb> filas(static_cast<std::size_t>(pequeno.height()) * interior.width());
    for (int y = 0; y < pequeno.height(); ++y) {
        const QRgb* de = reinterpret_cast<const QRgb*>(base.constScanLine(y));
        QRgb* a = filas.data() + static_cast<std::size_t>(y) * interior.width();
        for (int x = 0; x < interior.width(); ++x)
            a[x] = de[origen(x, banda, sobraX)];
    }
    QImage img(interior, QImage::Format_ARGB32_Premultiplied);
    const std::size_t bytesFila = static_cast<std::size_t>(interior.width()) * sizeof(QRgb);
    for (int y = 0; y < interior.height(); ++y)
        std::memcpy(img.scanLine(y),
                    filas.data() + static_cast<std::size_t>(origen(y, banda, sobraY)) * interior.width(),
                    bytesFila);
    return img;
}

void pintarSombraInterior(QPainter& p, QSizeF tamano, double radio) {
    if (tamano.isEmpty())
        return;
    static CacheImagenes cache(64);
    const double escala = escalaDe(p);
    const QString clave = QString::number(tamano.width()) + QLatin1Char('x') +
                          QString::number(tamano.height()) + QLatin1Char('|') + QString::number(radio) +
                          QLatin1Char('@') + QString::number(escala);
    const QPixmap sombra = cache.obtener(clave, [&] { return sombraInterior(tamano, radio, escala); });
    p.drawPixmap(QRectF(0, 0, sombra.width() / escala, sombra.height() / escala), sombra,
                 QRectF(sombra.rect()));
}

}  // namespace vistas::internal
