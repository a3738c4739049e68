// The covering check on small windows built to show one fault each, and the table of tolerated
// findings.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

#include "Cobertura.h"

namespace {

using galeria::Hallazgo;
using Tipo = galeria::Hallazgo::Tipo;

// A widget that paints what it is told: a panel, a fade, texts at given places.
class Pintado : public QWidget {
  public:
    // The parent owns the view, so the raw pointers the helpers return stay valid as long as the
    // window lives and are not deleted by the tests.
    Pintado(QWidget* padre, std::function<void(QPainter&)> pintar)
        : QWidget(padre), pintar_(std::move(pintar)) {}

  protected:
    // Everything is drawn from the stored function at each paint, so what it captures has to
    // outlive the call that built the view; panel() therefore captures its colour by value.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        pintar_(p);
    }

  private:
    std::function<void(QPainter&)> pintar_;
};

Pintado* panel(QWidget* padre, QRect marco, QColor color = Qt::darkGray) {
    // The painter's window is by default the rectangle of the widget being painted, so the fill
    // follows the geometry set on the next line and any set later.
    auto* w = new Pintado(padre, [color](QPainter& p) { p.fillRect(p.window(), color); });
    w->setGeometry(marco);
    return w;
}

QLabel* etiqueta(QWidget* padre, const QString& texto, QRect marco) {
    auto* l = new QLabel(texto, padre);
    // The name ends up in the findings: the test of the cut text expects "QLabel#etiqueta" as the
    // place.
    l->setObjectName(QStringLiteral("etiqueta"));
    QFont f = l->font();
    // A size in pixels rather than points keeps the text's width independent of the screen's
    // resolution, which the boxes chosen below rely on.
    f.setPixelSize(14);
    l->setFont(f);
    l->setGeometry(marco);
    return l;
}

// A window of 300 x 200 held by value, parent of everything a test adds, so its views go away with
// it at the end of the scope.
struct Ventana {
    Ventana() {
        raiz.resize(300, 200);
        raiz.setAutoFillBackground(true);
    }
    // Call it after adding the views: showing the window shows the children it already has, while
    // one added to a visible window stays hidden until shown itself.
    std::vector<Hallazgo> buscar() {
        raiz.show();
        return galeria::buscarHallazgos(raiz);
    }
    QWidget raiz;
};

// Keeps only the kinds, in order, so one comparison checks both how many findings there are and
// what each one is.
std::vector<Tipo> tipos(const std::vector<Hallazgo>& hs) {
    std::vector<Tipo> t;
    for (const auto& h : hs)
        t.push_back(h.tipo);
    return t;
}

TEST(Cobertura, UnTextoMasAnchoQueSuCajaEstaCortadoYUnoQueCabeNo) {
    Ventana v;
    etiqueta(&v.raiz, QStringLiteral("A text far too long for this box"), {10, 10, 60, 20});
    etiqueta(&v.raiz, QStringLiteral("Fits"), {10, 50, 200, 20});
    const auto hs = v.buscar();
    ASSERT_EQ(hs.size(), 1u) << qPrintable(galeria::describir(hs.front()));
    EXPECT_EQ(hs[0].tipo, Tipo::Cortado);
    EXPECT_TRUE(hs[0].que.contains(QStringLiteral("A text far too long")));
    EXPECT_EQ(hs[0].sobre, QStringLiteral("QLabel#etiqueta"));
}

TEST(Cobertura, UnPanelApiladoEncimaDeUnTextoLoCubreYDebajoNo) {
    struct Caso {
        const char* nombre;
        bool debajo;  // the panel stacked under the label
        QRect marco;  // where the panel lies
        bool cubierto;
    };
    // The label spans x 10 to 270, but its text starts at the left and ends well before 200. The
    // third panel, x 200 to 240, thus lies over the label's box without touching a letter, which
    // shows that the text counts and not the box.
    for (const Caso c : {Caso{"over the text", false, {40, 10, 40, 30}, true},
                         Caso{"under the label", true, {40, 10, 40, 30}, false},
                         Caso{"over the label's empty end", false, {200, 10, 40, 30}, false}}) {
        Ventana v;
        QLabel* l = etiqueta(&v.raiz, QStringLiteral("Chords and scales"), {10, 10, 260, 30});
        // A later sibling is stacked on top, so the panel covers the label unless stackUnder moves
        // it below.
        Pintado* p = panel(&v.raiz, c.marco);
        if (c.debajo)
            p->stackUnder(l);
        const auto hs = v.buscar();
        EXPECT_EQ(tipos(hs), c.cubierto ? std::vector<Tipo>{Tipo::Cubierto} : std::vector<Tipo>{})
            << c.nombre;
        if (c.cubierto && !hs.empty()) {
            EXPECT_EQ(hs[0].marcoSobre, QRectF(c.marco)) << c.nombre;
        }
    }
}

TEST(Cobertura, UnTextoSobreOtroEnLaMismaVistaLoCubre) {
    Ventana v;
    // Both texts come from one paint, so only the drawing order tells which is on top. "Capo 3"
    // starts 20 px further right with its baseline 4 px lower, across the first text, and being
    // drawn last it is the one that covers.
    auto* w = new Pintado(&v.raiz, [](QPainter& p) {
        QFont f = p.font();
        f.setPixelSize(14);
        p.setFont(f);
        p.drawText(QPointF(10, 30), QStringLiteral("Tuning E A D"));
        p.drawText(QPointF(30, 34), QStringLiteral("Capo 3"));
    });
    w->setGeometry(0, 0, 300, 100);
    const auto hs = v.buscar();
    ASSERT_EQ(hs.size(), 1u);
    EXPECT_EQ(hs[0].tipo, Tipo::Cubierto);
    EXPECT_TRUE(hs[0].que.contains(QStringLiteral("Tuning")));
    EXPECT_TRUE(hs[0].sobre.contains(QStringLiteral("Capo 3")));
}

