#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/Valor.h"

namespace compiladorBase {

// A source file as text: header cells and data rows, each with its line number.
struct TablaCruda {
    std::filesystem::path archivo;
    std::string
        entidad;  // the file name up to its first "." ("Acordes" for Acordes.tsv or Acordes.extra.tsv)
    int lineaCabecera = 0;
    std::vector<std::string> cabecera;
    struct Fila {
        int linea = 0;
        std::vector<std::string> celdas;
    };
    std::vector<Fila> filas;
};

// Where a group of rows was read: its file and the file column of each attribute.
struct OrigenFilas {
    std::filesystem::path archivo;
    std::map<int, int> columnaDeAtributo;  // attribute position -> 1-based column in the file
};

// One row shaped by the schema: a value per attribute (absent where the file has no cell).
struct FilaDatos {
    FilaDatos(int linea_ = 0, std::vector<almacen::Valor> valores_ = {},
              std::shared_ptr<const OrigenFilas> origen_ = {})
        : linea(linea_), valores(std::move(valores_)), origen(std::move(origen_)) {}

    int linea = 0;
    std::vector<almacen::Valor> valores;
    // The file the row came from, when the entity has several; empty means the table's own.
    std::shared_ptr<const OrigenFilas> origen;
};

// A table ready to be written: its entity, its rows, and where each attribute came from.
// An entity may be split over several files (Entidad.tsv, Entidad.more.tsv): their rows are
// appended in file-name order and each row knows its file.
struct TablaDatos {
    const almacen::Entidad* entidad = nullptr;
    std::filesystem::path archivo;         // the first file read
    std::map<int, int> columnaDeAtributo;  // of the first file: attribute position -> 1-based column
    std::vector<FilaDatos> filas;

    const almacen::Valor& valor(const FilaDatos& fila, std::string_view atributo) const;
    std::optional<std::int64_t> entero(const FilaDatos& fila, std::string_view atributo) const {
        return valor(fila, atributo).entero();
    }
    const std::string& texto(const FilaDatos& fila, std::string_view atributo) const {
        return valor(fila, atributo).texto();
    }
    // Column number of an attribute in the (first) file, 0 when the file has no such column.
    int columna(std::string_view atributo) const;
    // The file a row came from, and the column of an attribute in it (0 when it has none).
    const std::filesystem::path& archivoDe(const FilaDatos& fila) const;
    int columna(const FilaDatos& fila, std::string_view atributo) const;
};

// Every table of the base store, by entity name.
struct DatosBase {
    std::map<std::string, TablaDatos, std::less<>> tablas;
    const TablaDatos* tabla(std::string_view entidad) const {
        auto it = tablas.find(entidad);
        return it == tablas.end() ? nullptr : &it->second;
    }
};

}  // namespace compiladorBase
