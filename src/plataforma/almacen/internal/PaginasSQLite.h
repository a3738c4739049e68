#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace almacen {

// Reads an SQLite file page by page without SQLite, to find the rows of a damaged store that
// SQLite's own reader cannot reach: a table whose root page, an interior page or page 1 (the
// header and the schema) is damaged still has its rows on intact leaf pages. Every offset read from
// the file is checked against the page it lies in, every chain is bounded, so any bytes at all
// give rows or nothing, never a fault.
class PaginasSQLite {
  public:
    enum class Tipo { Nulo, Entero, Real, Texto, Blob };
    struct Campo {
        Tipo tipo = Tipo::Nulo;
        std::int64_t entero = 0;
        double real = 0;
        std::string bytes;  // text (as stored, UTF-8 here) or blob
    };
    struct Celda {
        std::int64_t rowid = 0;
        std::vector<Campo> campos;
    };

    // `bytes`: the whole file. The page size comes from its header, or, when the header is
    // damaged, from the size at which most pages read as B-tree pages.
    explicit PaginasSQLite(std::string bytes);
    // The same bytes read as pages of `tamanoPagina` bytes whose last `reservado` go unused: a
    // header whose page size or reserved bytes are damaged says nothing true of the pages.
    PaginasSQLite conFormato(int tamanoPagina, int reservado) const;
    // Whether the header gives the format this application writes (4096-byte pages, none of their
    // bytes reserved), so that no other needs trying.
    bool formatoPropio() const { return cabeceraValida_ && tamanoPagina_ == 4096 && reservado_ == 0; }
    // The reserved bytes the header gives (0 when it is damaged).
    int reservadoCabecera() const;

    bool valido() const { return tamanoPagina_ > 0; }
    int tamanoPagina() const { return tamanoPagina_; }
    int numeroPaginas() const { return numeroPaginas_; }
    // True when the 100-byte header reads as an SQLite header (page 1 may still be damaged).
    bool cabeceraValida() const { return cabeceraValida_; }

    // Every page (numbered from 1) whose B-tree header reads as a table leaf.
    std::vector<int> hojasTabla() const;
    // The table leaves reached from the table tree rooted at `raiz` through readable interior pages.
    std::set<int> hojasDesde(int raiz) const;
    // Pages of the free list, as the header names them (empty when the header is damaged).
    std::set<int> paginasLibres() const;
    // The cells of a table leaf; false when the page is not one or a cell does not parse (every
    // cell that does is still given).
    bool leerHoja(int pagina, std::vector<Celda>& celdas) const;

  private:
    const unsigned char* pagina(int numero) const;
    int inicioCabecera(int numero) const { return numero == 1 ? 100 : 0; }
    bool leerCelda(const unsigned char* p, int inicio, Celda& celda) const;
    bool leerRegistro(const std::string& carga, std::vector<Campo>& campos) const;

    PaginasSQLite() = default;
    std::size_t tamanoBytes() const { return bytes_->size(); }

    std::shared_ptr<const std::string> bytes_;
    int tamanoPagina_ = 0;
    int reservado_ = 0;
    int numeroPaginas_ = 0;
    bool cabeceraValida_ = false;
};

}  // namespace almacen
