#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "aplicacion/EtiquetaNotasAfinacion.h"
#include "aplicacion/ListaAfinaciones.h"
#include "modelo/Afinaciones.h"
#include "modelo/Notas.h"
#include "plataforma/ui/TablaView.h"

namespace aplicacion {

// The settings screen's tuning table as rows: one section per section of the list, each headed by
// its category's name; a row shows the tuning's name, its strings' notes, its star and, for a tuning
// of the user's, its pencil. Each star and pencil knows its own tuning, so no lookup by position can
// pick a neighbouring row. The screen answers the taps.
class FilasAfinaciones : public ui::TablaViewDataSource {
  public:
    using Afinacion = std::shared_ptr<modelo::Afinaciones>;
    struct Acciones {
        std::function<void(const Afinacion&)> editar;
        // Answers the star's state afterwards.
        std::function<bool(const Afinacion&)> conmutarFavorito;
    };

    // `contexto` outlives every row's connections (the screen).
    FilasAfinaciones(QObject* contexto, Acciones acciones)
        : contexto_(contexto), acciones_(std::move(acciones)) {}

    // Neither is owned; the screen keeps both for as long as the table shows rows.
    void setLista(const ListaAfinaciones* lista) { lista_ = lista; }
    void setArrayNotas(const std::vector<std::shared_ptr<modelo::Notas>>* notas) { notas_ = notas; }

    // The notes of a tuning row, from the last string to the first, each with its octave.
    std::vector<EtiquetaNotasAfinacion::Cuerda> cuerdasFila(const modelo::Afinaciones& afinacion) const;

    int numberOfSectionsInTableView(ui::TablaView& tabla) override;
    int tableViewNumberOfRowsInSection(ui::TablaView& tabla, int seccion) override;
    ui::CeldaTabla* tableViewCellForRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    // The section headers, which the table asks of its delegate (the screen).
    double alturaCabecera(int seccion) const;
    QWidget* vistaCabecera(ui::TablaView& tabla, int seccion) const;

  private:
    QObject* contexto_;
    Acciones acciones_;
    const ListaAfinaciones* lista_ = nullptr;
    const std::vector<std::shared_ptr<modelo::Notas>>* notas_ = nullptr;
};

}  // namespace aplicacion
