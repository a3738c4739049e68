#pragma once

#include <QLineEdit>

class QAction;

namespace escalas::pantalla {

// The name-search field of the scales screen: a light rounded field with a faint magnifier at its
// left while it is not being edited, and a clear button while it holds text.
class CampoTextoBusqueda : public QLineEdit {
    Q_OBJECT
  public:
    explicit CampoTextoBusqueda(QWidget* padre = nullptr);

    // The magnifier shows (it is hidden while the field is being edited).
    bool lupaVisible() const;

  protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void actualizarLupa();

    QAction* lupa_;
};

}  // namespace escalas::pantalla
