/*
 * Checks the tuning editor from the identifier it generates, through its string and note
 * selection, to what reaches the store. Edits follow an order: seleccionarCuerda picks the string
 * that elegirElemento then changes, and nothing is stored until guardar. The storage test reopens
 * AlmacenEdicion between steps and looks the tuning up again by id, so its checks read loaded data
 * rather than the editor's own state.
 */
#include "afinador/pantalla/EdicionAfinacion.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <regex>

#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"

#include "AlmacenEdicion.h"

namespace afinador::pantalla {

namespace {

using Almacen = AlmacenEdicion;

// The zone is an offset in seconds: 3600 appears in the identifier as +01:00.
const QDateTime kAhora(QDate(2026, 12, 19), QTime(8, 5, 9), QTimeZone(3600));

TEST(EdicionAfinacion, IdentificadorConFechaZonaYNumero) {
    EXPECT_EQ(EdicionAfinacion::nuevoIdAfinacion(kAhora, 0), "20261219T080509+01:00100000");
    // The number is shifted by 100000, so 0 ends as 100000 and 899998 as 999998; UTC is written as
    // Z.
    EXPECT_EQ(EdicionAfinacion::nuevoIdAfinacion(
                  QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc()), 899998u),
              "20260102T030405Z999998");
    const std::string id = EdicionAfinacion::nuevoIdAfinacion(
        QDateTime(QDate(2026, 6, 1), QTime(23, 59, 59), QTimeZone(-(9 * 3600 + 30 * 60))), 4294967295u);
    EXPECT_TRUE(std::regex_match(id, std::regex(R"(^\d{8}T\d{6}(Z|[+-]\d{2}:\d{2})\d{6}$)"))) << id;
    // The offset starts at 15, after eight date digits, the T and six time digits.
    EXPECT_EQ(id.substr(15, 6), "-09:30");
}

// A strip index is 12 * octave + note, so E2 is 12 * 2 + 4 = 28, and 84 entries cover octaves 0 to
// 6.
TEST(EdicionAfinacion, NuevaCuerdasYSelector) {
    EdicionAfinacion e;
    EXPECT_TRUE(e.esNueva());
    EXPECT_EQ(e.numeroCuerdas(), 6);
    EXPECT_EQ(e.cuerdaSeleccionada(), 5);
    EXPECT_EQ(e.indiceSelector(5), 28);  // E2
    const std::array<std::string, 12> letras{"C", "C#", "D", "E♭", "E", "F", "F#", "G", "A♭", "A", "B♭", "B"};
    const auto etiquetas = EdicionAfinacion::etiquetasSelector(letras);
    ASSERT_EQ(etiquetas.size(), 84u);
    EXPECT_EQ(etiquetas[0], "C0");
    EXPECT_EQ(etiquetas[28], "E2");
    EXPECT_EQ(etiquetas[83], "B6");

    EXPECT_TRUE(e.fijarNumeroCuerdas(7));
    EXPECT_EQ(e.cuerda(6).nota, 11);
    EXPECT_EQ(e.cuerda(6).octava, 1);
    EXPECT_EQ(e.seleccionarCuerda(6), 23);  // B1
    // Dropping the seventh string while it is selected moves the selection back to string 5 and
    // clears its note to -1.
    EXPECT_TRUE(e.fijarNumeroCuerdas(6));
    EXPECT_EQ(e.cuerdaSeleccionada(), 5);
    EXPECT_EQ(e.cuerda(6).nota, -1);
    EXPECT_FALSE(e.fijarNumeroCuerdas(8));
    EXPECT_EQ(e.numeroCuerdas(), 6);
    EXPECT_EQ(e.seleccionarCuerda(6), -1);  // absent: the strip is not moved

    e.seleccionarCuerda(0);
    e.elegirElemento(12 * 4 + 3);  // D♯4
    EXPECT_EQ(e.cuerda(0).nota, 3);
    EXPECT_EQ(e.cuerda(0).octava, 4);
    EXPECT_EQ(e.cuerda(0).simbolo, "♯");
    e.elegirElemento(12 * 4 + 2);  // a natural note has none
    EXPECT_EQ(e.cuerda(0).simbolo, "");
    // Puts the note back to 3 first, since index 84 would otherwise work out as note 0 of octave 7
    // and must leave it unchanged.
    e.elegirElemento(12 * 4 + 3);
    e.elegirElemento(84);  // outside the strip: ignored
    EXPECT_EQ(e.cuerda(0).nota, 3);
}

// Saved, the tuning is read back after a restart exactly, its name as plain text whatever it holds.
TEST(EdicionAfinacion, GuardarSobreviveAUnReinicioYElNombreEsTextoPlano) {
    Almacen a;
    const std::size_t antes = a.usuario();
    // Holds a quote with SQL, a markup tag, a format specifier and a backslash, so any
    // interpretation of the name would change what is read back.
    const std::string hostil = "x'); DROP TABLE AfinacionesUsuario; -- <b>\"%s\\";
    std::string id;
    {
        EdicionAfinacion e;
        e.fijarNombre(hostil);
        e.fijarNumeroCuerdas(7);
        e.seleccionarCuerda(5);
        e.elegirElemento(12 * 2 + 2);  // drop to D2
        std::string error;
        ASSERT_TRUE(e.guardar(a.contexto(), error, kAhora, 42)) << error;
        EXPECT_TRUE(e.guardado());
        id = e.afinacionEnEdicion()->id_afinacion();
    }
    a.abrir();
    EXPECT_EQ(a.usuario(), antes + 1);
    auto t = a.buscar(id);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->nombre_usuario(), hostil);
    EXPECT_EQ(t->categoria(), 1);
    EXPECT_EQ(t->numero_cuerdas(), 7);
    EXPECT_EQ(t->notaCuerda(5), 2);
    EXPECT_EQ(t->octavaCuerda(5), 2);
    // String 6 was never edited, so this is the B1 that choosing seven strings filled in.
    EXPECT_EQ(t->notaCuerda(6), 11);
    EXPECT_EQ(t->octavaCuerda(6), 1);

    // Edited but left without saving: another screen's save writes nothing of it.
    {
        // These changes stay in the editor: had they reached the tuning, string 0 would read note
        // 0 below instead of 4.
        EdicionAfinacion e(t);
        e.fijarNombre("changed");
        e.seleccionarCuerda(0);
        e.elegirElemento(0);
        a.contexto().guardar();
    }
    a.abrir();
    t = a.buscar(id);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->nombre_usuario(), hostil);
    EXPECT_EQ(t->notaCuerda(0), 4);

    // Deleted, it is gone after a restart; a new one never saved leaves nothing.
    {
        EdicionAfinacion e(t);
        std::string error;
        ASSERT_TRUE(e.borrar(a.contexto(), error)) << error;
        EdicionAfinacion nueva;
        // Deleting a tuning that was never saved still succeeds, and the count returns to its
        // starting value.
        EXPECT_TRUE(nueva.borrar(a.contexto(), error));
    }
    a.abrir();
    EXPECT_EQ(a.buscar(id), nullptr);
    EXPECT_EQ(a.usuario(), antes);
}

}  // namespace

}  // namespace afinador::pantalla
