#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextItem>

#include <cmath>
#include <functional>
#include <vector>

#include "comun/DispositivoTemporal.h"
#include "comun/FixturaMastil.h"
#include "comun/NotasIngles.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "vistas/PruebaWidgets.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/DisposicionBotonConfiguracion.h"

namespace {

using namespace vistas;
namespace disposicion = disposicionBotonConfiguracion;

// Where a paint puts its texts' ink and its pictures, in the painted widget's points: the texts by
// the glyphs of the faces that draw them, as the eye sees them.
struct Tinta {
    struct Texto {
        QString texto;
        QColor color;
        QRectF tinta;
    };
    std::vector<Texto> textos;
    std::vector<QRectF> imagenes;
};

class MotorTinta final : public QPaintEngine {
  public:
    MotorTinta() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override {
        if (s.state() & DirtyTransform)
            transformacion_ = s.transform();
        if (s.state() & DirtyPen)
            color_ = s.pen().color();
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        const QRectF r = QFontMetricsF(ti.font()).tightBoundingRect(ti.text()).translated(p);
        if (!ti.text().trimmed().isEmpty() && !r.isEmpty())
            tinta.textos.push_back({ti.text(), color_, transformacion_.mapRect(r)});
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
        tinta.imagenes.push_back(transformacion_.mapRect(r));
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        tinta.imagenes.push_back(transformacion_.mapRect(r));
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

    Tinta tinta;

  private:
    QTransform transformacion_;
    QColor color_;
};

class LienzoTinta final : public QPaintDevice {
  public:
    explicit LienzoTinta(QSize tamano) : tamano_(tamano) {}
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable MotorTinta motor;

  protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return tamano_.width();
            case PdmHeight:
                return tamano_.height();
            case PdmWidthMM:
            case PdmHeightMM:
                return 100;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

