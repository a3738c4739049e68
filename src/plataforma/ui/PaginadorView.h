#pragma once

#include "plataforma/ui/ScrollView.h"

namespace ui {

// A horizontal scroller that comes to rest on whole pages: pages as wide as the view (a guide's
// pages), or narrower items centred under the middle of the view (a picker). The page at rest is
// reported when a scroll the user made ends and whenever the program moves to a page, so a
// program's choice is handled like the user's. Place the pages' widgets at marcoPagina(i).
class PaginadorView : public ScrollView {
    Q_OBJECT
  public:
    explicit PaginadorView(QWidget* parent = nullptr);

    void setNumeroPaginas(int n);
    int numeroPaginas() const { return numero_; }
    // 0 means the view's width.
    void setAnchoPagina(double ancho);
    double anchoPagina() const;
    // Pages narrower than the view rest centred in it (margins at both ends of the content).
    void setCentrarPaginas(bool si);

    int paginaActual() const { return actual_; }
    void irAPagina(int pagina, bool animado);
    QRectF marcoPagina(int pagina) const;
    int paginaEnPunto(QPointF enContenido) const;

  signals:
    void paginaCambiada(int pagina);
    void paginaPulsada(int pagina);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    double margen() const;
    void actualizarContenido();
    void alDetenerse();

    int numero_ = 0;
    double ancho_ = 0;
    bool centrar_ = false;
    int actual_ = 0;
    bool moviendoPrograma_ = false;
    bool ignorar_ = false;
};

}  // namespace ui
