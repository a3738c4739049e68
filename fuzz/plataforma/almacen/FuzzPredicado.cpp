// The predicate compiler on any format and any search texts. The input is lines: the first is the
// format, each further line an argument (a line "#<digits>" is an integer, any other a text). The
// format is parsed, bound to the scales entity and evaluated on rows whose names are hostile texts
// and the input's own lines; every argument is also searched as CONTAINS[cd] text, and a name must
// then contain itself unless folding leaves nothing of it.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/ObjetoSuelto.h"
#include "plataforma/almacen/Predicado.h"
#include "plataforma/almacen/internal/PlegadoTexto.h"

namespace {

using almacen::ObjetoAlmacenado;
using almacen::Predicado;
using almacen::Valor;

constexpr std::size_t kLineasMaximas = 16;

std::shared_ptr<ObjetoAlmacenado> escala(int id, const std::string& nombre, const std::string& origen) {
    return almacen::crearObjetoSuelto(
        "Escalas", {{"identificador", id}, {"categoria", id % 5}, {"es", nombre}, {"origen", origen}});
}

const std::vector<std::shared_ptr<ObjetoAlmacenado>>& filasFijas() {
    static const std::vector<std::shared_ptr<ObjetoAlmacenado>> filas = {
        escala(1, "esta", "Griega"),
        escala(2, "Ésta es otra", "Jazz"),
        escala(3, "100% real", "Blues"),
        escala(4, "a_b", "Española"),
        escala(5, "O'Brien", "Japonesa"),
        escala(6, "x' OR 1=1 --", "Árabe"),
        escala(7, "Straße", "Persa"),
        escala(8, "ﾊﾝｶﾞﾘｰ 短調", "India"),
        escala(9, "\"comillas\"", "Rusa"),
        escala(10, "e\xCC\x81\xCC\x81 \xFF\xC0\x80", "\xED\xA0\x80"),
        almacen::crearObjetoSuelto("Escalas", {{"identificador", 11}}),
    };
    return filas;
}

Valor argumento(std::string_view linea) {
    if (linea.size() > 1 && linea[0] == '#') {
        long long n = 0;
        const auto [fin, ec] = std::from_chars(linea.data() + 1, linea.data() + linea.size(), n);
        if (ec == std::errc() && fin == linea.data() + linea.size())
            return Valor(n);
    }
    return Valor(std::string(linea));
}

void evaluar(const Predicado& p, const std::vector<std::shared_ptr<ObjetoAlmacenado>>& filas) {
    if (!p.valido())
        return;
    const almacen::Entidad* escalas = almacen::EsquemaModelo::instancia().entidad("Escalas");
    Predicado::Compilado compilado;
    std::string error;
    if (!p.compilar(*escalas, compilado, error))
        return;
    for (const auto& f : filas)
        (void)compilado.evaluar(*f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    std::vector<std::string_view> lineas;
    for (std::size_t inicio = 0; inicio <= texto.size() && lineas.size() < kLineasMaximas;) {
        const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
        lineas.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
    std::vector<Valor> argumentos;
    for (std::size_t i = 1; i < lineas.size(); ++i)
        argumentos.push_back(argumento(lineas[i]));

    std::vector<std::shared_ptr<ObjetoAlmacenado>> filas = filasFijas();
    for (std::size_t i = 0; i < lineas.size(); ++i)
        filas.push_back(escala(100 + static_cast<int>(i), std::string(lineas[i]),
                               std::string(lineas[lineas.size() - 1 - i])));

    evaluar(Predicado::desdeFormato(std::string(lineas[0]), argumentos), filas);

    // Each line as the search text of a name search, and as the attribute a %K search names.
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string aguja(lineas[i]);
        const Predicado p =
            Predicado::desdeFormato("es CONTAINS[cd] %@ OR origen CONTAINS[c] %@", {aguja, aguja});
        evaluar(p, filas);
        evaluar(Predicado::desdeFormato("%K CONTAINS[cd] %@", {aguja, "a"}), filas);

        const almacen::Entidad* escalas = almacen::EsquemaModelo::instancia().entidad("Escalas");
        Predicado::Compilado compilado;
        std::string error;
        const Predicado propio = Predicado::desdeFormato("es CONTAINS[cd] %@", {aguja});
        if (!propio.valido() || !propio.compilar(*escalas, compilado, error))
            std::abort();  // a plain text argument is data and never makes the predicate invalid
        const bool esperado = !almacen::plegarTexto(aguja, true, true).empty();
        if (compilado.evaluar(*filas[filasFijas().size() + i]) != esperado)
            std::abort();
    }
    return 0;
}
