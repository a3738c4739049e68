#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "plataforma/ui/RutaIndice.h"

namespace secciones {

// What a types table shows whatever its type: its sections, their headers' categories and which row a
// path names; the pattern screens' base lays the table out from this alone.
class IndiceTablaTipos {
  public:
    virtual ~IndiceTablaTipos() = default;
    virtual bool cabeceras() const = 0;
    virtual int numeroSecciones() const = 0;
    virtual int filasEnSeccion(int seccion) const = 0;
    // The row number of `ruta`, or -1.
    virtual int filaDeRuta(ui::RutaIndice ruta) const = 0;
    // The category a header names: only while headers show, and only for a listed section.
    virtual std::optional<int> categoriaCabecera(int seccion) const = 0;
};

// The rows of a section screen's types table, the same on the three screens: the types in sections
// (one per category while headers show, otherwise one), and the same rows counted straight through
// with the index path of each, so that a row number and a table path name the same type.
template <class Tipo>
class TablaTiposSeccion : public IndiceTablaTipos {
  public:
    struct Seccion {
        int categoria = -1;
        std::vector<std::shared_ptr<Tipo>> tipos;
    };
    struct Fila {
        std::shared_ptr<Tipo> tipo;
        ui::RutaIndice ruta;
    };

    // Starts a new listing; with `cabeceras` each category gets a section under its own header.
    void vaciar(bool cabeceras) {
        secciones_.clear();
        filas_.clear();
        cabeceras_ = cabeceras;
    }
    // Opens a section for `categoria`; the types added next go into it.
    void abrirSeccion(int categoria) { secciones_.push_back({categoria, {}}); }
    // Adds `tipo` to the last section (a first one is opened if there is none).
    void anadir(std::shared_ptr<Tipo> tipo) {
        if (secciones_.empty())
            abrirSeccion(-1);
        auto& sec = secciones_.back();
        filas_.push_back({tipo, ui::RutaIndice{static_cast<int>(secciones_.size()) - 1,
                                               static_cast<int>(sec.tipos.size())}});
        sec.tipos.push_back(std::move(tipo));
    }
    // Adds `tipo` of `categoria`, opening a section when it is the first or, with headers, when its
    // category differs from the last one's.
    void anadirAgrupando(int categoria, std::shared_ptr<Tipo> tipo) {
        if (secciones_.empty() || (cabeceras_ && categoria != secciones_.back().categoria))
            abrirSeccion(categoria);
        anadir(std::move(tipo));
    }

    bool cabeceras() const override { return cabeceras_; }
    bool vacia() const { return filas_.empty(); }
    const std::vector<Fila>& filas() const { return filas_; }
    int numeroSecciones() const override { return static_cast<int>(secciones_.size()); }
    int filasEnSeccion(int seccion) const override {
        return valida(seccion) ? static_cast<int>(secciones_[static_cast<std::size_t>(seccion)].tipos.size())
                               : 0;
    }
    // The row counted straight through, or null outside the listing.
    const Fila* fila(int i) const {
        return i >= 0 && i < static_cast<int>(filas_.size()) ? &filas_[static_cast<std::size_t>(i)] : nullptr;
    }
    // The type at `ruta`, which the table only ever asks for inside the listing.
    const std::shared_ptr<Tipo>& tipoEn(ui::RutaIndice ruta) const {
        return secciones_[static_cast<std::size_t>(ruta.seccion)].tipos[static_cast<std::size_t>(ruta.fila)];
    }
    int filaDeRuta(ui::RutaIndice ruta) const override {
        for (int i = 0; i < static_cast<int>(filas_.size()); ++i)
            if (filas_[static_cast<std::size_t>(i)].ruta == ruta)
                return i;
        return -1;
    }
    std::optional<int> categoriaCabecera(int seccion) const override {
        if (!cabeceras_ || !valida(seccion))
            return std::nullopt;
        return secciones_[static_cast<std::size_t>(seccion)].categoria;
    }

  private:
    bool valida(int seccion) const { return seccion >= 0 && seccion < static_cast<int>(secciones_.size()); }

    std::vector<Seccion> secciones_;
    std::vector<Fila> filas_;
    bool cabeceras_ = false;
};

}  // namespace secciones
