#pragma once

#include <QStackedWidget>

#include <vector>

namespace ui {

class ViewController;

// Tab navigation without a bar: the screens move only by their own buttons. Each page keeps its
// index as its tag. A screen loads the first time it is shown, and a switch makes the appear and
// disappear calls a stack of widgets does not make by itself: the outgoing screen's will-disappear,
// the incoming one's will-appear, the switch, then did-disappear and did-appear. Every page has the
// controller's size, shown or not (a stack sizes only the page on view), so a screen that loads
// hidden lays out for the size it will show at.
class TabBarController : public QStackedWidget {
    Q_OBJECT
  public:
    explicit TabBarController(QWidget* parent = nullptr);

    // Takes the screens, in index order; none is loaded yet and none is selected.
    void setViewControllers(const std::vector<ViewController*>& pantallas);
    int numeroPantallas() const { return count(); }
    ViewController* viewControllerAtIndex(int indice) const;
    // -1 until a tab has been selected.
    int selectedIndex() const { return seleccionado_; }
    ViewController* selectedViewController() const { return viewControllerAtIndex(seleccionado_); }
    // An index outside the tabs is ignored; the tab already selected gets no calls.
    void setSelectedIndex(int indice);

    // The window's appearance for the selected screen: shown, and leaving or coming back.
    void aparecer();
    void desaparecer();

  signals:
    void pestanaSeleccionada(int indice);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    int seleccionado_ = -1;
};

}  // namespace ui
