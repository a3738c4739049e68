// The covering check on small windows built to show one fault, or one exemption, each: drawn as
// pictures, so that a reader sees what each rule means, and checked for exactly the findings they
// are built to give, so that the check itself is held; and the table of tolerated findings read
// back. Each case that does not give what it should is printed and counts as a failure.

#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "Cobertura.h"
#include "Galeria.h"
#include "comun/FixturaMastil.h"
#include "comun/FixturaNotacion.h"
#include "guitarra/RegistroPosicionAcorde.h"
#include "plataforma/ui/Dispositivo.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"

namespace {

using galeria::Hallazgo;
using Tipo = galeria::Hallazgo::Tipo;

// A widget that paints what it is told: a panel, a fade, texts at given places.
class Pintado : public QWidget {
  public:
    Pintado(QWidget* padre, std::function<void(QPainter&)> pintar)
        : QWidget(padre), pintar_(std::move(pintar)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        pintar_(p);
    }

  private:
    std::function<void(QPainter&)> pintar_;
};

Pintado* panel(QWidget* padre, QRect marco, QColor color = Qt::darkGray) {
    auto* w = new Pintado(padre, [color](QPainter& p) { p.fillRect(p.window(), color); });
    w->setObjectName(QStringLiteral("panel"));
    w->setGeometry(marco);
    return w;
}

QLabel* etiqueta(QWidget* padre, const QString& texto, QRect marco) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QStringLiteral("etiqueta"));
    QFont f = l->font();
    f.setPixelSize(14);
    l->setFont(f);
    l->setGeometry(marco);
    return l;
}

// A tablet's chart of seven strings with a finger on the highest, in a box `ancho` wide: a chart as
// wide as the cell it is given.
void graficoSieteCuerdas(QWidget& r, int ancho) {
    static const auto guitarra = comun::crearDudavura(7, 0);
    static const guitarra::RegistroPosicionAcorde registro = comun::voicing({3, 1, 0, 2, 3, -1, -1}, 0, 0);
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    auto* d = new vistas::DiagramaPosicionAcordeView(&r);
    d->initDiagramaPosicion(&registro, 7, comun::nota(0), comun::doceNotas(), 1, 0, nullptr, guitarra, 0,
                            false, false);
    d->setGeometry(0, 0, ancho, 190);
    ui::Dispositivo::establecer(previo);
}

// What a case must find: its kind, a piece of what is found and of what cuts or covers it.
struct Esperado {
    Tipo tipo;
    const char* que;
    const char* sobre;
};

struct Caso {
    const char* nombre;
    std::function<void(QWidget&)> construir;
    std::vector<Esperado> esperados;
};

const std::vector<Caso>& casos() {
    static const std::vector<Caso> c = {
        {"cortado-texto-mas-ancho-que-su-caja",
         [](QWidget& r) {
             etiqueta(&r, QStringLiteral("A text far too long for this box"), {10, 10, 60, 20});
             etiqueta(&r, QStringLiteral("Fits"), {10, 50, 200, 20});
         },
         {{Tipo::Cortado, "A text far too long", "QLabel#etiqueta"}}},
        {"cubierto-panel-encima-del-texto",
         [](QWidget& r) {
             etiqueta(&r, QStringLiteral("Chords and scales"), {10, 10, 260, 30});
             panel(&r, {40, 10, 40, 30});
         },
         {{Tipo::Cubierto, "Chords and scales", "#panel"}}},
        {"libre-panel-apilado-debajo",
         [](QWidget& r) {
             QLabel* l = etiqueta(&r, QStringLiteral("Chords and scales"), {10, 10, 260, 30});
             panel(&r, {40, 10, 40, 30})->stackUnder(l);
         },
         {}},
        {"libre-panel-sobre-el-final-vacio-de-la-etiqueta",
         [](QWidget& r) {
             etiqueta(&r, QStringLiteral("Chords and scales"), {10, 10, 260, 30});
             panel(&r, {200, 10, 40, 30});
         },
         {}},
        {"cubierto-texto-sobre-texto-en-una-vista",
         [](QWidget& r) {
             auto* w = new Pintado(&r, [](QPainter& p) {
                 QFont f = p.font();
                 f.setPixelSize(14);
                 p.setFont(f);
                 p.setPen(Qt::white);
                 p.drawText(QPointF(10, 30), QStringLiteral("Tuning E A D"));
                 p.drawText(QPointF(30, 34), QStringLiteral("Capo 3"));
             });
             w->setGeometry(0, 0, 300, 100);
         },
         {{Tipo::Cubierto, "Tuning", "Capo 3"}}},
        {"libre-bajo-el-fondo-de-una-capa",
         [](QWidget& r) {
             // A backdrop over a third of the window hides what lies beneath by design.
             etiqueta(&r, QStringLiteral("Beneath the overlay"), {10, 10, 200, 20});
             panel(&r, {0, 0, 300, 80});
         },
         {}},
        {"libre-bajo-un-desvanecido",
         [](QWidget& r) {
             // A fade at a strip's edge tells that more lies beyond.
             etiqueta(&r, QStringLiteral("Faded at the edge"), {10, 10, 200, 20});
             auto* f = new Pintado(&r, [](QPainter& p) {
                 QLinearGradient g(0, 0, 40, 0);
                 g.setColorAt(0, QColor(0, 0, 0, 0));
                 g.setColorAt(1, Qt::black);
                 p.fillRect(p.window(), g);
             });
             f->setGeometry(20, 5, 40, 30);
         },
         {}},
        {"cubierto-un-widget-sin-dibujo-toma-el-toque-del-boton",
         [](QWidget& r) {
             auto* b = new QPushButton(QStringLiteral("Close"), &r);
             b->setGeometry(10, 10, 100, 40);
             // Nothing drawn, yet a finger aiming at the title lands on it.
             (new QWidget(&r))->setGeometry(0, 0, 80, 60);
         },
         {{Tipo::Cubierto, "Close", "takes the tap"}}},
        {"libre-un-widget-transparente-al-toque-sobre-el-boton",
         [](QWidget& r) {
             auto* b = new QPushButton(QStringLiteral("Close"), &r);
             b->setGeometry(10, 10, 100, 40);
             auto* w = new QWidget(&r);
             w->setAttribute(Qt::WA_TransparentForMouseEvents);
             w->setGeometry(0, 0, 80, 60);
         },
         {}},
        {"cortado-circulo-de-un-grafico-en-una-celda-estrecha",
         [](QWidget& r) { graficoSieteCuerdas(r, 160); },
         {{Tipo::Cortado, "punto 0", "DiagramaPosicionAcordeView"}}},
        {"libre-grafico-en-una-celda-a-su-medida", [](QWidget& r) { graficoSieteCuerdas(r, 190); }, {}},
        {"fuera-una-vista-pasa-el-borde",
         [](QWidget& r) {
             // A child drawing inside its parent that reaches out is told once, with the parent.
             panel(panel(&r, {250, 150, 100, 30}), {10, 10, 80, 10}, Qt::red);
         },
         {{Tipo::Fuera, "#panel", "window"}}},
    };
    return c;
}

