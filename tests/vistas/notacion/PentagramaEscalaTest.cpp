/*
 * Checks the scale staff from its text to its pixels: the sentence listing a scale's other names,
 * the scale factor per device, note steps and ledger lines, and the lookup of equal scales in a
 * real temporary database. A helper sizes the view and hands it the object context before
 * initialising it, and the tests then read the resulting layers by role. Initialising the same
 * view again rebuilds its content, which the language test relies on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "comun/BasePrueba.h"
#include "comun/CarpetaTemporal.h"
#include "comun/DispositivoTemporal.h"
#include "comun/FixturaNotacion.h"
#include "comun/ImagenesReferencia.h"
#include "comun/TintaCapas.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/TextosPentagrama.h"

using comun::DispositivoTemporal;
using vistas::CapaImagen;
using vistas::PentagramaEscalaView;
using vistas::TextosPentagrama;

namespace {

// Degrees of the major scale, also used to fill the interval columns of the database rows.
const std::string kMayor = "1 2 3 4 5 6 7";

// Size and context go in before initPentagrama, so both are in place when the staff is laid out. A
// null context, the default, means there is no store to look for other names in. The last argument
// chooses sharps (1) or flats (0) for spelling.
std::unique_ptr<PentagramaEscalaView> pentagrama(std::shared_ptr<modelo::Escalas> e, int tonica, QSize tamano,
                                                 bool basico = false,
                                                 almacen::ContextoObjetos* contexto = nullptr,
                                                 int sostenido = 1) {
    auto v = std::make_unique<PentagramaEscalaView>();
    v->resize(tamano);
    v->setManagedObjectContext(contexto);
    v->initPentagrama(std::move(e), comun::nota(tonica), comun::doceNotas(), sostenido, basico ? 1 : 0);
    return v;
}

// Only the short side varies, since it is what separates a factor of 0.75 (320) from 0.9 (390);
// the long side is fixed at 700.
ui::Dispositivo telefono(double ladoCorto) {
    ui::Dispositivo d = ui::Dispositivo::telefono();
    d.limitesPantalla = {ladoCorto, 700};
    return d;
}

}  // namespace

TEST(TextosPentagrama, OtrosNombres) {
    const QString t = QStringLiteral("Also called"), y = QStringLiteral("and");
    struct Caso {
        QStringList filas;
        const char* esperado;
    };
    // Separators depend on the names that survive filtering, not on the rows received. In the
    // fourth case "Major" drops out as the scale's own name, leaving three: a comma after the
    // first, "and" before the last. Surrounding spaces are trimmed, as with " Bilaval ".
    const Caso casos[] = {
        {{}, ""},
        {{"Major"}, ""},  // only its own name
        {{"Ionian"}, "Also called Ionian."},
        {{"Ionian", " Bilaval "}, "Also called Ionian and Bilaval."},
        {{"Ionian", "Bilaval", "Major", "Ethiopian"}, "Also called Ionian, Bilaval and Ethiopian."},
        // A repeat, even as the last row fetched, is not listed; the last name listed still
        // gets "and" and the full stop.
        {{"Ionian", "Bilaval", "Ionian"}, "Also called Ionian and Bilaval."},
        // A "$" in a name is kept.
        {{"Mode $1"}, "Also called Mode $1."},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextosPentagrama::otrosNombres(c.filas, QStringLiteral("Major"), t, y),
                  QString::fromUtf8(c.esperado))
            << c.filas.join('|').toStdString();
}

TEST(PentagramaEscalaView, FactorPorDispositivo) {
    struct Caso {
        ui::Dispositivo d;
        double k;
    };
    // The view has the same size in the three cases, so the factor can come only from the device.
    for (const Caso& c :
         {Caso{telefono(320), 0.75}, Caso{telefono(390), 0.9}, Caso{ui::Dispositivo::tableta(), 1.0}}) {
        DispositivoTemporal t(c.d);
        auto v = pentagrama(comun::tipoEscala(kMayor, 0), 0, {320, 230});
        EXPECT_DOUBLE_EQ(v->factorEscala(), c.k);
    }
}

// The staff takes 295 of the 700 available, so it does not stretch to fill a wide view.
TEST(PentagramaEscalaView, SieteNotasEnTableta) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto v = pentagrama(comun::tipoEscala(kMayor, 0), 0, {700, 170});
    EXPECT_DOUBLE_EQ(v->anchoPentagrama(), 295);
    EXPECT_EQ(v->capas().buscar("lineas")->marco.width(), 295);
    const auto cabezas = v->capas().conRol("cabeza");
    ASSERT_EQ(cabezas.size(), 7u);
    // Heads advance 35 to the right per note and rise 5 per step: step 0 has its top at 81, step 6
    // at 51.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(cabezas[i]->marco.topLeft(), QPointF(50 + 35 * i, 15 + 66 - 5 * v->pasos()[i]));
    EXPECT_EQ(v->pasos(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Middle C on its ledger line, one staff space under the bottom line.
    const auto lineas = v->capas().conRol("lineaCorta");
    ASSERT_EQ(lineas.size(), 1u);
    // A staff space of 10 equals two steps of 5.
    EXPECT_DOUBLE_EQ(lineas[0]->marco.top() + 1, v->capas().buscar("lineas")->marco.top() + 50 + 10);
}

// Steps count letters from middle C, so B starts at 6 and its seventh note, A sharp, lands on 12.
// Accidentals change the name but not the step.
TEST(PentagramaEscalaView, SiMayorTerminaEnElPaso12ConUnaLineaAdicional) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto v = pentagrama(comun::tipoEscala(kMayor, 11), 11, {700, 170});
    EXPECT_EQ(v->pasos(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
    std::vector<QString> nombres;
    for (const CapaImagen* c : v->capas().conRol("nombre"))
        nombres.push_back(c->texto);
    EXPECT_EQ(nombres,
              (std::vector<QString>{"B", "C\u266F", "D\u266F", "E", "F\u266F", "G\u266F", "A\u266F"}));
    const auto lineas = v->capas().conRol("lineaCorta");
    ASSERT_EQ(lineas.size(), 1u);
    // The index of a ledger line is the step it belongs to, not the note's place in the scale,
    // which would be 6.
    EXPECT_EQ(lineas[0]->indice, 12);
    EXPECT_EQ(lineas[0]->marco.left(), v->capas().conRol("cabeza").back()->marco.left());
}

TEST(PentagramaEscalaView, ModoBasicoBajaElPentagramaYOcultaLosOtrosNombres) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    comun::CarpetaTemporal carpeta("dq_pentagrama_escala_");
    // Each row starts with the interval columns of the major scale, so rows are twins unless a
    // test changes them afterwards.
    auto fila = [](int id, int categoria, const char* nombre) {
        comun::Fila f;
        for (const auto& [k, v] : comun::valoresGrados(kMayor))
            f[k] = v;
        f["identificador"] = id;
        f["categoria"] = categoria;
        f["en"] = std::string(nombre);
        return f;
    };
    // Moving the third from four semitones to three is enough to stop this row being a twin,
    // although it shares the category of "Major".
    comun::Fila menor = fila(4, 1, "Natural minor");
    menor["intervalo4"] = 0;
    menor["intervalo3"] = 1;
    comun::Fila jonico = fila(2, 2, "Ionian");
    jonico["es"] = std::string("Jónico");
    comun::escribirBase(carpeta.ruta() / "Base.sqlite",
                        {{"Escalas", {fila(1, 1, "Major"), jonico, menor, fila(3, 3, "Major ")}}});
    almacen::CoordinadorAlmacenes coordinador({carpeta.ruta() / "Base.sqlite", carpeta.ruta(), "U.sqlite"});
    // Fatal on failure, as are the checks below: the context needs an open store, and the search
    // needs loaded objects.
    ASSERT_TRUE(coordinador.abrir()) << coordinador.error();
    almacen::ContextoObjetos contexto(coordinador);
    ASSERT_TRUE(contexto.cargar());
    std::shared_ptr<modelo::Escalas> mayor;
    // The scale must be the context's own object so that the lookup can tell it from its twins.
    // The exact comparison passes over "Major " with its trailing space.
    for (const auto& o : contexto.objetosEntidad("Escalas"))
        if (auto e = std::dynamic_pointer_cast<modelo::Escalas>(o); e && e->nombreEscala() == "Major")
            mayor = e;
    ASSERT_TRUE(mayor);
    mayor->obtenerNotasEscala(0, comun::notasIngles(), 1);

    // The twins of the same intervals are listed as stored, in category order; not the scale
    // itself nor the one of other intervals. The sentence trims each name.
    EXPECT_EQ(PentagramaEscalaView::nombresMismosIntervalos(contexto, *mayor),
              (QStringList{"Ionian", "Major "}));
    auto v = pentagrama(mayor, 0, {700, 170}, false, &contexto);
    // "Major " differs from the scale's own name as stored, so it is kept, and it is trimmed only
    // when written into the sentence.
    EXPECT_EQ(v->capas().buscar("otrosNombres")->texto, QStringLiteral("Also called Ionian and Major."));
    {
        // Drawn again in another names' language, the same view reads the names in it.
        auto seleccion = modelo::seleccionIdiomas();
        // Starts from a copy of the current selection and changes just the language of names, so
        // "Also called" stays in English. The third twin has no "es" text and keeps its "en" name.
        seleccion.idiomaNombresAcordesEscalasSeleccionado = "es";
        modelo::SeleccionIdiomasTemporal es(seleccion);
        v->initPentagrama(mayor, comun::nota(0), comun::doceNotas(), 1, 0);
        EXPECT_EQ(v->capas().buscar("otrosNombres")->texto, QStringLiteral("Also called Jónico and Major."));
    }
    // The temporary selection ended with the block; drawing once more shows that the Spanish names
    // were not retained.
    v->initPentagrama(mayor, comun::nota(0), comun::doceNotas(), 1, 0);
    EXPECT_EQ(v->capas().buscar("otrosNombres")->texto, QStringLiteral("Also called Ionian and Major."));
    // Same scale and same context, so the missing sentence is due to basic mode and not to a lack
    // of names. Staff and heads must drop by the same 15, or the notes would change pitch.
    auto basico = pentagrama(mayor, 0, {700, 170}, true, &contexto);
    EXPECT_EQ(basico->capas().buscar("otrosNombres"), nullptr);
    EXPECT_DOUBLE_EQ(basico->capas().buscar("lineas")->marco.top() - v->capas().buscar("lineas")->marco.top(),
                     15);
    EXPECT_DOUBLE_EQ(
        basico->capas().conRol("cabeza")[0]->marco.top() - v->capas().conRol("cabeza")[0]->marco.top(), 15);
}

TEST(PentagramaEscalaView, TelefonoDebajoYDentroDeLaVista) {
    DispositivoTemporal t(telefono(390));
    auto v = pentagrama(comun::tipoEscala("1 b3 4 b5 5 b7", 7), 7, {375, 230});
    const double k = 0.9;
    // The smaller bound wins: 355 / 0.9 is about 394.4 and 285 / 0.9 about 316.7, so the number of
    // notes sets the width here, not the view.
    const double ws = std::min((375 - 20) / k, (30 * 6 + 105) / k);
    EXPECT_DOUBLE_EQ(v->anchoPentagrama(), ws);
    const auto cabezas = v->capas().conRol("cabeza");
    ASSERT_EQ(cabezas.size(), 6u);
    // Note spacing is floored to whole pixels: 0.9 * (316.67 - 40) / 6 = 41.5 gives 41.
    EXPECT_DOUBLE_EQ(cabezas[1]->marco.left() - cabezas[0]->marco.left(), std::floor(k * (ws - 40) / 6));
    for (const CapaImagen& c : v->capas().todas())
        EXPECT_TRUE(comun::tinta::dentro(c, v->rect())) << c.rol.toStdString() << " " << c.indice;
}

TEST(PentagramaEscalaView, TamanosImposiblesYEscalasVaciasNoDibujanNadaIndebido) {
    {
        // A view narrower than the staff leaves no room for the other names: no picture at all.
        DispositivoTemporal t(ui::Dispositivo::tableta());
        auto v = pentagrama(comun::tipoEscala(kMayor, 0), 0, {200, 170});
        EXPECT_EQ(v->capas().buscar("otrosNombres"), nullptr);
    }
    DispositivoTemporal t(telefono(320));
    // A width of 10 is less than the margin of 20 and leaves nothing to draw on. The layer still
    // exists, but its image is null.
    auto estrecho = pentagrama(comun::tipoEscala(kMayor, 0), 0, {10, 100});
    EXPECT_EQ(estrecho->capas().buscar("lineas")->imagen.isNull(), true);
    // An empty formula keeps the clef and draws no heads; a null scale is accepted too and also
    // gives no heads.
    auto vacia = pentagrama(comun::tipoEscala("", 0), 0, {375, 230});
    EXPECT_TRUE(vacia->capas().conRol("cabeza").empty());
    EXPECT_NE(vacia->capas().buscar("clave"), nullptr);
    auto nula = pentagrama(nullptr, 0, {375, 230});
    EXPECT_TRUE(nula->capas().conRol("cabeza").empty());
}

TEST(PentagramaEscalaView, ImagenDeReferencia) {
    DispositivoTemporal t(telefono(390));
    // The final 0 asks for flats, so root 3 is titled E flat and not D sharp.
    auto v = pentagrama(comun::tipoEscala("1 2 b3 4 5 6 7", 3, 0, "Melodic minor scale"), 3, {375, 200},
                        false, nullptr, 0);
    EXPECT_EQ(v->capas().buscar("titulo")->texto, QStringLiteral("E\u266D Melodic minor scale"));
    EXPECT_TRUE(comun::referencias::comparar(
        comun::referencias::renderizar(*v), QStringLiteral(DQ_CARPETA_REFERENCIAS),
        QStringLiteral("pentagrama_escala_mib_menor_melodica_telefono")));
}