  private:
    QSize tamano_;
};

Tinta tintaDe(const BotonConfiguracionView& b) {
    LienzoTinta lienzo(b.size());
    QPainter p(&lienzo);
    b.pintar(p);
    p.end();
    return lienzo.motor.tinta;
}

std::string rect(const QRectF& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Note names as each language writes them: letters, German letters, solfège, katakana, hangul.
modelo::ListaNombresNotas notasDe(const std::array<const char*, 7>& naturales) {
    const int pc[7] = {0, 2, 4, 5, 7, 9, 11};
    modelo::ListaNombresNotas l;
    for (int i = 0; i < 7; ++i) {
        l[pc[i]] = {naturales[i], naturales[i], "", ""};
        if (pc[i] != 4 && pc[i] != 11)
            l[pc[i] + 1] = {naturales[i], naturales[(i + 1) % 7], "\u266F", "\u266D"};
    }
    return l;
}

}  // namespace

namespace {

TEST(DisposicionBotonConfiguracion, MarcosDeLasPiezas) {
    EXPECT_EQ(disposicion::engranajeAlCrear({200, 40}, true), QRectF(95, 4, 12, 12));
    EXPECT_EQ(disposicion::engranajeAlCrear({201, 40}, true), QRectF(95, 4, 12, 12));
    EXPECT_EQ(disposicion::engranajeAlCrear({30, 30}, false), QRectF(9, 9, 12, 12));
    const QRectF afin = disposicion::afinacion({180.4, 40}, {180.4, 17}, 4);
    EXPECT_EQ(afin, QRectF(0, 19, 180.4, 17));
    const QRectF gear = disposicion::engranaje(afin, 4);
    EXPECT_EQ(gear, QRectF(168, 4, 12, 12));  // above the text's last 12 points
    const QRectF capo = disposicion::capo(afin, {40, 13}, 4);
    EXPECT_EQ(capo, QRectF(0, 4, 40, 13));
    // Centred in the gap between the capo text's right edge (40) and the gear (168).
    EXPECT_EQ(disposicion::zurdo(capo, gear, {60, 13}, 4), QRectF(74, 4, 60, 13));
    // A gap narrower than the text: it overlaps both sides evenly rather than running off.
    EXPECT_EQ(disposicion::zurdo(capo, QRectF(50, 4, 12, 12), {60, 13}, 4).x(), 15);
}

TEST(BotonConfiguracion, TextoDelCapo) {
    struct Caso {
        int capo;
        const char* texto;
    } casos[] = {{0, "No capo"}, {-1, "No capo"}, {-100, "No capo"},
                 {1, "Capo 1"},  {3, "Capo 3"},   {24, "Capo 24"}};
    for (const Caso& c : casos)
        EXPECT_EQ(BotonConfiguracionView::textoCapo(c.capo), QString::fromUtf8(c.texto)) << c.capo;
}

TEST(BotonConfiguracion, EnTabletaResumeAfinacionCapoYMano) {
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    BotonConfiguracionView b;
    b.setObjectName("botonConfiguracion");
    b.resize(200, 40);
    ASSERT_TRUE(b.esTableta());
    EXPECT_EQ(b.margenVertical(), 4);
    EXPECT_EQ(b.configCapa(), QRectF(95, 4, 12, 12));
    // The order the section screens use: tuning, width from it, gear, capo, hand.
    const auto afinacion = comun::afinacionEstandar(6);
    const double ancho = b.actualizarNotasAfinacionCapa(afinacion.get(), comun::notasIngles());
    const auto& afin = *b.textoNotasAfinacionCapa();
    EXPECT_EQ(afin.texto, "Tuning :: E A D G B E");
    EXPECT_EQ(ancho, afin.marco.width());
    EXPECT_GT(ancho, 100);
    b.resize(static_cast<int>(std::ceil(ancho)), 40);
    b.actualizarConfigCapa();
    b.actualizarCapoCapa(3);
    b.actualizarModoZurdoCapa(false);
    EXPECT_EQ(b.configCapa().x(), std::floor(ancho - 12));
    EXPECT_NEAR(b.configCapa().right(), b.width(), 1.0);  // flush with the right edge
    EXPECT_EQ(b.textoCapoCapa()->texto, "Capo 3");
    EXPECT_EQ(b.textoCapoCapa()->marco.topLeft(), QPointF(0, 4));
    EXPECT_EQ(afin.marco.bottom(), 36);  // bottom left, 4 above the edge
    // Left-handed off: laid out as usual, and hidden.
    const auto& zurdo = *b.textoModoZurdoCapa();
    EXPECT_TRUE(zurdo.oculta);
    EXPECT_EQ(zurdo.texto, "Left-handed");
    EXPECT_GT(zurdo.marco.width(), 0);
    for (const QRectF& m : {afin.marco, b.textoCapoCapa()->marco, zurdo.marco, b.configCapa()})
        EXPECT_TRUE(QRectF(b.rect()).contains(m))
            << m.x() << "," << m.y() << " " << m.width() << "x" << m.height();
    const QImage sinMano = prueba::foto(b);
    b.actualizarModoZurdoCapa(true);
    EXPECT_FALSE(b.textoModoZurdoCapa()->oculta);
    EXPECT_NE(prueba::foto(b), sinMano);
    // The tuning text in green, the gear in white.
    const QImage img = prueba::foto(b);
    bool verde = false;
    for (int x = 0; x < img.width() && !verde; ++x)
        verde = prueba::parecido(img.pixelColor(x, 60), QColor(49, 221, 94), 40) &&
                img.pixelColor(x, 60).alpha() > 100;
    EXPECT_TRUE(verde);
    EXPECT_TRUE(prueba::parecido(prueba::en(img, b.configCapa().center() - QPointF(0, 3)), Qt::white, 10));
}

TEST(BotonConfiguracion, EnTelefonoSoloElEngranaje) {
    comun::DispositivoTemporal telefono(ui::Dispositivo::telefono());
    BotonConfiguracionView b;
    b.resize(30, 30);
    EXPECT_FALSE(b.esTableta());
    EXPECT_EQ(b.margenVertical(), 0);
    EXPECT_FALSE(b.textoNotasAfinacionCapa().has_value());
    EXPECT_FALSE(b.textoCapoCapa().has_value());
    EXPECT_FALSE(b.textoModoZurdoCapa().has_value());
    // Stray updates of the tablet's texts are harmless; the note names are still measured.
    const auto afinacion = comun::afinacionEstandar(7);
    EXPECT_GT(b.actualizarNotasAfinacionCapa(afinacion.get(), comun::notasIngles()), 20);
    b.actualizarCapoCapa(5);
    b.actualizarModoZurdoCapa(true);
    b.resize(44, 44);
    b.actualizarConfigCapa();
    EXPECT_EQ(b.configCapa(), QRectF(16, 16, 12, 12));
    const QImage img = prueba::foto(b);
    EXPECT_TRUE(prueba::parecido(prueba::en(img, {22, 19}), Qt::white, 10));
    EXPECT_TRUE(prueba::limpioFuera(img, QRect(30, 30, 26, 26)));
}

TEST(BotonConfiguracion, SinAfinacionNiOrdenNoDibujaFuera) {
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    BotonConfiguracionView b;
    b.resize(60, 40);
    // The gear before any tuning text (x would be -12) and a capo without a tuning.
    b.actualizarConfigCapa();
    b.actualizarCapoCapa(2);
    const double ancho = b.actualizarNotasAfinacionCapa(nullptr, comun::notasIngles());
    EXPECT_EQ(ancho, b.textoNotasAfinacionCapa()->marco.width());
    EXPECT_EQ(b.textoNotasAfinacionCapa()->texto, "Tuning :: ");
    QImage img(QSize(180, 120) * 2, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(2);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.translate(60, 40);
    b.pintar(p);
    p.end();
    EXPECT_TRUE(prueba::limpioFuera(img, QRect(120, 80, 120, 80)));
    EXPECT_FALSE(prueba::limpioFuera(img, {}));  // the gear shows, pulled inside
}

// The screens hand the button its texts on every layout pass, most often the same ones: they are
// fitted again only when a text, the hand shown or the size changed, and a button that skipped
// the work draws what one built afresh for the same texts and size draws.
TEST(BotonConfiguracion, AjustaSusTextosSoloCuandoCambianElloOSuTamano) {
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    struct AlSalir {
        ~AlSalir() { idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en")); }
    } alSalir;
    const auto seis = comun::afinacionEstandar(6), siete = comun::afinacionEstandar(7);
    struct Estado {
        const modelo::Afinaciones* afinacion;
        int capo;
        bool zurdo;
        QSize tamano;
    };
    // A screen's pass: the tuning, its width, the frame, then the gear, capo and hand.
    const auto pasar = [](BotonConfiguracionView& b, const Estado& e) {
        b.actualizarNotasAfinacionCapa(e.afinacion, comun::notasIngles());
        b.resize(e.tamano);
        b.actualizarConfigCapa();
        b.actualizarCapoCapa(e.capo);
        b.actualizarModoZurdoCapa(e.zurdo);
    };
    BotonConfiguracionView b;
    b.show();
    Estado e{seis.get(), 0, false, {220, 40}};
    pasar(b, e);
    struct Caso {
        const char* cambio;
        std::function<void()> aplicar;
        int nuevas;  // fittings the pass after the change makes
    } casos[] = {
        {"nothing", [] {}, 0},
        {"capo 3", [&] { e.capo = 3; }, 1},
        {"capo 3 again", [] {}, 0},
        {"left hand", [&] { e.zurdo = true; }, 1},
        {"narrower",
         [&] {
             e.tamano = {150, 40};
         },
         1},
        {"seven strings", [&] { e.afinacion = siete.get(); }, 1},
        // All three texts change: each is fitted as it comes.
        {"Spanish", [&] { bundle.setLanguage(QStringLiteral("es")); }, 3},
        {"the same again", [] {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cambio);
        c.aplicar();
        const int antes = b.vecesDispuesto();
        pasar(b, e);
        EXPECT_EQ(b.vecesDispuesto() - antes, c.nuevas);
        BotonConfiguracionView fresco;
        fresco.show();
        pasar(fresco, e);
        EXPECT_EQ(b.textoCapoCapa()->visible, fresco.textoCapoCapa()->visible);
        EXPECT_EQ(b.textoNotasAfinacionCapa()->marco, fresco.textoNotasAfinacionCapa()->marco);
        EXPECT_EQ(b.configCapa(), fresco.configCapa());
        EXPECT_EQ(prueba::foto(b), prueba::foto(fresco));
    }
}

// On a tablet's bar, in every language, with and without capo and left hand, and also when the bar
// gives less width than the tuning asks: the capo and hand line and the tuning line keep their inks
// apart, no text reaches the gear, and nothing is drawn outside the button.
TEST(BotonConfiguracion, LasLineasNoSeTocanEnNingunIdioma) {
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    struct AlSalir {
        ~AlSalir() { idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en")); }
    } alSalir;
    const std::array<const char*, 7> letras{"C", "D", "E", "F", "G", "A", "B"},
        aleman{"C", "D", "E", "F", "G", "A", "H"}, solfeo{"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"},
        katakana{"\u30C9", "\u30EC", "\u30DF", "\u30D5\u30A1", "\u30BD", "\u30E9", "\u30B7"},
        hangul{"\uB3C4", "\uB808", "\uBBF8", "\uD30C", "\uC194", "\uB77C", "\uC2DC"};
    struct Idioma {
        const char* codigo;
        const std::array<const char*, 7>& notas;
    } idiomas[] = {{"en", letras},   {"es", solfeo}, {"fr", solfeo},      {"de", aleman},     {"it", solfeo},
                   {"ja", katakana}, {"ko", hangul}, {"zh-Hans", letras}, {"zh-Hant", letras}};
    // Standard, a step down with flats (the signs come from another face) and seven strings.
    std::map<std::string, almacen::Valor> v{{"numero_cuerdas", 6}, {"id_afinacion", std::string("bajada")}};
    const int notasBajada[6] = {3, 10, 6, 1, 8, 3}, octavas[6] = {4, 3, 3, 3, 2, 2};
    for (int i = 0; i < 8; ++i) {
        const std::string c = "cuerda" + std::to_string(i + 1);
        v[c] = i < 6 ? notasBajada[i] : -1;
        v[c + "_octava"] = i < 6 ? octavas[i] : -1;
        v[c + "_simbolo"] = std::string(i < 6 ? "\u266D" : "");
    }
    const auto bajada = almacen::crearObjetoSuelto<modelo::Afinaciones>("Afinaciones", v);
    const std::shared_ptr<modelo::Afinaciones> afinaciones[] = {comun::afinacionEstandar(6), bajada,
                                                                comun::afinacionEstandar(7)};
    for (const Idioma& idioma : idiomas) {
        bundle.setLanguage(QString::fromLatin1(idioma.codigo));
        const auto notas = notasDe(idioma.notas);
        for (const auto& afinacion : afinaciones)
            for (double parte : {1.0, 0.8})
                for (int capo : {0, 3, 12})
                    for (bool zurdo : {false, true}) {
                        BotonConfiguracionView b;
                        b.resize(200, 36);
                        const double ancho = b.actualizarNotasAfinacionCapa(afinacion.get(), notas);
                        b.resize(static_cast<int>(std::ceil(ancho * parte)), 36);
                        b.actualizarConfigCapa();
                        b.actualizarCapoCapa(capo);
                        b.actualizarModoZurdoCapa(zurdo);
                        SCOPED_TRACE(testing::Message()
                                     << idioma.codigo << " \""
                                     << b.textoNotasAfinacionCapa()->texto.toStdString() << "\" " << b.width()
                                     << " wide, capo " << capo << (zurdo ? ", left" : ""));
                        const Tinta m = tintaDe(b);
                        ASSERT_EQ(m.imagenes.size(), 1u);
                        const QRectF engranaje = m.imagenes.front(), marco(b.rect());
                        EXPECT_TRUE(marco.contains(engranaje)) << rect(engranaje);
                        QRectF afin, arriba;
                        for (const auto& t : m.textos) {
                            EXPECT_TRUE(marco.contains(t.tinta))
                                << t.texto.toStdString() << " " << rect(t.tinta);
                            EXPECT_FALSE(t.tinta.intersects(engranaje))
                                << t.texto.toStdString() << " " << rect(t.tinta) << " gear "
                                << rect(engranaje);
                            (t.color == Qt::white ? arriba : afin) |= t.tinta;
                        }
                        EXPECT_FALSE(afin.isEmpty());
                        EXPECT_FALSE(afin.intersects(arriba)) << rect(afin) << " <- " << rect(arriba);
                        // The capo and the hand, side by side on their line, keep apart too: the white
                        // runs are the capo's until its text is spent, then the hand's.
                        QString gastado;
                        QRectF capoTinta, manoTinta;
                        const QString capoSinEspacios =
                            QString(b.textoCapoCapa()->texto).remove(QLatin1Char(' '));
                        for (const auto& t : m.textos) {
                            if (t.color != Qt::white)
                                continue;
                            const bool esCapo = gastado.size() < capoSinEspacios.size();
                            gastado += QString(t.texto).remove(QLatin1Char(' '));
                            (esCapo ? capoTinta : manoTinta) |= t.tinta;
                        }
                        EXPECT_EQ(manoTinta.isEmpty(), !zurdo);
                        EXPECT_FALSE(capoTinta.intersects(manoTinta))
                            << rect(capoTinta) << " " << rect(manoTinta);
                    }
    }
}

}  // namespace