int comprobarCasos(const QString& carpeta) {
    int fallos = 0;
    for (const Caso& c : casos()) {
        QWidget raiz;
        raiz.resize(300, 200);
        raiz.setAutoFillBackground(true);
        c.construir(raiz);
        raiz.show();
        const auto hs = galeria::buscarHallazgos(raiz);
        bool bien = hs.size() == c.esperados.size();
        for (std::size_t i = 0; bien && i < hs.size(); ++i) {
            const Esperado& e = c.esperados[i];
            bien = hs[i].tipo == e.tipo && hs[i].que.contains(QString::fromUtf8(e.que)) &&
                   hs[i].sobre.contains(QString::fromUtf8(e.sobre));
        }
        if (!bien) {
            ++fallos;
            std::printf("check case %s: found %zu, expected %zu\n", c.nombre, hs.size(), c.esperados.size());
            for (const auto& h : hs)
                std::printf("  %s\n", qPrintable(galeria::describir(h)));
        }
        // In a check the picture is not written; elsewhere it shows the case.
        galeria::guardarSinComprobar(
            raiz, carpeta + QLatin1Char('/') + QString::fromLatin1(c.nombre) + QStringLiteral(".png"));
    }
    return fallos;
}

// The table: patterns, kinds, the entries nothing matched, and the lines it refuses.
int comprobarTabla() {
    int fallos = 0;
    const auto fallo = [&](bool bien, const char* que) {
        if (!bien) {
            ++fallos;
            std::printf("check of the known-findings table: %s\n", que);
        }
    };
    for (const auto& [patron, texto, si] :
         std::vector<std::tuple<const char*, const char*, bool>>{{"a*c", "abbbc", true},
                                                                 {"a*c", "abd", false},
                                                                 {"*", "", true},
                                                                 {"a.c", "abc", false},
                                                                 {"(x)|y", "(x)|y", true},
                                                                 {"ab", "abc", false}})
        fallo(galeria::coincide(QString::fromUtf8(patron), QString::fromUtf8(texto)) == si,
              "a pattern takes only * as a wildcard");
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("conocidos.txt"));
    const auto escribir = [&](const char* contenido) {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(contenido) >= 0;
    };
    escribir(
        "# a comment\n\n"
        "acordes/*|covered|QLabel#nota \"*\"|QLabel#aviso*  # the notice over a note\n"
        "escalas/*|cut|*|*  # nothing of the scales matches\n");
    galeria::HallazgosConocidos conocidos;
    QString error;
    fallo(conocidos.cargar(ruta, &error), "a table with comments and blank lines loads");
    const Hallazgo aviso{
        Tipo::Cubierto, QStringLiteral("QLabel#nota \"C\""), {}, QStringLiteral("QLabel#aviso"), {}};
    fallo(conocidos.tolera(QStringLiteral("acordes/telefono"), aviso) == 0, "an entry tolerates its finding");
    fallo(conocidos.tolera(QStringLiteral("arpegios/telefono"), aviso) == -1,
          "another picture is not tolerated");
    Hallazgo cortado = aviso;
    cortado.tipo = Tipo::Cortado;
    fallo(conocidos.tolera(QStringLiteral("acordes/telefono"), cortado) == -1,
          "another kind is not tolerated");
    const auto noVistas = conocidos.noVistas();
    fallo(noVistas.size() == 1 && noVistas[0].startsWith(QStringLiteral("escalas/")),
          "the entries nothing matched are told");
    escribir("acordes/*|covered|only three\n");
    galeria::HallazgosConocidos mala;
    fallo(!mala.cargar(ruta, &error) && error.contains(QStringLiteral(":1:")),
          "a line without four fields is refused with its place");
    fallo(!mala.cargar(carpeta.filePath(QStringLiteral("missing.txt")), &error),
          "a missing table is refused");
    return fallos;
}

const galeria::Registro registro("cobertura", [](const QString& carpeta) {
    return comprobarCasos(carpeta) + comprobarTabla();
});

}  // namespace
