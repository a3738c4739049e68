#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Esquema.h"
#include "Valor.h"

namespace construir_base {

// A source file as text: header cells and data rows, each with its line number.
struct TablaCruda {
    std::filesystem::path archivo;
    std::string entidad;  // the file name without ".tsv"
    int lineaCabecera = 0;
    std::vector<std::string> cabecera;
    struct Fila {
        int linea = 0;
        std::vector<std::string> celdas;
    };
    std::vector<Fila> filas;
};

// One row shaped by the schema: a value per attribute (absent where the file has no cell).
struct FilaDatos {
    int linea = 0;
    std::vector<almacen::Valor> valores;
};

// A table ready to be written: its entity, its rows, and where each attribute came from.
struct TablaDatos {
    const almacen::Entidad* entidad = nullptr;
    std::filesystem::path archivo;
    std::map<int, int> columnaDeAtributo;  // attribute position -> 1-based column in the file
    std::vector<FilaDatos> filas;

    const almacen::Valor& valor(const FilaDatos& fila, std::string_view atributo) const;
    std::optional<std::int64_t> entero(const FilaDatos& fila, std::string_view atributo) const {
        return valor(fila, atributo).entero();
    }
    const std::string& texto(const FilaDatos& fila, std::string_view atributo) const {
        return valor(fila, atributo).texto();
    }
    // Column number of an attribute in the file, 0 when the file has no such column.
    int columna(std::string_view atributo) const;
};

// Every table of the base store, by entity name.
struct DatosBase {
    std::map<std::string, TablaDatos, std::less<>> tablas;
    const TablaDatos* tabla(std::string_view entidad) const {
        auto it = tablas.find(entidad);
        return it == tablas.end() ? nullptr : &it->second;
    }
};

}  // namespace construir_base
