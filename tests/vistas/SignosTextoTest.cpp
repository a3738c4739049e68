#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>

#include "PruebaWidgets.h"
#include "plataforma/ui/Fuentes.h"

using ui::Fuentes;

namespace {

// The faces that draw each character of `texto` in `fuente`, in order, as Qt lays it out.
QStringList caras(const QFont& fuente, const QString& texto) {
    QTextLayout l(texto, fuente);
    l.beginLayout();
    l.createLine();
    l.endLayout();
    QStringList r;
    for (const QGlyphRun& g : l.glyphRuns())
        r << g.rawFont().familyName();
    return r;
}

double ancho(const QFont& f, const QString& t) {
    return QFontMetricsF(f).horizontalAdvance(t);
}

}  // namespace

// A note name in a label ("E♭2", "C♯ standard") takes its sign from DejaVu Sans at every weight the
// screens use, as narrow as a letter, never the CJK face's sign, which is as wide as a square and
// reads as "E ♭ 2"; a sign standing alone between spaces does the same. CJK text keeps its face.
TEST(SignosEnTexto, ElBemolYElSostenidoVienenDeLaCaraLatinaATodoPeso) {
    QFont dejaVu(QStringLiteral("DejaVu Sans")), cjk(QStringLiteral("Noto Sans CJK SC"));
    for (QFont* f : {&dejaVu, &cjk})
        f->setPixelSize(17);
    for (const char* nombre : {"HelveticaNeue", "HelveticaNeue-Light", "HelveticaNeue-Medium",
                               "HelveticaNeue-Bold", "Futura-Medium"}) {
        const QFont texto = Fuentes::fuente(QString::fromLatin1(nombre), 17);
        for (const QString& t : {QStringLiteral("E♭2"), QStringLiteral("C♯ standard"),
                                 QStringLiteral("Show ♭ ♯ notes"), QStringLiteral("B♮")}) {
            const QStringList c = caras(texto, t);
            EXPECT_TRUE(c.contains(QStringLiteral("DejaVu Sans"))) << nombre << " " << t.toStdString();
            EXPECT_FALSE(c.join(QLatin1Char(',')).contains(QStringLiteral("CJK")))
                << nombre << " " << t.toStdString() << " " << c.join(QLatin1Char(',')).toStdString();
        }
        EXPECT_FALSE(
            caras(texto, QStringLiteral("⇦ ⇨")).join(QLatin1Char(',')).contains(QStringLiteral("CJK")))
            << nombre;
        // The name is as wide as its three characters, the sign a narrow one.
        EXPECT_LT(ancho(texto, QStringLiteral("E♭2")),
                  ancho(texto, QStringLiteral("E2")) + ancho(cjk, QStringLiteral("♭")) - 4)
            << nombre;
    }
    const QFont texto = Fuentes::fuente(QStringLiteral("HelveticaNeue"), 17);
    for (const QString& t : {QStringLiteral("和弦"), QStringLiteral("ギター"), QStringLiteral("기타")})
        EXPECT_EQ(caras(texto, t), QStringList{QStringLiteral("Noto Sans CJK SC")}) << t.toStdString();
}

// The staff writes its accidentals before a note head in the CJK face's larger signs, as its
// pictures have always shown them.
TEST(SignosEnTexto, LasAlteracionesDelPentagramaConservanSuCara) {
    const QFont pentagrama =
        Fuentes::fuente(QStringLiteral("HelveticaNeue"), 11, Fuentes::Signos::Pentagrama);
    for (const QString& t : {QStringLiteral("♭"), QStringLiteral("♯"), QStringLiteral("♮")})
        EXPECT_EQ(caras(pentagrama, t), QStringList{QStringLiteral("Noto Sans CJK SC")}) << t.toStdString();
}

// On screen: a label's "E♭2" is no wider than the same name written with the Latin face's own sign.
TEST(SignosEnTexto, UnaEtiquetaMideLoQueSuNombre) {
    QLabel etiqueta(QStringLiteral("E♭2"));
    etiqueta.setFont(Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), 17));
    QLabel latina(QStringLiteral("E♭2"));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(17);
    latina.setFont(f);
    EXPECT_LE(etiqueta.sizeHint().width(), latina.sizeHint().width());
}
