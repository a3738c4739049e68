#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include "plataforma/ui/CeldaTabla.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/RutaIndice.h"
#include "plataforma/ui/ScrollView.h"

namespace ui {

class TablaView;

// What a table lists: sections, their rows, the row for an index path, and optionally the titles of
// an index down the right edge that jumps to a section.
class TablaViewDataSource {
  public:
    virtual ~TablaViewDataSource() = default;
    virtual int numberOfSectionsInTableView(TablaView&) { return 1; }
    virtual int tableViewNumberOfRowsInSection(TablaView& tabla, int seccion) = 0;
    // A new row, or one that celdaReutilizable() handed out, showing `ruta`. The table owns it.
    virtual CeldaTabla* tableViewCellForRowAtIndexPath(TablaView& tabla, RutaIndice ruta) = 0;
    virtual QStringList sectionIndexTitlesForTableView(TablaView&) { return {}; }
    // The section an index title jumps to; by default the title's own position.
    virtual int tableViewSectionForSectionIndexTitle(TablaView&, const QString&, int indice) {
        return indice;
    }
};

// Sizes, section headers and the answer to a tap.
class TablaViewDelegate {
  public:
    virtual ~TablaViewDelegate() = default;
    virtual double tableViewHeightForRowAtIndexPath(TablaView& tabla, RutaIndice ruta);
    virtual double tableViewHeightForHeaderInSection(TablaView&, int) { return 0; }
    // A new widget for the header (the table owns it), or nullptr for an empty header.
    virtual QWidget* tableViewViewForHeaderInSection(TablaView&, int) { return nullptr; }
    // After a tap has selected the row.
    virtual void tableViewDidSelectRowAtIndexPath(TablaView&, RutaIndice) {}
};

// A sectioned list of rows under section headers that stay at the top while their section scrolls
// under them. Only the rows and headers in view exist; rows scrolled away go to a pool per reuse
// identifier. Reloading is cheap (a search can reload on every keystroke): it keeps the offset
// while the content is long enough, touches no focus, and leaves no row selected.
class TablaView : public ScrollView {
    Q_OBJECT
  public:
    static constexpr double kAnchoIndice = 20;

    explicit TablaView(QWidget* parent = nullptr);
    ~TablaView() override;

    // Not owned; they must outlive the table or be cleared.
    void setDataSource(TablaViewDataSource* d) { fuente_ = d; }
    void setDelegate(TablaViewDelegate* d) { delegado_ = d; }

    void setAlturaFila(double h) { alturaFila_ = h; }
    double alturaFila() const { return alturaFila_; }
    // No colour: no separators.
    void setColorSeparador(const QColor& c);
    void setColorFondo(const QColor& c);
    void setColorIndice(const QColor& c);

    void recargarDatos();

    int numeroSecciones() const { return int(secciones_.size()); }
    int numeroFilas(int seccion) const;
    QRectF rectanguloFila(RutaIndice ruta) const;
    QRectF rectanguloCabecera(int seccion) const;
    RutaIndice rutaEnPunto(QPointF enContenido) const;
    // The row a widget inside it (a button of the row) belongs to: the row at its top-left corner.
    RutaIndice rutaDeVista(const QWidget* w) const;
    CeldaTabla* celdaEnRuta(RutaIndice ruta) const;
    QWidget* cabeceraEnSeccion(int seccion) const;
    std::vector<RutaIndice> rutasVisibles() const;
    CeldaTabla* celdaReutilizable(const QString& identificador);

    // Selects a row (an invalid path or one outside the table clears the selection). Ninguna does
    // not scroll; the others bring the row to that place.
    void seleccionarFila(RutaIndice ruta, bool animado, PosicionDesplazamiento posicion);
    void deseleccionarFila(bool animado);
    RutaIndice filaSeleccionada() const { return seleccionada_; }
    // Ninguna moves the least that shows the whole row.
    void desplazarAFila(RutaIndice ruta, PosicionDesplazamiento posicion, bool animado);
    void desplazarASeccion(int seccion, bool animado);

    QWidget* vistaIndice() const { return indice_; }

  protected:
    void contenidoVisibleCambiado() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    struct Seccion {
        double y = 0;                // top of the header
        double cabecera = 0;         // header height
        std::vector<double> inicio;  // top of each row
        std::vector<double> alto;    // height of each row
        double fin = 0;              // bottom of the last row
    };
    bool rutaValida(RutaIndice r) const;
    void reciclar(CeldaTabla* c);
    void alTocar(QPointF p);

    TablaViewDataSource* fuente_ = nullptr;
    TablaViewDelegate* delegado_ = nullptr;
    double alturaFila_ = 44;
    QColor separador_;
    QColor fondo_ = Qt::white;

    std::vector<Seccion> secciones_;
    std::map<RutaIndice, CeldaTabla*> visibles_;
    std::map<int, QWidget*> cabeceras_;
    std::map<QString, std::vector<CeldaTabla*>> reserva_;
    CeldaTabla* prestada_ = nullptr;
    RutaIndice seleccionada_;
    bool colocando_ = false;
    QWidget* indice_;
};

}  // namespace ui
