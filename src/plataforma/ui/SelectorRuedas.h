#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

class QListWidget;
class QPushButton;

namespace ui {

// A picker of one or more wheels of texts with a toolbar holding one button ("Aceptar"), risen from
// the bottom of a screen as a keyboard would be. The chosen row of every wheel stands on the
// wheels' middle line. A drag, a tap on a row or the mouse wheel turns a wheel and chooses the row
// it stops on; turning a wheel is reported at once; the button
// reports the choice as accepted and closes the picker; a press outside the picker closes it
// without accepting. It is built once and presented again each time (its selection is kept).
class SelectorRuedas : public QWidget {
    Q_OBJECT
  public:
    static constexpr double kAltoBarra = 44;
    static constexpr int kAltoFila = 36;
    // An odd number of whole rows: the chosen one in the middle, as many above as below, none cut at
    // the sheet's edges.
    static constexpr int kFilasVisibles = 7;
    static constexpr double kAltoRuedas = kAltoFila * kFilasVisibles;

    struct Columna {
        QStringList filas;
        double fraccionAncho = 1.0;  // of the picker's width
    };

    explicit SelectorRuedas(QWidget* padre = nullptr);
    ~SelectorRuedas() override;

    void setColumnas(const std::vector<Columna>& columnas);
    int numeroColumnas() const { return static_cast<int>(listas_.size()); }
    QListWidget* columna(int i) const;
    QPushButton* botonAceptar() const { return boton_; }

    void setTituloBoton(const QString& titulo);
    void setFuenteBoton(const QFont& f);
    void setFuenteFilas(const QFont& f);
    void setColorBarra(const QColor& c);

    // -1 for a column that does not exist or has nothing selected.
    int filaSeleccionada(int columna) const;
    // Selects without reporting (a program's choice); out-of-range rows are ignored.
    void seleccionarFila(int columna, int fila);

    // Covers `anfitrion` (a screen) with the picker at its bottom edge; the picker becomes its child.
    void presentar(QWidget* anfitrion);
    void cerrar();
    bool presentado() const { return presentado_; }
    // The picker's panel (bar and wheels) in the host's coordinates.
    QRect marcoPanel() const;

  signals:
    void filaElegida(int columna, int fila);
    void aceptado();
    void cerrado();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    struct Arrastre {
        int columna = -1;
        double inicioY = 0;
        double columnaY = 0;
        bool movido = false;
    };

    void colocar();
    // Moves column `c` behind its wheel so its selected row sits on the middle line.
    void centrar(int c);
    // The user's choice of a row (clamped to the column), reported as a turned wheel.
    void elegir(int c, int fila);
    double yColumnaPara(double fila) const;

    std::vector<QWidget*> ruedas_;
    std::vector<QListWidget*> listas_;
    std::vector<double> fracciones_;
    QWidget* panel_;
    QWidget* barra_;
    QPushButton* boton_;
    QFont fuenteFilas_;
    QColor colorBarra_{247, 247, 247};
    bool eligiendoPrograma_ = false;
    bool presentado_ = false;
    Arrastre arrastre_;
    int acumuladoRueda_ = 0;
};

}  // namespace ui