TEST(Cobertura, LoQueTapaUnaCapaOUnDesvanecidoNoEstaCubierto) {
    {
        // A backdrop over a third of the window hides what lies beneath by design.
        Ventana v;
        etiqueta(&v.raiz, QStringLiteral("Beneath the overlay"), {10, 10, 200, 20});
        // 300 x 80 out of 300 x 200 is 40 % of the window, enough to count as a backdrop; a small
        // panel over the same text would be a finding.
        panel(&v.raiz, {0, 0, 300, 80});
        EXPECT_TRUE(v.buscar().empty());
    }
    {
        // A fade at a strip's edge tells that more lies beyond.
        Ventana v;
        etiqueta(&v.raiz, QStringLiteral("Faded at the edge"), {10, 10, 200, 20});
        // The gradient runs over 40 px, the width given to the view below, so it goes from fully
        // transparent at the left edge to solid black at the right one.
        auto* f = new Pintado(&v.raiz, [](QPainter& p) {
            QLinearGradient g(0, 0, 40, 0);
            g.setColorAt(0, QColor(0, 0, 0, 0));
            g.setColorAt(1, Qt::black);
            p.fillRect(p.window(), g);
        });
        f->setGeometry(20, 5, 40, 30);
        EXPECT_TRUE(v.buscar().empty());
    }
}

TEST(Cobertura, UnaVistaQueDibujaMasAllaDeLaVentanaEstaFuera) {
    Ventana v;
    // It reaches x = 350 in a window 300 wide; its bottom, at 180, stays inside.
    panel(&v.raiz, {250, 150, 100, 30});
    // A child drawing inside its parent that reaches out is told once, with the parent.
    panel(v.raiz.findChild<QWidget*>(), {10, 10, 80, 10}, Qt::red);
    // In window coordinates the red child spans x 260 to 340, so it passes the edge too, yet only
    // the parent's frame is expected.
    const auto hs = v.buscar();
    ASSERT_EQ(hs.size(), 1u);
    EXPECT_EQ(hs[0].tipo, Tipo::Fuera);
    EXPECT_EQ(hs[0].marco, QRectF(250, 150, 100, 30));
}

TEST(Cobertura, LaTablaDeConocidosToleraPorPatronesYDiceLoQueYaNoAparece) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("conocidos.txt"));
    {
        // The inner scope closes the file, which flushes it, before cargar reads it by its path.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "# a comment\n\n"
            "acordes/*|covered|QLabel#nota \"*\"|QLabel#aviso*  # the notice over a note\n"
            "escalas/*|cut|*|*  # nothing of the scales matches\n");
    }
    galeria::HallazgosConocidos conocidos;
    QString error;
    ASSERT_TRUE(conocidos.cargar(ruta, &error)) << qPrintable(error);
    // The frames are left empty because a line of the table names only the view, the kind and the
    // two texts.
    const Hallazgo aviso{
        Tipo::Cubierto, QStringLiteral("QLabel#nota \"C\""), {}, QStringLiteral("QLabel#aviso"), {}};
    // The comment and the blank line take no place, so the first entry answers 0; -1 means that no
    // entry matches.
    EXPECT_EQ(conocidos.tolera(QStringLiteral("acordes/telefono"), aviso), 0);
    EXPECT_EQ(conocidos.tolera(QStringLiteral("arpegios/telefono"), aviso), -1);
    Hallazgo cortado = aviso;
    cortado.tipo = Tipo::Cortado;
    EXPECT_EQ(conocidos.tolera(QStringLiteral("acordes/telefono"), cortado), -1);
    // This depends on the calls to tolera above: the "acordes" entry matched once and is left out,
    // while the "escalas" one never did.
    const auto noVistas = conocidos.noVistas();
    ASSERT_EQ(noVistas.size(), 1u);
    EXPECT_TRUE(noVistas[0].startsWith(QStringLiteral("escalas/")));

    // A line without its four fields is refused, with its place.
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("acordes/*|covered|only three\n");
    }
    galeria::HallazgosConocidos mala;
    EXPECT_FALSE(mala.cargar(ruta, &error));
    EXPECT_TRUE(error.contains(QStringLiteral(":1:"))) << qPrintable(error);
    EXPECT_FALSE(mala.cargar(carpeta.filePath(QStringLiteral("missing.txt")), &error));
}

TEST(Cobertura, LosPatronesSoloTomanElAsteriscoComoComodin) {
    struct Caso {
        const char* patron;
        const char* texto;
        bool coincide;
    };
    // The pattern has to match the whole text, so "ab" does not take "abc", and an asterisk may
    // stand for nothing. Dots, brackets and bars are plain characters.
    for (const Caso c : {Caso{"a*c", "abbbc", true}, Caso{"a*c", "abd", false}, Caso{"*", "", true},
                         Caso{"a.c", "abc", false}, Caso{"(x)|y", "(x)|y", true}, Caso{"ab", "abc", false}})
        EXPECT_EQ(galeria::coincide(QString::fromUtf8(c.patron), QString::fromUtf8(c.texto)), c.coincide)
            << c.patron << " ~ " << c.texto;
}

}  // namespace
